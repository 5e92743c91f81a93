#pragma once

#include <memory>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Platform {

// The state of a stream that a frame-loop hook drives (timers, value watches). The hook
// holds the state, so a released subscription runs on until the stream ends; the handle
// a subscriber gets reaches it only weakly. Extend it with what the schedule needs.
template <class T>
struct HookedStream {
    Observer<T> observer;
    HookHandle hook;
    bool done = false;

    // Ends the stream without telling the observer.
    void Stop() {
        done = true;
        observer = {};
        hook.Reset();
    }

    // Ends the stream and completes the observer.
    void Complete() {
        auto completed = std::move(observer.onCompleted);
        Stop();
        if (completed) completed();
    }

    // What Subscribe gives out: disposing it stops the stream.
    template <class State>
    static Disposable StopOnDispose(const std::shared_ptr<State>& state) {
        std::weak_ptr<State> weak = state;
        return Disposable([weak] {
            if (auto s = weak.lock()) s->Stop();
        });
    }
};

}  // namespace Platform
