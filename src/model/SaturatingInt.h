#pragma once

#include <climits>

// Sums and differences of server integers (currencies, stats, experience) that must not
// overflow: a result beyond the int range stops at its end instead of wrapping.
namespace Quillmere::Voranth2::VO::SaturatingInt {

constexpr int Clamp(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

constexpr int Add(int a, int b) { return Clamp(static_cast<long long>(a) + b); }
constexpr int Sub(int a, int b) { return Clamp(static_cast<long long>(a) - b); }

}  // namespace Quillmere::Voranth2::VO::SaturatingInt
