// One frame of a field: agents (50 unless `--agents N`) walking the field map's surface with
// their animators, colliders against trigger zones, renderers and a follow camera, avoiding
// each other with `--avoidance`. Prints the median time of a frame (after a warm-up, over
// several runs), its share of a 16.7 ms frame, the same for an empty frame measured in the
// same run as the reference, how far the agents walked, and the resident memory the world
// adds in this fresh process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/camera/FreeLook.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneSearch.h"

using namespace Platform;

namespace {

constexpr int kDefaultAgents = 50;
constexpr int kMaxAgents = 100000;
constexpr int kZones = 10;
constexpr int kWarmupFrames = 120;
// Odd, so the sorted run times have a true middle element for the median.
constexpr int kRuns = 7;
constexpr int kFramesPerRun = 300;
constexpr double kBudgetMs = 16.7;
// Counts from the first frame the walkers run, warm-up included, while the two totals below are
// zeroed before the measured runs.
int g_triggerEnters = 0;
double g_walked = 0.0;  // metres, every agent together
long g_arrivals = 0;    // waypoints reached, every agent together

// A file that cannot be opened gives an empty string rather than an error, so a wrong path first
// shows in whatever parses the text.
std::string ReadText(const std::string& relative) {
    std::ifstream in(std::string(VORANTH2_SOURCE_DIR) + "/content/assets/" + relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The kernel gives the figure in kB and stod stops at the unit: "VmRSS: 51200 kB" becomes 50.0.
// Without such a line the result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// A fixed sequence of points on the walkable part of the field, the same every run.
glm::vec3 Waypoint(unsigned& seed) {
    // Each try takes two steps of a linear congruential generator, whose unsigned arithmetic wraps
    // at 32 bits, and the shift drops the low bits, which vary least. Both coordinates run from
    // 1.00 to 18.99. From seed 7 the first step gives 3429651764, shifted 13397077, remainder
    // 1477, so x is 15.77. The caller's seed is advanced, so the next call carries on from there.
    for (;;) {
        seed = seed * 1103515245u + 12345u;
        const float x = 1.0f + static_cast<float>((seed >> 8) % 1800) / 100.0f;
        seed = seed * 1103515245u + 12345u;
        const float z = 1.0f + static_cast<float>((seed >> 8) % 1800) / 100.0f;
        // A rejected point has used up both steps, so the loop goes on to new numbers and cannot
        // repeat the same try.
        if (x > 7.5f && x < 12.5f && z > 7.5f && z < 12.5f) continue;  // the rock
        return {x, 0.0f, z};
    }
}

// Walks its agent from one waypoint to the next and tells the animator whether it moves.
class Walker : public Cloneable<Walker> {
public:
    // Each walker advances a seed of its own, so its route does not depend on the order in which
    // the agents are updated.
    unsigned seed = 1;

protected:
    void Start() override {
        _agent = GetComponent<NavMeshAgent>();
        _animator = GetComponent<Animator>();
        // Starts the distance from where the agent stands; otherwise the first update would add
        // the stretch from the origin.
        _last = transform().position();
    }
    void Update() override {
        if (!_agent) return;
        const glm::vec3 now = transform().position();
        // Sums the straight step since the last update, so walking is measured from real movement
        // and not from the planned path.
        g_walked += glm::length(now - _last);
        _last = now;
        // No path means either that the walk has ended or that none was under way. _headed tells
        // them apart: the first destination, or one that was refused, is not counted as an
        // arrival. After a refusal the next update tries the following point, since the seed has
        // moved on.
        if (!_agent->hasPath()) {
            if (_headed) ++g_arrivals;
            _headed = _agent->SetDestination(Waypoint(seed));
        }
        const float speed = glm::length(_agent->velocity());
        _animator->SetBool("moving", speed > 0.1f);
        _animator->SetFloat("Speed", speed);
    }

    bool OnMessage(const std::string& method, const std::any&) override {
        if (method != "OnTriggerEnter") return false;
        ++g_triggerEnters;
        return true;
    }

private:
    std::shared_ptr<NavMeshAgent> _agent;
    std::shared_ptr<Animator> _animator;
    glm::vec3 _last{0.0f};
    bool _headed = false;
};

struct Options {
    int agents = kDefaultAgents;
    bool avoidance = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--agents") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            // Trailing characters fail at *end. An empty argument parses as 0 and an overflowing
            // one as the largest long, so the range check turns both away. A final "--agents"
            // without a number falls through to the last branch and is refused too.
            if (!end || *end != '\0' || n < 1 || n > kMaxAgents) return false;
            options.agents = static_cast<int>(n);
        } else if (std::strcmp(argv[i], "--avoidance") == 0) {
            options.avoidance = true;
        } else if (std::strcmp(argv[i], "--no-avoidance") == 0) {
            options.avoidance = false;
        } else {
            return false;
        }
    }
    return true;
}

void BuildWorld(const Options& options) {
    auto field = TemplateAsset::Parse(ReadText("Game/Fields/field_template.json"));
    field->RegisterScene();
    SceneManager::Instance().LoadScene(field->sceneName());
    auto player = TemplateAsset::Parse(ReadText("Game/Models/pc/pc_template.json"));
    // One sequence places the agents first and then the zones, so a different agent count also
    // moves the zones. Compare timings only between runs with the same count.
    unsigned seed = 7;
    std::shared_ptr<SceneObject> first;
    for (int i = 0; i < options.agents; ++i) {
        auto unit = player->Instantiate();
        unit->transform().setPosition(Waypoint(seed));
        auto agent = unit->GetComponent<NavMeshAgent>();
        agent->obstacleAvoidanceType =
            options.avoidance ? ObstacleAvoidanceType::HighQuality : ObstacleAvoidanceType::NoObstacleAvoidance;
        // The agent is warped to the point its transform was just given, so both start from the
        // same place.
        agent->Warp(unit->transform().position());
        unit->AddComponent<Walker>()->seed = static_cast<unsigned>(100 + i);
        // The camera follows the first agent; ParseOptions admits no count below 1, so there is
        // one.
        if (!first) first = unit;
    }
    for (int i = 0; i < kZones; ++i) {
        auto zone = SceneObject::Create("zone");
        zone->transform().setPosition(Waypoint(seed));
        auto box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 2, 3};
    }
    auto rig = FindObjectByName("FreeLookRig", false)->GetComponent<FreeLook>();
    rig->follow = first;
    rig->lookAt = first;
}

// Each run is averaged over its frames and the median is taken of those averages, so one slow run
// does not shift the result. A run of 300 frames in 150 ms counts as 0.5 ms per frame.
double MedianFrameMs() {
    auto& loop = Loop::Instance();
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        const auto start = std::chrono::steady_clock::now();
        loop.Step(kFramesPerRun);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        runs.push_back(took.count() / kFramesPerRun);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--agents N (1 to %d, default %d)] [--avoidance | --no-avoidance]\n", argv[0],
                     kMaxAgents, kDefaultAgents);
        return 2;
    }
    Loop::Reset();
    // With a fixed frame length, the simulated time depends on the number of frames and not on how
    // fast the machine runs them.
    Loop::Instance().setFrameSeconds(1.0 / 60.0);
    Loop::Instance().Step(kWarmupFrames);
    // Must come before BuildWorld, while the loop has no world to update, or the reference would
    // contain the load it is compared with.
    const double empty = MedianFrameMs();

    const double before = ResidentMegabytes();
    BuildWorld(options);
    // Read before any frame is stepped, so memory first touched while the world runs is not in the
    // figure.
    const double after = ResidentMegabytes();
    Loop::Instance().Step(kWarmupFrames);
    // Drops what the warm-up added, so the totals cover the same frames as the seconds they are
    // divided by.
    g_walked = 0.0;
    g_arrivals = 0;
    const double world = MedianFrameMs();
    // Simulated time, not measured time: 7 runs of 300 frames at 60 per second are 35 s.
    const double seconds = kRuns * kFramesPerRun / 60.0;

    int walking = 0;
    // A snapshot after the last frame: an agent that has just arrived and has no new path yet is
    // not counted as walking.
    for (const auto& a : SceneManager::Instance().FindObjectsOfType<NavMeshAgent>())
        if (a->hasPath()) ++walking;

    std::printf("agents: %d (%d walking), avoidance %s, trigger zones: %d, frames: %d warm-up then %d runs of %d\n",
                options.agents, walking, options.avoidance ? "on" : "off", kZones, kWarmupFrames, kRuns, kFramesPerRun);
    std::printf("trigger entries heard: %d\n", g_triggerEnters);
    std::printf("empty frame (reference): %.2f us, %.3f%% of a %.1f ms frame\n", empty * 1000.0, 100.0 * empty / kBudgetMs, kBudgetMs);
    std::printf("world frame: %.4f ms (median)\n", world);
    std::printf("share of a 16.7 ms frame: %.3f%%\n", 100.0 * world / kBudgetMs);
    std::printf("agents %d: %.3f ms per frame (%.2f %% of %.1f ms)\n", options.agents, world, 100.0 * world / kBudgetMs,
                kBudgetMs);
    // For example, 3500 m walked by 50 agents prints as 70.00 m each, which over 35 s is 2.00 m/s.
    std::printf("walked: %.2f m per agent in %.0f s of frames (%.2f m/s each), %.2f waypoints reached per agent\n",
                g_walked / options.agents, seconds, g_walked / options.agents / seconds,
                static_cast<double>(g_arrivals) / options.agents);
    std::printf("resident memory added by the world: %.1f MB (%.1f MB before)\n", after - before, before);
    Loop::Reset();
    return 0;
}
