#pragma once

#include <memory>

namespace Platform {

// The getter and the setter of a tween over one member of an object that the tween must
// not keep alive (a canvas group's alpha): once the object is gone it reads a default
// value and writes nothing. One value serves as both: Tweens::To(m, m, end, duration).
template <class T, class V>
struct WeakMember {
    WeakMember(const std::shared_ptr<T>& target, V T::*field) : object(target), member(field) {}

    V operator()() const {
        auto o = object.lock();
        return o ? (*o).*member : V{};
    }
    void operator()(const V& value) const {
        if (auto o = object.lock()) (*o).*member = value;
    }

    std::weak_ptr<T> object;
    V T::*member;
};

}  // namespace Platform
