/*
 * Pure arithmetic on the values passed in, computed in wider types and brought back into the int
 * range at the end or at each step.
 */
#include "model/units/UnitRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "model/SaturatingInt.h"

namespace Quillmere::Voranth2::VO::UnitRules {

int RoundHalfToEven(double x) {
    if (std::isnan(x)) return 0;
    // The range checks come before the cast, because converting an out-of-range double to an
    // integer is undefined.
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    const double lower = std::floor(x);
    const double rest = x - lower;
    auto n = static_cast<int64_t>(lower);
    // 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3, which is odd, so it becomes -2.
    if (rest > 0.5 || (rest == 0.5 && (n % 2 != 0))) ++n;
    return SaturatingInt::Clamp(n);
}

int CombatPower(const PowerInputs& in) {
    // Wide integers: the same figures as 32-bit sums wherever those do not overflow.
    const int64_t a = int64_t{in.hp} + 5 * int64_t{in.mp} + 3 * int64_t{in.mind};
    const double b = static_cast<double>(int64_t{in.p_offense} * int64_t{in.agility}) / 100.0 *
                     (in.double_ratio / 1000.0 + 1.0);
    // With b = 30, a = 230, m_offense 30, defenses 21 and 20, and levels 3 + 1, the sum is 510.5,
    // which rounds to 510.
    double x = b + static_cast<double>(a);
    x = x + in.m_offense;
    x = in.p_defense * 0.5 + x;
    x = in.m_defense * 0.5 + x;
    x = x + static_cast<double>(50 * (int64_t{in.level} + in.enhancement_level));
    return RoundHalfToEven(x);
}

int PartyCost(int cost, bool possessed, int possessorCost, int decCost) {
    int total = cost;
    if (possessed) total = SaturatingInt::Add(total, possessorCost / 2);
    return SaturatingInt::Sub(total, decCost);
}

int RecoveredMp(int real_mp, int max_mp) {
    if (real_mp >= max_mp) return real_mp;
    const int64_t raised = int64_t{real_mp} + max_mp / 10;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires. 90 of 95
    // rises by 9 to 99 and stops at 95.
    return static_cast<int>(std::clamp<int64_t>(raised, 0, std::max(0, max_mp)));
}

}  // namespace Quillmere::Voranth2::VO::UnitRules
