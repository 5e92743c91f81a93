#include "core/util/RoutineSequence.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/scene/Component.h"

namespace Quillmere::Core::Util {

using Platform::Routine;

namespace {

// Positions and intervals are floats: 0.3f is meant as 0.3 s, not 0.30000001 s, which would
// end a frame late on a 0.1 s frame.
double Seconds(float seconds) {
    if (!std::isfinite(seconds)) return static_cast<double>(seconds);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, seconds);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

Routine CallbackRoutine(std::function<void()> action) {
    if (action) action();
    co_return;
}

Routine IntervalRoutine(float seconds) { co_await Platform::WaitForSeconds(Seconds(seconds)); }

Routine InsertedWrapper(float atPosition, Routine step, std::shared_ptr<int> counter) {
    if (atPosition > 0.0f) co_await Platform::WaitForSeconds(Seconds(atPosition));
    co_await step;
    --*counter;
}

}  // namespace

RoutineSequence::RoutineSequence(Platform::Component& owner) : _state(std::make_shared<State>()) {
    std::weak_ptr<Platform::Component> weak = owner.weak_from_this();
    _state->_owner.start = [weak](Routine routine) {
        auto c = weak.lock();
        return c && !c->destroyed() ? c->StartCoroutine(std::move(routine)) : Platform::RoutineHandle();
    };
    _state->_owner.stopHandle = [weak](const Platform::RoutineHandle& handle) {
        if (auto c = weak.lock()) c->StopCoroutine(handle);
    };
    _state->_owner.stopRoutine = [weak](const Routine& routine) {
        if (auto c = weak.lock()) c->StopCoroutine(routine);
    };
}

RoutineSequence::RoutineSequence(Platform::RoutineRunner& owner) : _state(std::make_shared<State>()) {
    auto* runner = &owner;
    _state->_owner.start = [runner](Routine routine) { return runner->Start(std::move(routine)); };
    _state->_owner.stopHandle = [runner](const Platform::RoutineHandle& handle) { runner->Stop(handle); };
    _state->_owner.stopRoutine = [runner](const Routine& routine) { runner->Stop(routine); };
}

RoutineSequence& RoutineSequence::Insert(float atPosition, Routine routine) {
    _state->_insertedEnumerators.push_back({atPosition, std::move(routine)});
    return *this;
}

RoutineSequence& RoutineSequence::Insert(float atPosition, const RoutineSequence& sequence) {
    Insert(atPosition, sequence.MainRoutine());
    _state->_sequences.push_back(sequence._state);
    return *this;
}

RoutineSequence& RoutineSequence::InsertCallback(float atPosition, std::function<void()> action) {
    return Insert(atPosition, CallbackRoutine(std::move(action)));
}

RoutineSequence& RoutineSequence::Append(Routine routine) {
    _state->_appendedEnumerators.push_back(std::move(routine));
    return *this;
}

RoutineSequence& RoutineSequence::Append(const RoutineSequence& sequence) {
    Append(sequence.MainRoutine());
    _state->_sequences.push_back(sequence._state);
    return *this;
}

RoutineSequence& RoutineSequence::AppendCallback(std::function<void()> action) {
    return Append(CallbackRoutine(std::move(action)));
}

RoutineSequence& RoutineSequence::AppendInterval(float seconds) { return Append(IntervalRoutine(seconds)); }

RoutineSequence& RoutineSequence::OnCompleted(std::function<void()> action) {
    _state->_onCompleted.push_back(std::move(action));
    return *this;
}

Routine RoutineSequence::MainRoutine() const { return Main(_state); }

Routine RoutineSequence::Main(std::shared_ptr<State> state) {
    auto counter = std::make_shared<int>(static_cast<int>(state->_insertedEnumerators.size()));
    // A copy: a step may add to or stop the sequence while the wrappers start.
    auto inserted = state->_insertedEnumerators;
    for (const auto& step : inserted) {
        auto handle = state->_owner.start(InsertedWrapper(step._atPosition, step.InternalEnumerator, counter));
        state->_routines.push_back(handle);
    }
    while (*counter > 0) co_await Platform::NextFrame();
    for (size_t i = 0; i < state->_appendedEnumerators.size(); ++i) {
        Routine step = state->_appendedEnumerators[i];
        co_await step;
    }
    auto actions = state->_onCompleted;
    for (auto& action : actions)
        if (action) action();
}

Platform::RoutineHandle RoutineSequence::Play() {
    auto handle = _state->_owner.start(Main(_state));
    _state->_routines.push_back(handle);
    return handle;
}

void RoutineSequence::Stop() { Stop(*_state); }

void RoutineSequence::Stop(State& state) {
    auto owner = state._owner;  // a copy: a stopped routine may drop the last reference to `state`
    auto routines = std::move(state._routines);
    auto inserted = std::move(state._insertedEnumerators);
    auto appended = std::move(state._appendedEnumerators);
    auto sequences = std::move(state._sequences);
    state._routines.clear();
    state._insertedEnumerators.clear();
    state._appendedEnumerators.clear();
    state._sequences.clear();
    for (const auto& handle : routines) owner.stopHandle(handle);
    for (const auto& step : inserted) owner.stopRoutine(step.InternalEnumerator);
    for (const auto& step : appended) owner.stopRoutine(step);
    for (const auto& child : sequences) Stop(*child);
}

}  // namespace Quillmere::Core::Util
