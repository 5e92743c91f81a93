#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float base, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= base;
    return r;
}

// The in, out and in-out forms of t^n.
float PowerIn(float t, int n) { return Pow(t, n); }
float PowerOut(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float PowerInOut(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::SineOut: return std::sin(t * kPi / 2.0f);
        case Ease::SineInOut: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::QuadIn: return PowerIn(t, 2);
        case Ease::QuadOut: return PowerOut(t, 2);
        case Ease::QuadInOut: return PowerInOut(t, 2);
        case Ease::CubicIn: return PowerIn(t, 3);
        case Ease::CubicOut: return PowerOut(t, 3);
        case Ease::CubicInOut: return PowerInOut(t, 3);
        case Ease::QuartIn: return PowerIn(t, 4);
        case Ease::QuartOut: return PowerOut(t, 4);
        case Ease::QuartInOut: return PowerInOut(t, 4);
        case Ease::QuintIn: return PowerIn(t, 5);
        case Ease::QuintOut: return PowerOut(t, 5);
        case Ease::QuintInOut: return PowerInOut(t, 5);
        case Ease::ExpoIn: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::ExpoOut: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::ExpoInOut:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::BackIn: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::BackOut: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::BackInOut: {
            float u = 2.0f * t;
            if (t < 0.5f) return (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f;
            u -= 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::ElasticIn: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
        }
        case Ease::ElasticOut: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
        }
        case Ease::ElasticInOut: {
            constexpr float c = 2.0f * kPi / 4.5f;
            float s = std::sin((20.0f * t - 11.125f) * c);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }
    }
    return t;
}

}  // namespace Platform
