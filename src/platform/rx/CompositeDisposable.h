#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/Disposable.h"

namespace Platform {

// Owns disposables and disposes them together. Once disposed, anything added is
// disposed at once; Clear disposes the held ones and stays usable.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable);
    void Clear();
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace Platform
