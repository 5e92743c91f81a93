/*
 * Suspends, nests and resumes routines on behalf of the runner. A routine that waits leaves a test
 * in its State, stamped with the current frame, and control returns to whoever resumed the chain;
 * the runner later calls that test and resumes the coroutine. A routine awaited before it was
 * started runs nested instead: control passes straight down into it and back up when it ends,
 * while the chain's leaf follows along. Errors are parked in the State until an await_resume
 * rethrows them.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/Loop.h"
#include "platform/loop/RoutineChain.h"

namespace Platform {

namespace RoutineDetail {

State::~State() {
    if (handle) handle.destroy();
}

void SuspendOnWait(State* state, std::function<bool()> wait) {
    state->wait = std::move(wait);
    state->suspendFrame = Loop::Instance().frameCount();
}

// The returned handle transfers control directly into the child, with no trip through the loop.
// The leaf has to move first, because the runner tests the leaf's wait and the child may suspend
// at once.
std::coroutine_handle<> EnterNested(State* parent, const std::shared_ptr<State>& child) {
    child->started = true;
    child->parent = parent;
    child->chain = parent->chain;
    parent->child = child;
    if (parent->chain) parent->chain->leaf = child.get();
    return child->handle;
}

std::coroutine_handle<> LeaveFinished(State* state) noexcept {
    state->done = true;
    State* parent = state->parent;
    // A routine without a parent was not run nested; the no-op handle ends the resume() call, so
    // Drive can clean up.
    if (!parent) return std::noop_coroutine();
    if (state->chain) state->chain->leaf = parent;
    state->parent = nullptr;
    state->chain = nullptr;
    return parent->handle;
}

void FinishNested(State* parent, const std::shared_ptr<State>& child) {
    if (parent->child == child) parent->child.reset();
    // The child sits at its final suspension and nothing resumes it again.
    if (child->handle) {
        // Cleared before destroy(), so ~State finds no handle to destroy a second time.
        auto h = child->handle;
        child->handle = nullptr;
        h.destroy();
    }
}

}  // namespace RoutineDetail

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    _outer = h.promise().state;
    if (!_inner->started && _outer->chain) {
        _nested = true;
        return RoutineDetail::EnterNested(_outer, _inner);
    }
    // Held weakly, so the test does not keep the inner State alive; one that is gone counts as
    // ended.
    std::weak_ptr<RoutineDetail::State> inner = _inner;
    RoutineDetail::SuspendOnWait(_outer, [inner] {
        auto s = inner.lock();
        return !s || s->done;
    });
    return std::noop_coroutine();
}

void Routine::Awaiter::await_resume() {
    if (_outer && _outer->waitError) std::rethrow_exception(std::exchange(_outer->waitError, nullptr));
    if (!_nested) return;
    // The child's frame goes before its error is rethrown. _inner still holds the State, and with
    // it the error.
    RoutineDetail::FinishNested(_outer, _inner);
    if (_inner->error) std::rethrow_exception(std::exchange(_inner->error, nullptr));
}

bool RoutineWait::await_ready() {
    switch (_kind) {
        case Kind::Until: return !_condition || _condition();
        case Kind::While: return !_condition || !_condition();
        // Timed kinds suspend even for 0 seconds.
        default: return false;
    }
}

void RoutineWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    _state = h.promise().state;
    auto& loop = Loop::Instance();
    // A small tolerance keeps float rounding of the frame times from adding a frame.
    constexpr double epsilon = 1e-9;
    std::function<bool()> wait;
    switch (_kind) {
        case Kind::NextFrame:
            wait = [] { return true; };
            break;
        case Kind::ScaledSeconds: {
            // Fixed at suspension: at time 10.0, a wait of 0.5 passes in the first later frame
            // whose time reaches 10.5.
            double end = loop.time() + _seconds;
            wait = [end] { return Loop::Instance().time() + epsilon >= end; };
            break;
        }
        case Kind::UnscaledSeconds: {
            double end = loop.unscaledTime() + _seconds;
            wait = [end] { return Loop::Instance().unscaledTime() + epsilon >= end; };
            break;
        }
        case Kind::Until:
            wait = _condition;
            break;
        case Kind::While:
            wait = [c = _condition] { return !c(); };
            break;
    }
    RoutineDetail::SuspendOnWait(_state, std::move(wait));
}

void RoutineWait::await_resume() {
    if (_state && _state->waitError) std::rethrow_exception(std::exchange(_state->waitError, nullptr));
}

RoutineWait NextFrame() { return RoutineWait(RoutineWait::Kind::NextFrame, 0.0); }
RoutineWait WaitForSeconds(double seconds) { return RoutineWait(RoutineWait::Kind::ScaledSeconds, seconds); }
RoutineWait WaitForSecondsRealtime(double seconds) {
    return RoutineWait(RoutineWait::Kind::UnscaledSeconds, seconds);
}
RoutineWait WaitUntil(std::function<bool()> condition) {
    return RoutineWait(RoutineWait::Kind::Until, 0.0, std::move(condition));
}
RoutineWait WaitWhile(std::function<bool()> condition) {
    return RoutineWait(RoutineWait::Kind::While, 0.0, std::move(condition));
}

}  // namespace Platform
