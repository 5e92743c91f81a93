#include "platform/rx/Disposable.h"

#include "platform/rx/CompositeDisposable.h"

namespace Platform {

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _dispose = std::move(other._dispose);
        other._dispose = nullptr;
    }
    return *this;
}

void Disposable::Dispose() {
    if (!_dispose) return;
    // Cleared before the call, so a dispose that reaches this handle again does nothing.
    auto dispose = std::move(_dispose);
    _dispose = nullptr;
    dispose();
}

void Disposable::AddTo(CompositeDisposable& owner) { owner.Add(std::move(*this)); }

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : _items(std::move(other._items)), _disposed(other._disposed) {
    other._items.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _items = std::move(other._items);
        _disposed = other._disposed;
        other._items.clear();
    }
    return *this;
}

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    _items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Taken out first: a disposal may add to this owner again or even destroy it.
    std::vector<Disposable> items;
    items.swap(_items);
    for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

}  // namespace Platform
