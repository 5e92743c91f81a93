#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/UnhandledError.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Platform {

// A stream that the owner pushes values into. Subscribers are called in the order they
// subscribed; one added during a notification hears from the next value on, one removed
// during a notification is not called any more. A subscriber that throws is reported and
// the next one is still called. After OnCompleted or Dispose nothing more is delivered; a
// later subscriber to a completed subject is completed at once.
template <class T>
class Subject {
public:
    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { Emit(_state, value); }

    void OnCompleted() {
        auto state = _state;  // a subscriber may destroy this subject
        if (state->completed || state->disposed) return;
        state->completed = true;
        auto entries = std::move(state->entries);
        state->entries.clear();
        for (auto& e : entries) {
            if (!e->active) continue;
            e->active = false;
            if (e->observer.onCompleted) e->observer.onCompleted();
        }
    }

    // Drops every subscriber without completing them.
    void Dispose() {
        _state->disposed = true;
        for (auto& e : _state->entries) e->active = false;
        _state->entries.clear();
    }

    bool IsCompleted() const { return _state->completed; }
    bool IsDisposed() const { return _state->disposed; }
    bool HasObservers() const {
        return std::any_of(_state->entries.begin(), _state->entries.end(), [](const auto& e) { return e->active; });
    }

    Disposable Subscribe(Observer<T> observer) { return Add(_state, std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // The read-only side; it stops delivering once the subject is gone.
    Observable<T> AsObservable() const { return ObservableOver<T>(_state, &Add); }

private:
    struct Entry {
        Observer<T> observer;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool completed = false;
        bool disposed = false;
    };

    static void Emit(std::shared_ptr<State> state, const T& value) {
        if (state->completed || state->disposed) return;
        // A snapshot keeps each entry alive while it runs, whatever the callbacks change.
        auto entries = state->entries;
        for (auto& e : entries) {
            if (!e->active) continue;
            if (e->observer.onNext) UnhandledError::Call([&] { e->observer.onNext(value); });
        }
    }

    static Disposable Add(const std::shared_ptr<State>& state, Observer<T> observer) {
        if (state->disposed) return Disposable();
        if (state->completed) {
            if (observer.onCompleted) observer.onCompleted();
            return Disposable();
        }
        auto entry = std::make_shared<Entry>();
        entry->observer = std::move(observer);
        state->entries.push_back(entry);
        std::weak_ptr<State> weakState = state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->active = false;
            if (auto s = weakState.lock()) {
                auto& list = s->entries;
                list.erase(std::remove(list.begin(), list.end(), e), list.end());
            }
        });
    }

    std::shared_ptr<State> _state;
};

}  // namespace Platform
