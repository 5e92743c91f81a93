// One frame of a field: 50 agents walking the field map's surface with their animators,
// colliders against trigger zones, renderers and a follow camera. Prints the median time of
// a frame (after a warm-up, over several runs), its share of a 16.7 ms frame, the same for
// an empty frame measured in the same run as the reference, and the resident memory the
// world adds in this fresh process.
#include <algorithm>
#include <chrono>
#include <cstdio>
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

constexpr int kAgents = 50;
constexpr int kZones = 10;
constexpr int kWarmupFrames = 120;
constexpr int kRuns = 7;
constexpr int kFramesPerRun = 300;
constexpr double kBudgetMs = 16.7;
int g_triggerEnters = 0;

std::string ReadText(const std::string& relative) {
    std::ifstream in(std::string(VORANTH2_SOURCE_DIR) + "/content/assets/" + relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// A fixed sequence of points on the walkable part of the field, the same every run.
glm::vec3 Waypoint(unsigned& seed) {
    for (;;) {
        seed = seed * 1103515245u + 12345u;
        const float x = 1.0f + static_cast<float>((seed >> 8) % 1800) / 100.0f;
        seed = seed * 1103515245u + 12345u;
        const float z = 1.0f + static_cast<float>((seed >> 8) % 1800) / 100.0f;
        if (x > 7.5f && x < 12.5f && z > 7.5f && z < 12.5f) continue;  // the rock
        return {x, 0.0f, z};
    }
}

// Walks its agent from one waypoint to the next and tells the animator whether it moves.
class Walker : public Cloneable<Walker> {
public:
    unsigned seed = 1;

protected:
    void Start() override {
        _agent = GetComponent<NavMeshAgent>();
        _animator = GetComponent<Animator>();
    }
    void Update() override {
        if (!_agent) return;
        if (!_agent->hasPath()) _agent->SetDestination(Waypoint(seed));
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
};

void BuildWorld() {
    auto field = TemplateAsset::Parse(ReadText("Game/Fields/field_template.json"));
    field->RegisterScene();
    SceneManager::Instance().LoadScene(field->sceneName());
    auto player = TemplateAsset::Parse(ReadText("Game/Models/pc/pc_template.json"));
    unsigned seed = 7;
    std::shared_ptr<SceneObject> first;
    for (int i = 0; i < kAgents; ++i) {
        auto unit = player->Instantiate();
        unit->transform().setPosition(Waypoint(seed));
        unit->GetComponent<NavMeshAgent>()->Warp(unit->transform().position());
        unit->AddComponent<Walker>()->seed = static_cast<unsigned>(100 + i);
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

int main() {
    Loop::Reset();
    Loop::Instance().setFrameSeconds(1.0 / 60.0);
    Loop::Instance().Step(kWarmupFrames);
    const double empty = MedianFrameMs();

    const double before = ResidentMegabytes();
    BuildWorld();
    const double after = ResidentMegabytes();
    Loop::Instance().Step(kWarmupFrames);
    const double world = MedianFrameMs();

    int walking = 0;
    for (const auto& a : SceneManager::Instance().FindObjectsOfType<NavMeshAgent>())
        if (a->hasPath()) ++walking;

    std::printf("agents: %d (%d walking), trigger zones: %d, frames: %d warm-up then %d runs of %d\n", kAgents, walking,
                kZones, kWarmupFrames, kRuns, kFramesPerRun);
    std::printf("trigger entries heard: %d\n", g_triggerEnters);
    std::printf("empty frame (reference): %.2f us, %.3f%% of a %.1f ms frame\n", empty * 1000.0, 100.0 * empty / kBudgetMs, kBudgetMs);
    std::printf("world frame: %.4f ms (median)\n", world);
    std::printf("share of a 16.7 ms frame: %.3f%%\n", 100.0 * world / kBudgetMs);
    std::printf("resident memory added by the world: %.1f MB (%.1f MB before)\n", after - before, before);
    Loop::Reset();
    return 0;
}
