#pragma once

// The arithmetic of the unit rules, apart from where its inputs come from, so the same
// figures serve the owned unit and the growth screens' previews.
namespace Quillmere::Voranth2::VO::UnitRules {

// The totals that combat power reads, with the unit's level and enhancement level.
struct PowerInputs {
    int hp = 0;
    int mp = 0;
    int mind = 0;
    int p_offense = 0;
    int agility = 0;
    int double_ratio = 0;
    int m_offense = 0;
    int p_defense = 0;
    int m_defense = 0;
    int level = 0;
    int enhancement_level = 0;
};

// The nearest int, ties going to the even neighbour; beyond the int range it stops at its
// end, and NaN gives 0.
int RoundHalfToEven(double x);

// hp + 5 mp + 3 mind + (po ag / 100)(1 + dr / 1000) + mo + pd / 2 + md / 2 + 50 (L + E),
// rounded half to even. The integer parts are exact for any int inputs.
int CombatPower(const PowerInputs& in);

// The unit master's cost, half the possessing unit's master cost (toward zero) when there
// is one, less the grade's cost reduction; stops at the ends of the int range.
int PartyCost(int cost, bool possessed, int possessorCost, int decCost);

// The magic points after one seated rest: a tenth of the maximum more, within 0 and the
// maximum; unchanged when already at or above the maximum.
int RecoveredMp(int real_mp, int max_mp);

}  // namespace Quillmere::Voranth2::VO::UnitRules
