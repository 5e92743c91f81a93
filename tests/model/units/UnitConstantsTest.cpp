/*
 * Pins the animation and face tables of UnitConstants: the state names and their lookup back to
 * states, the layer and hit-event rules by state, the order in which animations are registered,
 * and the atlas offsets of the expressions. The tests call static functions and need no fixture.
 * Several of them fix exact counts and positions, so adding or reordering a state means changing
 * the numbers here too.
 */
#include "model/units/UnitConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Quillmere::Voranth2::Common::UnitConstants;
using S = UnitConstants::AnimState;
using F = UnitConstants::Facial;

TEST(UnitConstants, EveryStateTurnsIntoItsOwnNameAndBack) {
    ASSERT_EQ(UnitConstants::AnimStateToStringDictionary().size(), 42u);
    for (const auto& [state, name] : UnitConstants::AnimStateToStringDictionary()) {
        EXPECT_EQ(UnitConstants::StringToState(name), state) << name;
        EXPECT_EQ(UnitConstants::ToStringQuickly(state), name);
    }
    EXPECT_EQ(UnitConstants::ToStringQuickly(S::MP_Recovery_lp), "MP_Recovery_lp");
    EXPECT_EQ(UnitConstants::ToStringQuickly(S::skill_1_actuate), "skill_1_actuate");
    // Lookup is case-sensitive: "idle" is a registered name, but "Idle" throws. IsStateName() is
    // the way to ask without an exception.
    EXPECT_THROW(UnitConstants::StringToState("Idle"), std::invalid_argument);
    EXPECT_FALSE(UnitConstants::IsStateName("damage_F"));
}

TEST(UnitConstants, LayersHitEventsAndFrames) {
    for (int v = 0; v < UnitConstants::AnimStateCount; ++v) {
        const S s = static_cast<S>(v);
        // States 30 to 33, both ends included, are on "Normal"; the rest are on "Ofs".
        EXPECT_EQ(UnitConstants::GetLayerName(s), v >= 30 && v <= 33 ? "Normal" : "Ofs") << v;
    }
    const S withEvent[] = {S::attack_normal, S::attack_1,  S::attack_2,  S::attack_3,
                           S::Nattack_1,     S::Mattack_1, S::Aattack_1, S::skill_1_actuate};
    int count = 0;
    for (int v = 0; v < UnitConstants::AnimStateCount; ++v)
        if (UnitConstants::CheckStateForAnimationEvent(static_cast<S>(v))) ++count;
    // The total of 8 together with the eight checks below proves that no state outside the list
    // has an event.
    EXPECT_EQ(count, 8);
    for (S s : withEvent) EXPECT_TRUE(UnitConstants::CheckStateForAnimationEvent(s));
    EXPECT_FALSE(UnitConstants::CheckStateForAnimationEvent(S::Pattack_1));
    EXPECT_FALSE(UnitConstants::CheckStateForAnimationEvent(S::Sattack_1));
    EXPECT_FALSE(UnitConstants::CheckStateForAnimationEvent(S::skill_1));
    // 30 frames make half a second, so the rate is 60 frames per second.
    EXPECT_FLOAT_EQ(UnitConstants::FrameToSec(30), 0.5f);
}

TEST(UnitConstants, EntryAnimationRegistersThePlayerListThenTheEnemyList) {
    std::vector<std::string> names;
    UnitConstants::EntryAnimation([&](const std::string& n) {
        names.push_back(n);
        return 0;
    });
    // Indexes 0 to 32 hold the player list and 33 to 43 the enemy list. A name in both, such as
    // "idle", is registered twice.
    ASSERT_EQ(names.size(), 33u + 11u);
    EXPECT_EQ(names.front(), "idle");
    EXPECT_EQ(names[29], "craft_lp");
    EXPECT_EQ(names[30], "surprise");
    EXPECT_EQ(names[32], "nod");
    EXPECT_EQ(names[33], "idle");
    EXPECT_EQ(names.back(), "skill_1_actuate");
    EXPECT_EQ(std::count(names.begin(), names.end(), "idle2"), 0);
    // A null callback must be accepted without a call through it.
    UnitConstants::EntryAnimation(nullptr);
}

TEST(UnitConstants, ExpressionsSitInTheFaceAtlas) {
    const auto& uv = UnitConstants::FacialUVDictionary();
    ASSERT_EQ(uv.size(), 6u);
    EXPECT_EQ(uv.at(F::normal), glm::vec2(0, 0));
    // Offsets move in quarters, with v going negative. These fractions are exact in binary
    // floating point, so plain equality works.
    EXPECT_EQ(uv.at(F::joy), glm::vec2(0, -0.75f));
    EXPECT_EQ(uv.at(F::surprise), glm::vec2(0.25f, -0.5f));
    EXPECT_EQ(uv.at(F::unique), glm::vec2(0.25f, -0.75f));
}
