#pragma once

#include <functional>

namespace Platform {

class CompositeDisposable;

// A subscription or scheduled call. Disposing it cancels; it is disposed when destroyed,
// so keep it (or AddTo an owner) for as long as the subscription should live.
// Move-only; Dispose is idempotent and safe inside the callback it cancels.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept : _dispose(std::move(other._dispose)) { other._dispose = nullptr; }
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose();
    bool IsDisposed() const { return !_dispose; }
    // Hands the subscription to `owner`, which disposes it with itself.
    void AddTo(CompositeDisposable& owner);
    // Lets go without cancelling: the subscription then lives as long as its source.
    void Release() { _dispose = nullptr; }

private:
    std::function<void()> _dispose;
};

}  // namespace Platform
