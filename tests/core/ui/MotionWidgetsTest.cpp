/*
 * Runs small animated UI components for a known number of seconds and compares position, scale,
 * colour or material with values worked out by hand. The fixture supplies one element on a canvas;
 * each test adds the component it needs, passing a configured object where the defaults do not
 * fit. Some tests step frames of a set length, while those that use tweens advance the loop by
 * seconds. The loop is shared, so the frame length has to be set before the steps that rely on it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/ui/BlinkGraphic.h"
#include "core/ui/CutInOut.h"
#include "core/ui/HarmonicMove.h"
#include "core/ui/PartialBright.h"
#include "core/ui/RotationObject.h"
#include "core/ui/ScalingAlphaFadeOut.h"
#include "core/ui/UIWaveText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class MotionWidgetsTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        element = SceneObject::Create("Element", canvas);
        rect = element->AddComponent<Platform::RectTransform>();
        // A start away from zero shows whether a movement is relative to where the element was or
        // overwrites it.
        rect->anchoredPosition = {10.0f, 20.0f};
    }
    Platform::Loop& loop() { return Platform::Loop::Instance(); }
    std::shared_ptr<SceneObject> element;
    std::shared_ptr<Platform::RectTransform> rect;
};

TEST_F(MotionWidgetsTest, HarmonicMoveBobsAroundItsStart) {
    struct Case {
        bool side, reverse;
        glm::vec2 quarter;  // offset a quarter period in
    };
    for (const auto& c : std::vector<Case>{{false, false, {0, 5}}, {true, false, {5, 0}}, {false, true, {0, -5}}}) {
        // The flags are set on an object handed to AddComponent, so they are in place before the
        // first frame.
        SetUp();
        loop().setFrameSeconds(0.25);
        HarmonicMove configured;
        configured._isSide = c.side;
        configured._isReverse = c.reverse;
        element->AddComponent<HarmonicMove>(configured);
        // The first frame counts as time 0, so the element has not moved yet. The 0.25 s only
        // shows in the second one.
        loop().Step();  // elapsed 0
        EXPECT_EQ(rect->anchoredPosition, glm::vec2(10, 20));
        // At a quarter period the sine is at its peak, so the offset is the full 5: up by default,
        // to the right with _isSide and down with _isReverse.
        loop().Step();  // elapsed a quarter period
        EXPECT_NEAR(rect->anchoredPosition.x, 10 + c.quarter.x, 1e-4f);
        EXPECT_NEAR(rect->anchoredPosition.y, 20 + c.quarter.y, 1e-4f);
    }
}

TEST_F(MotionWidgetsTest, RotationObjectSpinsAboutZ) {
    element->AddComponent<RotationObject>();
    loop().setFrameSeconds(0.5);
    // Two frames of 0.5 s make one second, which turns the element by 90 degrees.
    loop().Step(2);
    EXPECT_NEAR(element->transform().localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(MotionWidgetsTest, BlinkGraphicPulsesOnlyAnEnabledGraphic) {
    auto image = element->AddComponent<Platform::Image>();
    image->color = {1.0f, 0.8f, 0.6f, 1.0f};
    auto blink = element->AddComponent<BlinkGraphic>();
    loop().setFrameSeconds(0.5);
    loop().Step();  // half a period: the lowest point
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    loop().Step();
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    EXPECT_EQ(image->color.r, 1.0f);
    image->setEnabled(false);
    // Another half period would take the alpha to 0.5. It stays at 1 because the pulse skips a
    // disabled graphic.
    loop().Step();
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(blink->sec(), 1.0f);
    // Goes to the lowest point at once, without a frame and even though the graphic is still
    // disabled.
    blink->SetLimitSec();
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
}

TEST_F(MotionWidgetsTest, BlinkGraphicColourPulseKeepsAlpha) {
    auto image = element->AddComponent<Platform::Image>();
    image->color = {1.0f, 0.8f, 0.6f, 0.9f};
    BlinkGraphic configured;
    // Both flags need changing: one stops the alpha pulse, the other turns on the pulse of the
    // colour channels.
    configured._alphaVibration = false;
    configured._colorVinration = true;
    element->AddComponent<BlinkGraphic>(configured);
    loop().setFrameSeconds(0.5);
    loop().Step();
    // Half a period in, each colour channel is at half its own start value, 1.0 to 0.5 and 0.8 to
    // 0.4, so the hue is kept.
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.4f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.9f, 1e-4f);
}

TEST_F(MotionWidgetsTest, ScalingAlphaFadeOutRestartsOnlyPastItsCycle) {
    auto image = element->AddComponent<Platform::Image>();
    auto fade = element->AddComponent<ScalingAlphaFadeOut>();
    loop().setFrameSeconds(0.25);
    loop().Step();
    EXPECT_NEAR(element->transform().localScale().x, 0.5f, 1e-4f);
    // The restart needs the time to be greater than the cycle of 0.5 s, so a frame landing exactly
    // on it still shows the end state: full scale and half alpha.
    loop().Step();  // exactly one cycle: not yet restarted
    EXPECT_FLOAT_EQ(fade->sec(), 0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    // The scale is applied to x and y, and z is 0 at this point.
    EXPECT_EQ(element->transform().localScale(), glm::vec3(1, 1, 0));
    // 0.75 s is past the cycle. The time goes back to 0 and the extra 0.25 s is not carried over.
    loop().Step();  // past it: clamped at the end, then back to 0
    EXPECT_FLOAT_EQ(fade->sec(), 0.0f);
}

TEST_F(MotionWidgetsTest, UIWaveTextOnceOrLooping) {
    for (bool loops : {false, true}) {
        // Each mode gets its own element; otherwise the second component would run beside the
        // first on the same text.
        SetUp();
        auto text = element->AddComponent<Platform::Text>();
        auto outline = element->AddComponent<Platform::Outline>();
        UIWaveText configured;
        configured.IsLoop = loops;
        element->AddComponent<UIWaveText>(configured);
        loop().setFrameSeconds(0.25);
        loop().Step(2);  // started and advanced in the first frame: half a cycle
        EXPECT_NEAR(element->transform().localScale().x, 0.5f, 1e-4f) << loops;
        loop().Step(2);
        // After four frames the cycle is complete, and text and outline have both faded out in
        // either mode.
        EXPECT_EQ(text->color, Platform::Color(0.0f)) << loops;
        EXPECT_EQ(outline->effectColor, Platform::Color(0.0f)) << loops;
        loop().Step();
        // The fifth frame separates the modes: a looping wave is a quarter into its next cycle, a
        // single one stays at full scale.
        EXPECT_NEAR(element->transform().localScale().x, loops ? 0.25f : 1.0f, 1e-4f) << loops;
    }
}

TEST_F(MotionWidgetsTest, PartialBrightSweepsWhenPlayed) {
    auto image = element->AddComponent<Platform::Image>();
    PartialBright configured;
    configured._graphic = image;
    configured._mat = std::make_shared<Platform::Material>("sweep");
    auto bright = element->AddComponent<PartialBright>(configured);
    // The material is assigned and its property set to the start value as soon as the component is
    // added, before any frame.
    EXPECT_EQ(image->material, configured._mat);
    EXPECT_EQ(configured._mat->GetFloat(PartialBright::kProperty), -1.0f);
    auto tween = bright->GetBrightTween(1.0f);
    loop().Advance(0.5);
    EXPECT_EQ(configured._mat->GetFloat(PartialBright::kProperty), -1.0f);  // not played yet
    tween->Play();
    // Runs past the tween's one second, so the property must stop at its end value of 2.
    loop().Advance(1.2);
    EXPECT_EQ(configured._mat->GetFloat(PartialBright::kProperty), 2.0f);
}

TEST_F(MotionWidgetsTest, CutInOutSlidesFadesAndTrailsAfterImages) {
    auto group = element->AddComponent<Platform::CanvasGroup>();
    group->alpha = 0.0f;
    auto cut = element->AddComponent<CutInOut>();
    cut->StartFadeIn(1.0f, {100.0f, 20.0f}, false);
    loop().Advance(0.3);
    // Starts while the first slide is 0.3 s in. If that tween kept running, it would still pull
    // the element towards x = 100.
    cut->StartFadeIn(1.0f, {-300.0f, 20.0f}, true);  // replaces both tweens
    auto parent = element->parent();
    loop().Advance(0.6);  // after-images at a quarter and half of the slide
    EXPECT_EQ(parent->childCount(), 1 + 2);
    // Later siblings are drawn on top, so the element has to stay last while copies are added to
    // the same parent.
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), element);  // after-images draw behind
    loop().Advance(0.5);  // two more; each lives 0.51 s
    EXPECT_NEAR(rect->anchoredPosition.x, -300.0f, 1e-3f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    // The copies made at 0.25 s and 0.5 s are gone by 0.76 s and 1.01 s. At 1.1 s the ones from
    // 0.75 s and 1.0 s remain, so the count is two again.
    EXPECT_EQ(parent->childCount(), 1 + 2);
    loop().Advance(0.6);
    EXPECT_EQ(parent->childCount(), 1);
    // Takes effect at once: position and alpha are checked without advancing the loop.
    cut->FadeOutNoTime({-1024.0f, 0.0f});
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-1024.0f, 0.0f));
    EXPECT_EQ(group->alpha, 0.0f);
    SceneObject::Create("Child", element);
    cut->ClearChild();
    // The child count is read a frame later, once the removal has taken effect.
    loop().Step();
    EXPECT_EQ(element->childCount(), 0);
}

}  // namespace
