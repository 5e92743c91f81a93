/*
 * Drives property tweens frame by frame and compares the animated variable with worked-out values.
 * A tween reads and writes its target through two lambdas that capture a local by reference, so
 * that local must stay alive while the loop can still step the tween. The cases cover start and
 * end values, delays, time scale, value types, callbacks, shakes and reusable configs. Tables that
 * run several cases reset the engine before each one.
 */
#include "platform/tween/PropertyTween.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "TweenFixture.h"

using namespace Platform;

namespace {
class PropertyTweenFixture : public TweenFixture {};

// The value after each of `frames` frames.
template <class F>
std::vector<float> Sample(F read, int frames) {
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
        // Steps before reading, so the first entry is the value after one frame and not the
        // starting value.
        Loop::Instance().Step();
        values.push_back(read());
    }
    return values;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed assertion returns from this helper, which keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
}
}  // namespace

TEST_F(PropertyTweenFixture, KindsOfTweenOverTime) {
    struct Case {
        const char* name;
        std::function<TweenHandle(float&)> make;
        Ease ease;
        // What the variable holds after the tween is made but before any frame has run.
        float valueRightAfter;
        std::vector<float> frames;  // value after each 0.1 s frame
    };
    // Both helpers capture the caller's variable itself, not a copy, so the tween works on the
    // test's own float.
    auto get = [](float& v) { return [&v] { return v; }; };
    auto set = [](float& v) { return [&v](float x) { v = x; }; };
    // Each case starts at 2. "to" covers 8 in four frames, giving 4, 6, 8, 10, and then stays at
    // 10. "from" jumps to 10 at once and returns to 2. "relative" treats 4 as an offset and ends
    // at 6. The delayed case holds 2 for two frames and then needs two more to reach 10.
    const std::vector<Case> cases = {
        {"to", [&](float& v) { return Tweens::To(get(v), set(v), 10.0f, 0.4f); }, Ease::Linear, 2.0f, {4, 6, 8, 10, 10}},
        {"from", [&](float& v) { return Tweens::From(get(v), set(v), 10.0f, 0.4f); }, Ease::Linear, 10.0f,
         {8, 6, 4, 2, 2}},
        {"from-to", [&](float& v) { return Tweens::FromTo(get(v), set(v), 0.0f, 1.0f, 0.5f); }, Ease::Linear, 0.0f,
         {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {"relative",
         [&](float& v) {
             auto t = Tweens::To(get(v), set(v), 4.0f, 0.4f);
             t->SetRelative();
             return t;
         },
         Ease::Linear, 2.0f, {3, 4, 5, 6, 6}},
        {"delayed: start value read after the delay",
         [&](float& v) {
             auto t = Tweens::To(get(v), set(v), 10.0f, 0.2f);
             t->SetDelay(0.2f);
             return t;
         },
         Ease::Linear, 2.0f, {2, 2, 6, 10, 10}},
        {"zero duration ends on the first update", [&](float& v) { return Tweens::To(get(v), set(v), 7.0f, 0.0f); },
         Ease::Linear, 2.0f, {7, 7}},
        {"eased", [&](float& v) { return Tweens::FromTo(get(v), set(v), 0.0f, 1.0f, 0.2f); }, Ease::QuadIn, 0.0f,
         {0.25f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenEngine::Reset();
        float value = 2.0f;
        auto tween = c.make(value);
        // Set before the first step, so the chosen ease applies to the whole run.
        tween->SetEase(c.ease);
        EXPECT_NEAR(value, c.valueRightAfter, 1e-5f);
        ExpectNear(Sample([&] { return value; }, static_cast<int>(c.frames.size())), c.frames);
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_FALSE(tween->IsActive());  // killed once complete
    }
}

TEST_F(PropertyTweenFixture, DefaultEaseIsTheEnginesAndLinearIsExplicit) {
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f);
    EXPECT_EQ(tween->GetEase(), kDefaultEase);
    Step();
    // One 0.1 s frame of a 0.2 s tween is a progress of 0.5.
    EXPECT_NEAR(value, EaseValue(kDefaultEase, 0.5f), 1e-5f);
}

TEST_F(PropertyTweenFixture, ScaledAndUnscaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool ignoreTimeScale;
        float afterTwoFrames;
    };
    // Two frames are 0.2 s of a 0.4 s tween, so 0.5 at normal speed. Half speed counts only 0.1 s
    // and gives 0.25. With the time scale ignored, the result is 0.5 whatever the scale.
    const Case cases[] = {
        {"normal", 1.0f, false, 0.5f},
        {"half speed", 0.5f, false, 0.25f},
        {"stopped game clock", 0.0f, false, 0.0f},
        {"real time under a stopped clock", 0.0f, true, 0.5f},
        {"real time under fast play", 1.5f, true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case stops halfway, and its lambdas refer to a variable that no longer
        // exists, so the engine is reset before the loop steps again.
        TweenEngine::Reset();
        Loop::Instance().setTimeScale(c.timeScale);
        float value = 0.0f;
        auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.4f);
        t->SetEase(Ease::Linear).SetIgnoreTimeScale(c.ignoreTimeScale);
        Step(2);
        EXPECT_NEAR(value, c.afterTwoFrames, 1e-5f);
    }
}

TEST_F(PropertyTweenFixture, ValueKinds) {
    glm::vec3 position(0.0f);
    auto a = Tweens::To([&] { return position; }, [&](const glm::vec3& v) { position = v; }, glm::vec3(2, 4, -2), 0.2f);
    a->SetEase(Ease::Linear);
    glm::vec4 colour(1.0f);
    auto b = Tweens::To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, glm::vec4(0, 0, 0, 0.5f), 0.2f);
    b->SetEase(Ease::Linear);
    double gauge = 0.0;
    auto c = Tweens::To([&] { return gauge; }, [&](double v) { gauge = v; }, 1.0, 0.2f);
    c->SetEase(Ease::Linear);
    // The quaternion constructor takes w first, so this is the identity rotation.
    glm::quat rotation(1, 0, 0, 0);
    glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto d = Tweens::To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, quarter, 0.2f);
    d->SetEase(Ease::Linear);
    Step();
    EXPECT_NEAR(position.y, 2.0f, 1e-5f);
    // Alpha runs from 1 to 0.5, so halfway it is 0.75.
    EXPECT_NEAR(colour.a, 0.75f, 1e-5f);
    EXPECT_NEAR(gauge, 0.5, 1e-6);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
    Step();
    // Compared exactly: the last frame must land on the target itself without rounding error.
    EXPECT_EQ(position, glm::vec3(2, 4, -2));
    EXPECT_EQ(colour, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 90.0f, 1e-3f);
}

TEST_F(PropertyTweenFixture, IntegerCountUpShowsWholeStepsAndEndsExactly) {
    int shown = 3;
    std::vector<int> written;
    auto t = Tweens::To([&] { return shown; }, [&](int v) {
        shown = v;
        written.push_back(v);
    }, 1234, 0.5f);
    t->SetEase(Ease::ExpoOut);
    Step(5);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), 1234);
    // is_sorted allows equal neighbours, so a repeated number is fine but a step backwards is not.
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
}

TEST_F(PropertyTweenFixture, OnStartRunsBeforeTheStartValueIsTaken) {
    float alpha = 0.7f;
    auto t = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.2f);
    // The callback changes the value the tween is about to read. Starting from 0, the halfway
    // point is 0.5; had 0.7 been taken first, it would be 0.85.
    t->SetEase(Ease::Linear).OnStart([&] { alpha = 0.0f; });
    Step();
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
}

TEST_F(PropertyTweenFixture, ShakeStaysWithinItsMagnitudeAndReturnsHome) {
    glm::vec3 position(10, 20, 30);
    // The zero for y means that axis must not move at all.
    const glm::vec3 magnitude(0.3f, 0.0f, 0.3f);
    auto run = [&] {
        std::vector<glm::vec3> seen;
        auto t = Tweens::Shake([&] { return position; }, [&](const glm::vec3& v) {
            position = v;
            seen.push_back(v);
        }, magnitude, 0.2f);
        // The shake lasts two frames; the third makes sure it has ended.
        Step(3);
        EXPECT_FALSE(t->IsActive());
        return seen;
    };
    auto first = run();
    // At least one displaced value and the final return are needed for the checks below to mean
    // anything.
    ASSERT_GE(first.size(), 2u);
    EXPECT_NE(first.front(), glm::vec3(10, 20, 30));
    for (const auto& p : first) {
        EXPECT_LE(std::abs(p.x - 10.0f), 0.3f + 1e-5f);
        EXPECT_FLOAT_EQ(p.y, 20.0f);
        EXPECT_LE(std::abs(p.z - 30.0f), 0.3f + 1e-5f);
    }
    EXPECT_EQ(position, glm::vec3(10, 20, 30));

    // A fresh engine shakes the same way again.
    TweenEngine::Reset();
    // Exact equality works because the position is back home after the first run and the reset
    // engine repeats the same offsets.
    EXPECT_EQ(run(), first);
}

TEST_F(PropertyTweenFixture, AShakeStoppedWithCompletionPutsTheValueBack) {
    float x = 5.0f;
    auto t = Tweens::Shake([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    Step(2);
    EXPECT_NE(x, 5.0f);
    // The shake has run 0.2 s of its 1 s, so the value is still displaced and the kill itself has
    // to restore it.
    t->Kill(true);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(PropertyTweenFixture, ConfigDescribesTweensMadeLater) {
    const TweenConfig<glm::vec3> closed{glm::vec3(0.8f, 0.8f, 1.0f), false, Ease::Linear};
    // The target is relative here, so x goes from 1 to 1.5, after a delay of 0.1 s.
    const TweenConfig<float> nudge{0.5f, true, Ease::Linear, 0.1f};
    glm::vec3 scale(1.0f);
    float x = 1.0f;
    auto a = Tweens::To([&] { return scale; }, [&](const glm::vec3& v) { scale = v; }, closed, 0.2f);
    auto b = Tweens::To([&] { return x; }, [&](float v) { x = v; }, nudge, 0.1f);
    EXPECT_EQ(a->GetEase(), Ease::Linear);
    Step();
    EXPECT_NEAR(scale.x, 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(x, 1.0f);  // still in its delay
    // The nudge uses one frame of delay and one of movement, so both tweens have finished by the
    // end of these steps.
    Step(2);
    EXPECT_EQ(scale, glm::vec3(0.8f, 0.8f, 1.0f));
    EXPECT_FLOAT_EQ(x, 1.5f);
}
