/*
 * Wraps a vector and reports each kind of change through its own Subject, so observers can follow
 * the list without polling it. A mutator changes the vector first, then calls the subscribers
 * inside its own call. Events carry their own values, not references into the vector, so they stay
 * valid if a callback changes the list again. Dispose ends the streams but leaves the elements in
 * place.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Platform {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionRemoveEvent {
    // The position before the removal; by the time the event goes out, the next element, if there
    // is one, has moved into it.
    int Index;
    T Value;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};

// A list that tells of additions, removals, replacements and clearing. Each event goes
// out after the list has changed, then the count change when the count changed.
// Clear raises the reset event (not one removal per element). Main thread only.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const {
        Check(index, "index");
        return _items[static_cast<std::size_t>(index)];
    }
    // The live vector, not a copy: adding or removing, even from a callback, can invalidate
    // iterators and references taken from it.
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    int IndexOf(const T& item) const {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) {
        _items.push_back(std::move(item));
        int index = Count() - 1;
        CollectionAddEvent<T> event{index, _items.back()};
        _add.OnNext(event);
        // Read after the add subscribers ran, so their changes count too: if one adds a further
        // item to a list that went from 2 to 3, both calls send 4.
        _count.OnNext(Count());
    }

    // Removes the first element equal to `item`; false when there is none.
    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        Check(index, "RemoveAt");
        // Moved out before the erase destroys the slot, so subscribers can still read the removed
        // value.
        CollectionRemoveEvent<T> event{index, std::move(_items[static_cast<std::size_t>(index)])};
        _items.erase(_items.begin() + index);
        _remove.OnNext(event);
        _count.OnNext(Count());
    }

    void Replace(int index, T item) {
        Check(index, "Replace");
        auto& slot = _items[static_cast<std::size_t>(index)];
        // The old value must leave the slot before the new one is moved in. The size stays the
        // same, so no count follows.
        CollectionReplaceEvent<T> event{index, std::move(slot), item};
        slot = std::move(item);
        _replace.OnNext(event);
    }

    void Clear() {
        int before = Count();
        _items.clear();
        _reset.OnNext(Unit{});
        // Clearing an empty list still raises the reset, but no count.
        if (before > 0) _count.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    // The count after each change; with `notifyCurrentCount` a subscriber hears the count first.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        auto changes = _count.AsObservable();
        if (!notifyCurrentCount) return changes;
        const ReactiveCollection* self = this;
        return Observable<int>([self, changes](Observer<int> observer) {
            auto onNext = observer.onNext;
            auto subscription = changes.Subscribe(std::move(observer));
            // An empty handle means the subject is gone or completed. Testing it first keeps
            // `self` from being used after the collection is destroyed. Subscribing before this
            // call lets the observer also hear a change its own callback makes.
            if (!subscription.IsDisposed() && onNext) onNext(self->Count());
            return subscription;
        });
    }

    // Completes every stream of the collection.
    void Dispose() {
        // Later changes still alter the list but reach nobody, and late subscribers are completed
        // at once.
        _add.OnCompleted();
        _remove.OnCompleted();
        _replace.OnCompleted();
        _reset.OnCompleted();
        _count.OnCompleted();
    }

private:
    void Check(int index, const char* what) const {
        // Must run before the index is cast or used: with 3 elements 0 to 2 pass, while -1 and 3
        // throw and leave the list unchanged.
        if (index < 0 || index >= Count())
            throw std::out_of_range(std::string("ReactiveCollection ") + what + ": index " + std::to_string(index) +
                                    " outside 0.." + std::to_string(Count()));
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<Unit> _reset;
    Subject<int> _count;
};

}  // namespace Platform
