/*
 * Checks the easing curves by their end points, by known values in between and by the symmetry of
 * the in-out forms. The number of one enum member is pinned as well.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Platform::Ease;
using Platform::EaseValue;

namespace {
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // Relies on the members being numbered without gaps and on ElasticInOut being the last; one
    // added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::ElasticInOut); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}
}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Outside the range the progress is held at its ends.
        EXPECT_FLOAT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected numbers follow from the usual formulas. QuadInOut at 0.25 is 2 * 0.25^2 =
    // 0.125, and ExpoIn at 0.5 is 2^-5 = 0.03125. Back and elastic curves leave the 0 to 1 range,
    // hence -0.0876975 and 1.25.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::QuadInOut, 0.25f, 0.125f},
        {Ease::CubicIn, 0.5f, 0.125f},
        {Ease::CubicOut, 0.5f, 0.875f},
        {Ease::CubicInOut, 0.25f, 0.0625f},
        {Ease::QuartIn, 0.5f, 0.0625f},
        {Ease::QuartOut, 0.5f, 0.9375f},
        {Ease::QuintIn, 0.5f, 0.03125f},
        {Ease::QuintOut, 0.5f, 0.96875f},
        {Ease::QuintInOut, 0.25f, 0.015625f},
        {Ease::SineIn, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::SineOut, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::SineInOut, 0.5f, 0.5f},
        {Ease::ExpoIn, 0.5f, 0.03125f},
        {Ease::ExpoOut, 0.5f, 0.96875f},
        {Ease::ExpoInOut, 0.5f, 0.5f},
        {Ease::BackIn, 0.5f, -0.0876975f},
        {Ease::BackOut, 0.5f, 1.0876975f},
        {Ease::BackInOut, 0.5f, 0.5f},
        {Ease::ElasticOut, 0.1f, 1.25f},
        {Ease::ElasticIn, 0.9f, -0.25f},
        {Ease::ElasticInOut, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(EaseTest, InOutEasesArePointSymmetric) {
    for (Ease e : {Ease::SineInOut, Ease::QuadInOut, Ease::CubicInOut, Ease::QuartInOut, Ease::QuintInOut,
                   Ease::ExpoInOut, Ease::BackInOut, Ease::ElasticInOut}) {
        SCOPED_TRACE(static_cast<int>(e));
        // Mirrored progress values must add up to 1: QuadInOut gives 0.02 at 0.1 and 0.98 at 0.9.
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1.0f - t), 1.0f, 1e-4f);
    }
}

// Inserting or moving a member ahead of CubicOut changes its number and fails here.
TEST(EaseTest, CubicOutIsMemberEightOfTheList) { EXPECT_EQ(static_cast<int>(Ease::CubicOut), 8); }
