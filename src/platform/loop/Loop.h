#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// Where a per-frame hook runs inside one frame, in this order.
enum class Phase {
    EarlyUpdate,  // main-thread posts are drained first, then network pumps
    FixedUpdate,  // zero or more times per frame, once per fixed step of scaled time
    Update,       // component updates, state machines
    Routines,     // frame-spanning routines
    LateUpdate,   // tweens, timers, deferred calls
    EndOfFrame,
};

// Removes its hook when destroyed or reset; movable, not copyable.
class HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(std::function<void()> remove) : _remove(std::move(remove)) {}
    HookHandle(HookHandle&& other) noexcept : _remove(std::move(other._remove)) { other._remove = nullptr; }
    HookHandle& operator=(HookHandle&& other) noexcept;
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    ~HookHandle() { Reset(); }
    void Reset();
    // Keeps the hook for the life of the loop.
    void Release() { _remove = nullptr; }
    explicit operator bool() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

// The frame loop. Tests drive it with Step/Advance on a manual clock; the executable
// runs it in real time with RunRealtime. All game logic runs inside its frames.
class Loop {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    static Loop& Instance();
    // Drops every hook, post and time; the next Instance() starts from frame 0.
    static void Reset();
    // Counts resets, so holders of per-loop state can tell a fresh loop from the old one.
    static uint64_t generation();

    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // --- time -------------------------------------------------------------
    float deltaTime() const { return static_cast<float>(_deltaTime); }
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    double time() const { return _time; }                  // scaled seconds since start
    double unscaledTime() const { return _unscaledTime; }  // unscaled seconds since start
    double realtimeSinceStartup() const;                   // real clock, also between frames
    int64_t frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale >= 0.0f ? scale : 0.0f; }  // NaN stops time too
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void setFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 0.0f ? seconds : 0.02f; }
    double frameSeconds() const { return _frameSeconds; }
    void setFrameSeconds(double seconds) { _frameSeconds = seconds > 0.0 ? seconds : kDefaultFrameSeconds; }
    bool inFrame() const { return _inFrame; }
    // The thread that made the loop: the one that runs its frames.
    bool isMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // --- driving ----------------------------------------------------------
    // Runs `frames` frames, each advancing the manual clock by frameSeconds().
    void Step(int frames = 1);
    // Runs frames of frameSeconds() until `seconds` of unscaled time have passed;
    // the last frame is shortened so the total is exact. An endless span runs nothing.
    void Advance(double seconds);
    // Runs one frame whose unscaled delta is `realDelta` seconds.
    void RunFrame(double realDelta);
    // Runs in real time at `fps` until keepRunning() returns false (checked once per frame).
    void RunRealtime(const std::function<bool()>& keepRunning, int fps = 60);

    // --- hooks ------------------------------------------------------------
    // Lower `order` runs first inside a phase; equal orders run in the order added.
    [[nodiscard]] HookHandle AddHook(Phase phase, std::function<void()> hook, int order = 0);

    // --- main-thread hand-over -------------------------------------------
    // Safe from any thread; runs at the start of the next frame, in the order posted.
    void Post(std::function<void()> work);
    // Runs `work` at the start of the next frame (main thread only; same queue as Post).
    void NextFrame(std::function<void()> work) { Post(std::move(work)); }

    // --- pause ------------------------------------------------------------
    // Raises the pause listeners (true on pause, false on resume) if the state changes.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return _paused; }
    [[nodiscard]] HookHandle OnApplicationPause(std::function<void(bool)> listener);

    // --- quit -------------------------------------------------------------
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    struct Hook {
        uint64_t id;
        Phase phase;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };

    void RunPhase(Phase phase);
    void DrainPosts();
    void RemoveHook(uint64_t id);
    void EraseRemovedHooks();

    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedAccumulator = 0.0;
    double _frameSeconds = kDefaultFrameSeconds;
    int64_t _frameCount = 0;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    bool _inFrame = false;
    bool _paused = false;
    bool _quitRequested = false;
    bool _realtime = false;
    double _realStart = 0.0;

    uint64_t _nextId = 1;
    std::vector<std::shared_ptr<Hook>> _hooks;  // sorted by (phase, order, id)
    Hook* _runningHook = nullptr;
    bool _hooksRemoved = false;  // some entries of _hooks wait to be erased
    std::vector<std::pair<uint64_t, std::function<void(bool)>>> _pauseListeners;
    std::shared_ptr<bool> _alive;
    std::thread::id _mainThread = std::this_thread::get_id();

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posts;
};

// Shorthand for the running loop's clock, read the way game code reads it.
struct Time {
    static float deltaTime() { return Loop::Instance().deltaTime(); }
    static float unscaledDeltaTime() { return Loop::Instance().unscaledDeltaTime(); }
    static double time() { return Loop::Instance().time(); }
    static double unscaledTime() { return Loop::Instance().unscaledTime(); }
    static double realtimeSinceStartup() { return Loop::Instance().realtimeSinceStartup(); }
    static int64_t frameCount() { return Loop::Instance().frameCount(); }
    static float timeScale() { return Loop::Instance().timeScale(); }
    static void setTimeScale(float s) { Loop::Instance().setTimeScale(s); }
};

}  // namespace Platform
