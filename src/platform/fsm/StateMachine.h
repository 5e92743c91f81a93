#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Calls its owner's per-state handlers: Enter on entering a state, Update every frame in
// it (Phase::Update), Exit on leaving it and Finally once it has been left. Enter and Exit
// may return a Routine that spans frames.
//
// Changing from A to B: A's Exit runs to its end, then A's Finally; then the state is B
// and B's Enter runs to its end. Handlers that return at once make the change complete
// inside ChangeState. While an Exit or Enter is in progress no Update runs, and a
// ChangeState asked for meanwhile waits its turn: changes run one after another in the
// order asked. A change to the state the machine is in when its turn comes does nothing.
// An exception from a handler ends that handler (it goes to the routine error handler)
// and the change goes on. Destroying the machine, even from one of its handlers, stops
// every handler in progress and calls nothing more.
//
// A machine bound to an owner component runs Update handlers only while the owner's object
// is active in the hierarchy (an Enter or Exit in progress goes on meanwhile), and stops
// for good, as if destroyed, when the owner is destroyed.
template <class TState>
    requires std::is_enum_v<TState>
class StateMachine {
public:
    using Handler = std::function<void()>;
    using RoutineHandler = std::function<Routine()>;

    StateMachine() : _impl(std::make_shared<Impl>()) {
        std::weak_ptr<Impl> weak = _impl;
        _impl->hook = Loop::Instance().AddHook(Phase::Update, [weak] {
            if (auto impl = weak.lock()) impl->Update();
        });
    }

    explicit StateMachine(const std::shared_ptr<Component>& owner) : StateMachine() {
        _impl->bound = true;
        _impl->owner = owner;
        if (owner) Impl::ListenToOwner(_impl, *owner);
    }

    ~StateMachine() { _impl->Halt(); }

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // `handler` returns nothing, or a Routine to run to its end.
    template <class F>
    StateMachine& OnEnter(TState state, F handler) {
        _impl->handlers[state].enter = AsRoutineHandler(std::move(handler));
        return *this;
    }
    StateMachine& OnUpdate(TState state, Handler handler) {
        _impl->handlers[state].update = std::move(handler);
        return *this;
    }
    template <class F>
    StateMachine& OnExit(TState state, F handler) {
        _impl->handlers[state].exit = AsRoutineHandler(std::move(handler));
        return *this;
    }
    StateMachine& OnFinally(TState state, Handler handler) {
        _impl->handlers[state].finally = std::move(handler);
        return *this;
    }

    void ChangeState(TState state) {
        auto impl = _impl;
        if (!impl->alive) return;
        impl->queue.push_back(state);
        if (impl->busy) return;
        impl->busy = true;
        impl->runner.Start(Drive(impl));
    }

    // The current state; the initial value of TState before the first change.
    TState State() const { return _impl->current.value_or(TState{}); }
    // The state before the current one; the initial value of TState until there is one.
    TState LastState() const { return _impl->last.value_or(TState{}); }
    bool HasState() const { return _impl->current.has_value(); }
    // An Exit or Enter is in progress, or changes are waiting.
    bool IsInTransition() const { return _impl->busy; }

private:
    struct Handlers {
        RoutineHandler enter;
        Handler update;
        RoutineHandler exit;
        Handler finally;
    };

    struct Impl {
        std::map<TState, Handlers> handlers;
        std::optional<TState> current;
        std::optional<TState> last;
        std::deque<TState> queue;
        bool busy = false;
        bool alive = true;
        bool bound = false;
        std::weak_ptr<Component> owner;
        RoutineRunner runner;
        HookHandle hook;
        HookHandle ownerStop;

        void Halt() {
            alive = false;
            hook.Reset();
            ownerStop.Reset();
            runner.StopAll();
        }

        bool OwnerGone() const {
            auto o = owner.lock();
            return !o || o->destroyed();
        }

        // The owner raises its stop listeners once each time its object leaves the active
        // hierarchy, and when it is destroyed.
        static void ListenToOwner(const std::shared_ptr<Impl>& impl, Component& owner) {
            std::weak_ptr<Impl> weak = impl;
            impl->ownerStop = owner.AddStopListener([weak] {
                auto self = weak.lock();
                if (!self || !self->alive) return;
                self->ownerStop.Release();
                if (self->OwnerGone()) {
                    self->Halt();
                } else if (auto o = self->owner.lock()) {
                    ListenToOwner(self, *o);
                }
            });
        }

        // Copies: a handler may register handlers or destroy the machine.
        Handlers Of(TState state) const {
            auto it = handlers.find(state);
            return it == handlers.end() ? Handlers{} : it->second;
        }

        void Update() {
            if (!alive || busy || !current) return;
            if (bound) {
                if (OwnerGone()) {
                    Halt();
                    return;
                }
                auto object = owner.lock()->object();
                if (!object || !object->activeInHierarchy()) return;
            }
            Call(Of(*current).update);
        }
    };

    template <class F>
    static RoutineHandler AsRoutineHandler(F handler) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, Routine>) {
            return RoutineHandler(std::move(handler));
        } else {
            return [h = std::move(handler)]() mutable -> Routine {
                h();
                return Routine();
            };
        }
    }

    static Routine Guarded(RoutineHandler handler) {
        if (!handler) co_return;
        try {
            co_await handler();
        } catch (...) {
            RoutineRunner::ReportError(std::current_exception());
        }
    }

    static void Call(const Handler& handler) {
        if (!handler) return;
        try {
            handler();
        } catch (...) {
            RoutineRunner::ReportError(std::current_exception());
        }
    }

    // Runs the waiting changes one after another; started on the machine's own runner.
    static Routine Drive(std::shared_ptr<Impl> impl) {
        while (impl->alive && !impl->queue.empty()) {
            TState next = impl->queue.front();
            impl->queue.pop_front();
            if (impl->current && *impl->current == next) continue;
            if (impl->current) {
                TState leaving = *impl->current;
                co_await Guarded(impl->Of(leaving).exit);
                if (!impl->alive) co_return;
                Call(impl->Of(leaving).finally);
                if (!impl->alive) co_return;
                impl->last = leaving;
            }
            impl->current = next;
            co_await Guarded(impl->Of(next).enter);
        }
        impl->busy = false;
    }

    std::shared_ptr<Impl> _impl;
};

}  // namespace Platform
