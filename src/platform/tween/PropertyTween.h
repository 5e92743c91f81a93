#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Tween.h"

namespace Platform {

// How the engine blends, offsets and jitters each kind of tweened value.
template <class T>
struct TweenValue;

template <class T>
    requires std::is_floating_point_v<T>
struct TweenValue<T> {
    static T Lerp(T a, T b, float t) { return a + (b - a) * static_cast<T>(t); }
    static T Offset(T start, T by) { return start + by; }
    static T Jitter(T origin, T magnitude, std::mt19937& random) {
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        return origin + magnitude * static_cast<T>(unit(random));
    }
};

template <>
struct TweenValue<int> {
    // Rounded, so a count-up shows every whole step and ends exactly on its value.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Offset(int start, int by) { return start + by; }
};

template <glm::length_t N>
struct TweenValue<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Offset(const V& start, const V& by) { return start + by; }
    static V Jitter(const V& origin, const V& magnitude, std::mt19937& random) {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        V r = origin;
        for (glm::length_t i = 0; i < N; ++i) r[i] += magnitude[i] * unit(random);
        return r;
    }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    // A relative rotation turns further from the start.
    static glm::quat Offset(const glm::quat& start, const glm::quat& by) { return start * by; }
};

template <class T>
concept Tweenable = requires(const T& a, float t) {
    { TweenValue<T>::Lerp(a, a, t) } -> std::convertible_to<T>;
};

template <class T>
concept Shakeable = Tweenable<T> && requires(const T& a, std::mt19937& r) {
    { TweenValue<T>::Jitter(a, a, r) } -> std::convertible_to<T>;
};

// A value moved from a start to an end through a getter and a setter.
template <Tweenable T>
class PropertyTween : public Tween {
public:
    enum class Kind { To, From, FromTo };
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // To: from the value read at the start to `value`. From: from `value` to the value
    // read now. FromTo: from `value` to `to`. From and FromTo show their start value at once.
    PropertyTween(Kind kind, Getter getter, Setter setter, T value, T to, double duration)
        : Tween(duration), _kind(kind), _getter(std::move(getter)), _setter(std::move(setter)) {
        switch (kind) {
            case Kind::To: _end = value; break;
            case Kind::From:
                _start = value;
                _end = Read();
                Write(_start);
                break;
            case Kind::FromTo:
                _start = value;
                _end = to;
                Write(_start);
                break;
        }
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (_kind != Kind::To) return;
        _start = Read();
        if (_relative) _end = TweenValue<T>::Offset(_start, _end);
    }

    void Apply(double, double now, bool) override {
        double t = _duration > 0.0 ? now / _duration : (IsBackwards() ? 0.0 : 1.0);
        if (t >= 1.0) {
            Write(_end);
        } else if (t <= 0.0) {
            Write(_start);
        } else {
            Write(TweenValue<T>::Lerp(_start, _end, EaseValue(GetEase(), static_cast<float>(t))));
        }
    }

    void Killed() override {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    T Read() {
        Getter get = _getter;  // a copy: reading may kill this tween
        return get ? get() : T{};
    }
    void Write(const T& value) {
        Setter set = _setter;
        if (set) set(value);
    }

    Kind _kind;
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end{};
};

// Puts a value at a random offset within ±magnitude (per component) on every step, and
// back where it was at the end.
template <Shakeable T>
class ShakeTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ShakeTween(Getter getter, Setter setter, T magnitude, double duration, std::shared_ptr<std::mt19937> random)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _magnitude(magnitude),
          _random(std::move(random)) {}

    const T& Origin() const { return _origin; }

protected:
    void Startup() override {
        Getter get = _getter;
        if (get) _origin = get();
    }

    void Apply(double, double now, bool) override {
        Setter set = _setter;
        if (!set) return;
        if (now <= 0.0 || now >= _duration) {
            set(_origin);
        } else {
            set(TweenValue<T>::Jitter(_origin, _magnitude, *_random));
        }
    }

    void Killed() override {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    T _magnitude;
    T _origin{};
    std::shared_ptr<std::mt19937> _random;
};

}  // namespace Platform
