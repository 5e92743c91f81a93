#pragma once

#include <memory>

namespace Platform {

// True while `p` points at a scene object or component that has not been destroyed.
template <class T>
bool IsAlive(const std::shared_ptr<T>& p) {
    return p && !p->destroyed();
}

// A handle that does not keep its target alive and reads as empty once the target is
// destroyed, whoever else still holds it. Use it for references between components.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : _p(p) {}
    template <class U>
    Ref(const std::shared_ptr<U>& p) : _p(std::shared_ptr<T>(p)) {}

    std::shared_ptr<T> get() const {
        auto p = _p.lock();
        return IsAlive(p) ? p : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Null when the target is gone; callers test it first.
    std::shared_ptr<T> operator->() const { return get(); }
    void reset() { _p.reset(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const std::shared_ptr<T>& other) const { return get() == other; }

private:
    std::weak_ptr<T> _p;
};

}  // namespace Platform
