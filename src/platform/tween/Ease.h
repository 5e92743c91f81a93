#pragma once

namespace Platform {

// Ease types in the order of the engine's ease list (callers may refer to a member by
// its number: CubicOut is 8).
enum class Ease {
    Linear = 0,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The ease a tween has unless it is given another.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

// The eased progress for progress `t` in [0, 1]; 0 and 1 map to themselves
// (Back and Elastic overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace Platform
