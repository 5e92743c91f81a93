/*
 * Checks the pure arithmetic of UnitRules with no player or master data: rounding, combat power,
 * party cost and magic point recovery. Each test walks a table of inputs and exact results, and
 * extreme values must stop at the int limits instead of wrapping. UnitVOTest repeats some of these
 * numbers through an owned unit, so a changed formula shows up in both places.
 */
#include "model/units/UnitRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace Quillmere::Voranth2::VO::UnitRules;

// A tie goes to the even neighbour on both sides of zero. Values beyond int stop at its limits,
// and NaN, which has no meaningful int conversion, gives 0.
TEST(UnitRulesTest, RoundsHalfToEven) {
    struct Case {
        double x;
        int rounded;
    } cases[] = {
        {2.5, 2},   {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {238.5, 238}, {239.5, 240},
        {2.49, 2},  {2.51, 3},   {-2.51, -3}, {0.0, 0},   {1e12, INT_MAX}, {-1e12, INT_MIN},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfToEven(c.x), c.rounded) << c.x;
}

// Totals hp 100, mp 10, mind 5, po 20, ag 30, dr 0, mo 7, pd 9, md 11 at level 1 give 238.
PowerInputs Base() {
    // Fields not set here, double_ratio and enhancement_level among them, stay at the struct's
    // defaults.
    PowerInputs in;
    in.hp = 100;
    in.mp = 10;
    in.mind = 5;
    in.p_offense = 20;
    in.agility = 30;
    in.m_offense = 7;
    in.p_defense = 9;
    in.m_defense = 11;
    in.level = 1;
    return in;
}

TEST(UnitRulesTest, CombatPowerOfTheWorkedExamples) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers. Each one edits
        // a fresh Base(), so the cases don't build on each other.
        void (*edit)(PowerInputs&);
        int power;
    } cases[] = {
        {"x = 238.0", [](PowerInputs&) {}, 238},
        {"pd 10: x = 238.5 goes to the even 238", [](PowerInputs& in) { in.p_defense = 10; }, 238},
        {"pd 12: x = 239.5 goes to the even 240", [](PowerInputs& in) { in.p_defense = 12; }, 240},
        // b = 20 x 30 / 100 = 6 becomes 9 with dr 500.
        {"dr 500 takes the offense term 1.5 times", [](PowerInputs& in) { in.double_ratio = 500; }, 241},
        {"enhancement counts with the level", [](PowerInputs& in) { in.enhancement_level = 2; }, 338},
    };
    for (const auto& c : cases) {
        PowerInputs in = Base();
        c.edit(in);
        EXPECT_EQ(CombatPower(in), c.power) << c.what;
    }
}

// INT_MAX times INT_MAX in the offense term already exceeds int, so the sum has to be formed in a
// wider type and limited at the end.
TEST(UnitRulesTest, CombatPowerOfHugeTotalsDoesNotWrap) {
    PowerInputs in;
    in.hp = INT_MAX;
    in.mp = INT_MAX;
    in.p_offense = INT_MAX;
    in.agility = INT_MAX;
    EXPECT_EQ(CombatPower(in), INT_MAX);
    in = PowerInputs{};
    in.hp = INT_MIN;
    in.mind = INT_MIN;
    EXPECT_EQ(CombatPower(in), INT_MIN);
}

TEST(UnitRulesTest, PartyCost) {
    struct Case {
        int cost;
        bool possessed;
        // Counts only for a possessed unit: with possessed false, 12 - 2 gives 10 whatever this
        // value is.
        int possessorCost;
        int decCost;
        int result;
    } cases[] = {
        {12, true, 7, 2, 13},  // 12 + 7 / 2 - 2
        {12, false, 7, 2, 10},
        {12, true, -7, 0, 9},  // half rounds toward zero
        {INT_MAX, true, 10, 0, INT_MAX},
        {INT_MIN, false, 0, 1, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartyCost(c.cost, c.possessed, c.possessorCost, c.decCost), c.result) << c.cost << " " << c.possessorCost;
}

// Recovery adds a tenth of the maximum, cut to a whole number: 50 of 100 becomes 60, but 5 of 9
// gains nothing. The cap stops 95 at 100 without lowering a value already above it, as 120 shows,
// and -50 + 10 is raised to 0.
TEST(UnitRulesTest, RecoveredMp) {
    struct Case {
        int real;
        int max;
        int result;
    } cases[] = {
        {95, 100, 100}, {50, 100, 60}, {5, 9, 5}, {100, 100, 100}, {120, 100, 120},
        {-50, 100, 0},  {INT_MAX - 1, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(RecoveredMp(c.real, c.max), c.result) << c.real << "/" << c.max;
}

}  // namespace
