#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Platform {

// An observable value. Setting a value equal to the current one tells nobody (for
// shared pointers "equal" means the same object); a subscriber hears the current value
// at once, then every change. Dispose completes the subscribers.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : _state(std::make_shared<State>()) {}
    explicit ReactiveProperty(T initial) : _state(std::make_shared<State>()) { _state->value = std::move(initial); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _state->value; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->value == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        auto state = _state;  // a subscriber may destroy this property
        if (state->disposed) {
            state->value = std::move(value);
            return;
        }
        state->value = std::move(value);
        // Each subscriber gets this value even if an earlier one sets another.
        T copy = state->value;
        state->subject.OnNext(copy);
    }

    Disposable Subscribe(Observer<T> observer) { return Add(_state, std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    Observable<T> AsObservable() const { return ObservableOver<T>(_state, &Add); }

    bool HasObservers() const { return _state->subject.HasObservers(); }

    void Dispose() {
        _state->disposed = true;
        _state->subject.OnCompleted();
    }

private:
    struct State {
        T value{};
        Subject<T> subject;
        bool disposed = false;
    };

    static Disposable Add(std::shared_ptr<State> state, Observer<T> observer) {
        if (state->disposed) {
            if (observer.onCompleted) observer.onCompleted();
            return Disposable();
        }
        auto onNext = observer.onNext;
        // Subscribed before the current value goes out, so a change made by that very
        // callback is heard as well.
        auto subscription = state->subject.Subscribe(std::move(observer));
        T current = state->value;
        if (onNext) onNext(current);
        return subscription;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Platform
