/*
 * Lets a PopNumEmitter pop damage and recovery numbers onto an overlay object and checks their
 * text, scale, motion, marks and labels. The emitter's methods are coroutines that run on a host
 * component, and the numbers they make are read back through Shown. Time passes by advancing the
 * loop, or a number is put at an exact moment with Sample.
 */
#include "battle/direction/PopNum.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/util/RandomGenerator.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::Units::BattleNumAsset;
using Scenes::Battle::Units::PopNum;
using Scenes::Battle::Units::PopNumEmitter;

class Host : public Platform::Component {};

// gtest builds a new fixture for each test, so the emitter starts without numbers and a test may
// change its settings freely.
class PopNumTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        overlay = Platform::SceneObject::Create("Overlay");
        host = overlay->AddComponent<Host>();
        emitter.overlay = overlay;
        emitter.battleNumAsset = BattleNumAsset::Named();
    }
    // The emitter holds its numbers weakly, so those already freed are skipped and the rest keep
    // their order. The returned pointers keep a number alive, which lets a test still ask
    // destroyed() after it has gone.
    std::vector<std::shared_ptr<PopNum>> Shown() {
        std::vector<std::shared_ptr<PopNum>> all;
        for (auto& n : emitter.shown)
            if (auto p = n.lock()) all.push_back(p);
        return all;
    }
    std::shared_ptr<Platform::SceneObject> overlay;
    std::shared_ptr<Host> host;
    PopNumEmitter emitter;
};

TEST_F(PopNumTest, ABigHitOnAnEnemyShakesPausesRisesFadesAndGoes) {
    // The number is there without a loop step, so the coroutine runs up to its first wait as soon
    // as it starts. The amount is below 0 and shows as its magnitude, four digits.
    host->StartCoroutine(emitter.PopDamage({-1234}, false, false, false, false, false, true, 0.0f));
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    auto& num = *shown[0];
    EXPECT_EQ(num.type, PopNum::NumType::AllyNormal) << "an own unit's blow";
    EXPECT_EQ(num.text, "1234");
    ASSERT_EQ(num.digits.size(), 4u);
    EXPECT_EQ(num.digits[0].sprite, "dm_1");
    EXPECT_FLOAT_EQ(num.scale, 70.0f * 1.2f * 1.3f);
    EXPECT_TRUE(num.motion.shake);
    EXPECT_FLOAT_EQ(num.motion.dispRatio, 1.5f);
    EXPECT_FLOAT_EQ(num.motion.moveRatio, 2.0f);
    struct At {
        float t, rise, alpha;
    };
    // The rise begins after 0.75 s and goes at 25 per second: at 2.5 s it is (2.5 - 0.75) * 25 =
    // 43.75. The alpha is still 1 at 2 s and 0 by 2.5 s.
    for (const auto& at : {At{0.5f, 0.0f, 1.0f}, At{0.75f, 0.0f, 1.0f}, At{1.75f, 25.0f, 1.0f}, At{2.0f, 31.25f, 1.0f},
                           At{2.5f, 43.75f, 0.0f}, At{2.75f, 50.0f, 0.0f}}) {
        num.Sample(at.t);
        EXPECT_NEAR(num.rise, at.rise, 0.01f) << at.t;
        EXPECT_NEAR(num.alpha, at.alpha, 0.01f) << at.t;
    }
    EXPECT_FLOAT_EQ(num.Lifetime(), 2.75f);
    // Sampling moved the number to its end, so it is set back before the loop plays it in real
    // time.
    num.Sample(0.0f);
    Platform::Loop::Instance().Advance(2.7);
    EXPECT_FALSE(num.destroyed());
    Platform::Loop::Instance().Advance(0.1);
    EXPECT_TRUE(num.destroyed()) << "gone at 2.75 s";

    // Fast: the same real time, the game clock running 1.5 times faster.
    PopNum fast;
    // Lifetime counts in game time, here 2.75 * 1.5 = 4.125, and dividing by the speed gives the
    // real seconds. The motion is copied because this number does not come from the emitter.
    fast.Init(PopNum::NumType::AllyNormal, 1234, BattleNumAsset::Named(), 1.5f);
    fast.motion = num.motion;
    EXPECT_FLOAT_EQ(fast.Lifetime() / 1.5f, 2.75f);
}

TEST_F(PopNumTest, ACriticalDoubleAttackMarksItsFirstAndLastAndLabelsTheFirst) {
    host->StartCoroutine(emitter.PopDamage({100, 200, 300}, true, true, true, false, false, false, 0.0f));
    // Leaves time for all three numbers to be out before they are read.
    Platform::Loop::Instance().Advance(0.5);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->type, PopNum::NumType::EnemyCritical);
    EXPECT_TRUE(shown[0]->criticalMark);
    EXPECT_FALSE(shown[1]->criticalMark);
    EXPECT_TRUE(shown[2]->criticalMark);
    EXPECT_TRUE(shown[0]->doubleLabel);
    EXPECT_TRUE(shown[0]->counterLabel);
    EXPECT_FALSE(shown[1]->doubleLabel || shown[2]->doubleLabel);
}

TEST_F(PopNumTest, DigitsGrowWithTheirCountAndANumberBehindTheCameraIsNotDrawn) {
    PopNum two, five;
    two.Init(PopNum::NumType::RecoverHP, 12, BattleNumAsset::Named(), 1.0f);
    five.Init(PopNum::NumType::RecoverHP, 12345, BattleNumAsset::Named(), 1.0f);
    // Both values fit 1 plus 0.1 for each digit after the first: 1.1 for two digits, 1.4 for five.
    // The fifth digit pops at 0.4 s.
    EXPECT_FLOAT_EQ(two.digits[0].targetScale, 1.1f);
    EXPECT_FLOAT_EQ(five.digits[4].targetScale, 1.4f);
    EXPECT_FLOAT_EQ(five.digits[4].popAt, 0.4f);
    EXPECT_EQ(two.digits[0].sprite, "hl_1");

    host->StartCoroutine(emitter.PopRecoveryHP(-40, true, 0.0f));
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, "40") << "a value below 0 shows as its magnitude";
    // A negative depth stands for a place behind the camera. It only hides the number, whose
    // animation runs on.
    shown[0]->overlayDepth = -1.0f;
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_FALSE(shown[0]->visible);
    EXPECT_GT(shown[0]->rise, 0.0f) << "it keeps moving";

    // Without the sprite sets nothing shows.
    emitter.battleNumAsset.reset();
    host->StartCoroutine(emitter.PopRecoveryMP(5, true, 0.0f));
    // The one left is the HP number from before, still alive after 0.3 s; the MP call added none.
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(PopNumTest, ACounterThatIsADoubleAttackShowsBothLabelsOnItsFirstNumberForASecond) {
    host->StartCoroutine(emitter.PopDamage({100, 200}, false, true, true, false, false, false, 0.0f));
    // Returns the last child with that name, or null if there is none, so doubles are counted
    // separately below.
    auto find = [&](const char* name) {
        std::shared_ptr<Platform::SceneObject> found;
        for (const auto& c : overlay->children())
            if (c->name() == name) found = c;
        return found;
    };
    auto doubled = find("DoubleAttackEffect");
    auto counter = find("CounterAttackEffect");
    ASSERT_TRUE(doubled);
    ASSERT_TRUE(counter);
    int labels = 0;
    // The whole comparison is a bool, adding 1 for each child with either name.
    for (const auto& c : overlay->children()) labels += c->name() == "DoubleAttackEffect" || c->name() == "CounterAttackEffect";
    EXPECT_EQ(labels, 2) << "only the first number has them";
    auto label = doubled->FindChild("DoubleAttackLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(-0.5f, 0.5f, 0.0f));
    // The child has the same name under both effects, so only its parent and its position tell the
    // labels apart.
    EXPECT_EQ(counter->FindChild("DoubleAttackLabel")->transform().localPosition(), glm::vec3(-1.0f, 0.0f, 0.0f));
    auto sprite = label->GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite->name, "doubleAttack");
    EXPECT_EQ(sprite->sortingLayerName, "UI");
    EXPECT_EQ(sprite->sortingOrder, 10000);
    // It grows in from three times its size while it fades in, stays, then fades out and goes.
    Platform::Loop::Instance().Step();
    EXPECT_GT(doubled->transform().localScale().x, 2.0f);
    EXPECT_LT(sprite->color.a, 0.5f);
    Platform::Loop::Instance().Advance(0.4);
    EXPECT_NEAR(doubled->transform().localScale().x, 1.0f, 1e-4f);
    // The depth settles at 0.5, unlike the width, which settles at 1.
    EXPECT_NEAR(doubled->transform().localScale().z, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    Platform::Loop::Instance().Advance(0.5);
    EXPECT_FALSE(doubled->destroyed());
    EXPECT_LT(sprite->color.a, 1.0f);
    // Together with the earlier advances this makes a little over 1.05 s, just past the label's
    // life; at about 0.9 s it was fading but still there.
    Platform::Loop::Instance().Advance(0.15);
    EXPECT_TRUE(doubled->destroyed()) << "a label lives 1 s";
    EXPECT_TRUE(counter->destroyed());
}

}  // namespace
