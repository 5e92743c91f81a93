/*
 * Runs the program frame by frame: each frame advances the clocks, drains the posted work, then
 * runs the hooks phase by phase. Stepping, advancing and the real-time driver all end in the same
 * frame function and differ only in the delta they pass. Hooks sit in one sorted list, and entries
 * removed during a frame are only marked until a phase ends, so running code can add and remove
 * them freely. Posting is the one entry point here that takes a lock; hooks and pause listeners
 * are changed without one.
 */
#include "platform/loop/Loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/async/UnhandledError.h"
#include "platform/loop/CaptureFramerate.h"

namespace Platform {

namespace {
std::unique_ptr<Loop>& Holder() {
    static std::unique_ptr<Loop> loop;
    return loop;
}

std::atomic<int>& CaptureRate() {
    static std::atomic<int> rate{0};
    return rate;
}

// Kept outside the loop object because it has to outlive the loops it counts.
std::atomic<uint64_t>& Generation() {
    static std::atomic<uint64_t> generation{0};
    return generation;
}

// Compares a hook with a phase, for finding one phase's run of the sorted hooks.
struct PhaseOrder {
    template <class H>
    bool operator()(const H& hook, Phase phase) const {
        return hook->phase < phase;
    }
    template <class H>
    bool operator()(Phase phase, const H& hook) const {
        return phase < hook->phase;
    }
};

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

HookHandle& HookHandle::operator=(HookHandle&& other) noexcept {
    if (this != &other) {
        Reset();
        _remove = std::move(other._remove);
        other._remove = nullptr;
    }
    return *this;
}

void HookHandle::Reset() {
    if (_remove) {
        // Emptied before the call, so a removal that leads back to this handle finds nothing left
        // to do.
        auto remove = std::move(_remove);
        _remove = nullptr;
        remove();
    }
}

Loop& Loop::Instance() {
    auto& loop = Holder();
    if (!loop) loop = std::make_unique<Loop>();
    return *loop;
}

int CaptureFramerate::Get() { return CaptureRate().load(); }
void CaptureFramerate::Set(int framesPerSecond) { CaptureRate() = framesPerSecond > 0 ? framesPerSecond : 0; }

void Loop::Reset() {
    CaptureRate() = 0;
    Holder().reset();
    Generation().fetch_add(1);
}

uint64_t Loop::generation() { return Generation().load(); }

Loop::Loop() : _alive(std::make_shared<bool>(true)) {}

// Handles may outlive the loop: their removers hold a weak pointer to this flag and do nothing
// once it is false or gone.
Loop::~Loop() { *_alive = false; }

double Loop::realtimeSinceStartup() const {
    // Under the real-time driver this moves on even within a frame; otherwise it stands still
    // between frames, as the manual clock does.
    if (_realtime) return SteadySeconds() - _realStart;
    return _unscaledTime;
}

void Loop::Step(int frames) {
    for (int i = 0; i < frames && !_quitRequested; ++i) RunFrame(_frameSeconds);
}

void Loop::Advance(double seconds) {
    // A small tolerance keeps float rounding from adding a near-empty frame.
    const double epsilon = 1e-9;
    if (!std::isfinite(seconds)) return;  // it would never end
    while (seconds > epsilon && !_quitRequested) {
        // With frames of 1/60 s, advancing 0.04 s runs two full frames and a last one of about
        // 0.0067 s.
        double dt = std::min(seconds, _frameSeconds);
        RunFrame(dt);
        seconds -= dt;
    }
}

void Loop::RunFrame(double realDelta) {
    if (_inFrame) return;  // a frame never runs inside another
    _inFrame = true;
    _frameCount += 1;
    // A capture frame rate paces time evenly, however long the frame really took.
    if (const int rate = CaptureRate().load(); rate > 0) realDelta = 1.0 / rate;
    _unscaledDeltaTime = realDelta;
    _deltaTime = realDelta * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;

    DrainPosts();
    RunPhase(Phase::EarlyUpdate);
    _fixedAccumulator += _deltaTime;
    // Bounded so a long stall cannot spin the fixed step for ever.
    int fixedSteps = 0;
    // A frame of 0.05 s with a fixed step of 0.02 s runs two steps and carries 0.01 s to the next
    // frame. The tolerance keeps rounding from putting off a step that is just due.
    while (_fixedAccumulator + 1e-9 >= _fixedDeltaTime && fixedSteps < 50) {
        _fixedAccumulator -= _fixedDeltaTime;
        RunPhase(Phase::FixedUpdate);
        ++fixedSteps;
    }
    // At the cap the remaining time is dropped rather than carried over, or the following frames
    // would have to catch up. With a step of 0.02 s the cap is reached after about one second of
    // scaled time.
    if (fixedSteps == 50) _fixedAccumulator = 0.0;
    RunPhase(Phase::Update);
    RunPhase(Phase::Routines);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
    _inFrame = false;
}

void Loop::RunRealtime(const std::function<bool()>& keepRunning, int fps) {
    _realtime = true;
    // Set back by the time already run, so the real clock carries on from the manual one instead
    // of jumping to zero.
    _realStart = SteadySeconds() - _unscaledTime;
    const double frame = 1.0 / std::max(1, fps);
    double last = SteadySeconds();
    while (!_quitRequested && keepRunning()) {
        double now = SteadySeconds();
        // Measured from start to start, so the delta includes the sleep of the previous frame; the
        // first delta is close to zero.
        RunFrame(now - last);
        last = now;
        double spent = SteadySeconds() - now;
        if (spent < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - spent));
    }
    _realtime = false;
}

HookHandle Loop::AddHook(Phase phase, std::function<void()> hook, int order) {
    uint64_t id = _nextId++;
    auto h = std::make_shared<Hook>(Hook{id, phase, order, std::move(hook)});
    // The upper bound lands after hooks of equal phase and order, which keeps them in the order
    // added. The phase lookup relies on this sorting.
    auto pos = std::upper_bound(_hooks.begin(), _hooks.end(), h, [](const auto& a, const auto& b) {
        if (a->phase != b->phase) return a->phase < b->phase;
        return a->order < b->order;
    });
    _hooks.insert(pos, std::move(h));
    std::weak_ptr<bool> alive = _alive;
    return HookHandle([this, alive, id] {
        if (auto a = alive.lock(); a && *a) RemoveHook(id);
    });
}

void Loop::RemoveHook(uint64_t id) {
    auto it = std::find_if(_hooks.begin(), _hooks.end(), [id](const auto& h) { return h->id == id; });
    if (it == _hooks.end()) return;
    Hook& hook = **it;
    hook.removed = true;
    // What the hook holds goes now, unless it is the one running: that one lets go when it returns.
    if (&hook != _runningHook) hook.fn = nullptr;
    _hooksRemoved = true;
    if (!_inFrame) EraseRemovedHooks();  // in a frame, erased after the phase so iteration stays valid
}

void Loop::EraseRemovedHooks() {
    if (!_hooksRemoved) return;
    _hooksRemoved = false;
    std::erase_if(_hooks, [](const auto& h) { return h->removed; });
}

void Loop::RunPhase(Phase phase) {
    // Hooks added during the phase wait for the next frame; removed ones are skipped.
    auto [first, last] = std::equal_range(_hooks.begin(), _hooks.end(), phase, PhaseOrder{});
    // A copy, because a hook that adds another inserts into the list and would invalidate the
    // range. A hook added for a later phase still runs in this frame, since each phase takes its
    // own copy when it starts.
    std::vector<std::shared_ptr<Hook>> due(first, last);
    for (auto& hook : due) {
        if (hook->removed) continue;
        _runningHook = hook.get();
        // One failing hook must not stop the frame, nor the frames after it.
        UnhandledError::Call(hook->fn);
        _runningHook = nullptr;
        if (hook->removed) hook->fn = nullptr;
    }
    EraseRemovedHooks();
}

void Loop::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(_postMutex);
    _posts.push_back(std::move(work));
}

void Loop::DrainPosts() {
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard<std::mutex> lock(_postMutex);
        // Swapped out so the work runs without the lock and may post again; what it posts waits
        // for the next frame.
        posts.swap(_posts);
    }
    for (auto& p : posts)
        if (p) UnhandledError::Call(p);
}

void Loop::SetApplicationPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Iterates a copy so listeners can add or remove others; one removed during the round is still
    // called in it.
    auto listeners = _pauseListeners;
    for (auto& [id, fn] : listeners)
        if (fn) UnhandledError::Call([&] { fn(paused); });
}

HookHandle Loop::OnApplicationPause(std::function<void(bool)> listener) {
    uint64_t id = _nextId++;
    _pauseListeners.emplace_back(id, std::move(listener));
    std::weak_ptr<bool> alive = _alive;
    return HookHandle([this, alive, id] {
        if (auto a = alive.lock(); !a || !*a) return;
        auto& l = _pauseListeners;
        l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
    });
}

}  // namespace Platform
