#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

class Routine;
class RoutineRunner;

namespace RoutineDetail {

struct Chain;

// Shared by every copy of one routine; owns the coroutine frame.
struct State {
    std::coroutine_handle<> handle;  // null once finished or stopped
    bool started = false;
    bool done = false;
    std::exception_ptr error;          // what escaped the body
    std::function<bool()> wait;        // while suspended on a wait: true when it may go on
    int64_t suspendFrame = 0;          // a wait is tested from the next frame on
    std::exception_ptr waitError;      // thrown by the wait test; rethrown where the routine waits
    State* parent = nullptr;           // the routine running this one nested
    std::shared_ptr<State> child;      // the routine this one runs nested
    Chain* chain = nullptr;            // the started routine this one belongs to

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
};

void SuspendOnWait(State* state, std::function<bool()> wait);
std::coroutine_handle<> EnterNested(State* parent, const std::shared_ptr<State>& child);
std::coroutine_handle<> LeaveFinished(State* state) noexcept;
void FinishNested(State* parent, const std::shared_ptr<State>& child);

}  // namespace RoutineDetail

// A frame-spanning routine. Made suspended: it runs when started on a RoutineRunner or
// when another routine awaits it. Copies share one routine; a finished or stopped routine
// awaited again ends at once, and an empty one is already finished.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;

    bool valid() const { return static_cast<bool>(_state); }
    bool started() const { return _state && _state->started; }
    // Finished, stopped or empty.
    bool done() const { return !_state || _state->done; }
    bool operator==(const Routine& other) const { return _state == other._state; }

    class Awaiter;
    Awaiter operator co_await() const;

private:
    friend class RoutineRunner;
    explicit Routine(std::shared_ptr<RoutineDetail::State> state) : _state(std::move(state)) {}
    std::shared_ptr<RoutineDetail::State> _state;
};

struct Routine::promise_type {
    RoutineDetail::State* state = nullptr;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
            return RoutineDetail::LeaveFinished(h.promise().state);
        }
        void await_resume() noexcept {}
    };

    Routine get_return_object() {
        auto s = std::make_shared<RoutineDetail::State>();
        s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
        state = s.get();
        return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

// Awaiting a routine that has not started runs it nested, at once and until its first
// wait; the awaiter goes on when it ends, and an exception it lets out is rethrown here,
// as from a call. Awaiting one that already runs elsewhere waits for its end.
class Routine::Awaiter {
public:
    explicit Awaiter(std::shared_ptr<RoutineDetail::State> inner) : _inner(std::move(inner)) {}
    bool await_ready() const noexcept { return !_inner || _inner->done; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h);
    void await_resume();

private:
    std::shared_ptr<RoutineDetail::State> _inner;
    RoutineDetail::State* _outer = nullptr;
    bool _nested = false;
};

inline Routine::Awaiter Routine::operator co_await() const { return Awaiter(_state); }

// What a routine waits for. A routine that suspends resumes at the earliest in the
// Routines phase of the next frame.
class RoutineWait {
public:
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until, While };

    // A negative or NaN time waits as 0 does: one frame.
    RoutineWait(Kind kind, double seconds, std::function<bool()> condition = nullptr)
        : _kind(kind), _seconds(seconds > 0.0 ? seconds : 0.0), _condition(std::move(condition)) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume();

private:
    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
    RoutineDetail::State* _state = nullptr;
};

// Resumes in the next frame.
RoutineWait NextFrame();
// Resumes once `seconds` of scaled time have passed (never while the time scale is 0);
// at least one frame later.
RoutineWait WaitForSeconds(double seconds);
// The same on unscaled time.
RoutineWait WaitForSecondsRealtime(double seconds);
// Goes on at once when `condition` already holds; otherwise tests it once per frame.
// A condition that captures anything with a destructor (a weak or shared pointer, a string)
// is named before the co_await, never written inside it: GCC 12 destroys a lambda made
// inside a co_await expression twice, which releases its captures twice.
//     auto gone = [weak] { return weak.expired(); };
//     co_await WaitUntil(std::move(gone));
RoutineWait WaitUntil(std::function<bool()> condition);
// Goes on at once when `condition` does not hold; otherwise tests it once per frame. The
// condition is named before the co_await, as for WaitUntil.
RoutineWait WaitWhile(std::function<bool()> condition);

}  // namespace Platform
