#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"

namespace Platform {
class Component;
}

namespace Quillmere::Core::Util {

// A time plan of frame-spanning routines, built like a tween sequence:
//   RoutineSequence seq(*this);                         // on a component

//   seq.Insert(0.0f, Shake()).Insert(0.5f, Flash())   // inserted: in parallel, each after its delay
//      .Append(Walk()).AppendInterval(1.0f)            // appended: one after another, after all inserted
//      .AppendCallback([] { ... })
//      .OnCompleted([] { ... });
//   seq.Play();
//   seq.Stop();                                         // stops everything, child sequences too
// Every routine of the sequence runs on `owner`. A component owner is held weakly: its
// routines stop with its object as usual, and once it is gone nothing more starts. A bare
// runner must outlive the sequence's use.
// Copies share one sequence. Each step runs once: playing again waits the delays again but
// runs no step body a second time.
class RoutineSequence {
public:
    struct InsertedEnumerator {
        float _atPosition = 0.0f;
        Platform::Routine InternalEnumerator;
    };

    explicit RoutineSequence(Platform::Component& owner);
    explicit RoutineSequence(Platform::RoutineRunner& owner);

    RoutineSequence& Insert(float atPosition, Platform::Routine routine);
    RoutineSequence& Insert(float atPosition, const RoutineSequence& sequence);
    RoutineSequence& InsertCallback(float atPosition, std::function<void()> action);
    RoutineSequence& Append(Platform::Routine routine);
    RoutineSequence& Append(const RoutineSequence& sequence);
    RoutineSequence& AppendCallback(std::function<void()> action);
    RoutineSequence& AppendInterval(float seconds);
    RoutineSequence& OnCompleted(std::function<void()> action);

    // Starts the main routine on the owner and returns its handle.
    Platform::RoutineHandle Play();
    // Stops every routine of the sequence and of its child sequences and empties it; the
    // completion actions stay but a stopped run does not call them.
    void Stop();

    // The main routine: what Play starts and what a parent runs as one step.
    Platform::Routine MainRoutine() const;

private:
    struct State {
        std::vector<InsertedEnumerator> _insertedEnumerators;
        std::vector<Platform::Routine> _appendedEnumerators;
        std::vector<std::function<void()>> _onCompleted;
        struct Owner {
            std::function<Platform::RoutineHandle(Platform::Routine)> start;
            std::function<void(const Platform::RoutineHandle&)> stopHandle;
            std::function<void(const Platform::Routine&)> stopRoutine;
        } _owner;
        std::vector<Platform::RoutineHandle> _routines;
        std::vector<std::shared_ptr<State>> _sequences;
    };

    static Platform::Routine Main(std::shared_ptr<State> state);
    static void Stop(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace Quillmere::Core::Util
