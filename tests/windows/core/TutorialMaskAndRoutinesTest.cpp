/*
 * Drives the tutorial mask and the pop-up coroutines inside a running shell scene, moving game
 * time by hand and checking state between moves. The mask tests share one button in the main
 * content layer below the mask: the pointer result tells whether a tap was blocked, and the press
 * count whether the button acted on it. The routine tests build a pop-up with known state lengths,
 * start a coroutine on the window manager and check its callback shortly before and shortly after
 * the expected end.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "home/CanvasManager.h"
#include "scenes/ShellFixture.h"
#include "windows/core/AnimationRoutines.h"
#include "windows/core/ReadyContentController.h"
#include "windows/core/TutorialMask.h"
#include "windows/core/WindowManager.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;

namespace {

class TutorialMaskTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        mask = TutorialMask::Instance();
        ASSERT_TRUE(mask);
        // A control below the mask, in the main content layer.
        auto content = Scenes::CanvasManager::Instance()->mainContentGO();
        control = Platform::SceneObject::Create("Control", content);
        auto rect = control->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {200.0f, 100.0f};
        control->AddComponent<Platform::Image>();
        control->AddComponent<Platform::Button>()->onClick.AddListener([this] { ++presses; });
        Advance(0.35);  // the mask hides itself when it is created
    }
    // The size comes from the mask transform's sizeDelta. Comparing it with a one-value vec2 also
    // checks that the hole is square.
    glm::vec2 Hole() const { return mask->maskTransform->sizeDelta; }
    Platform::PointerResult Press() { return Platform::Tap(control); }

    std::shared_ptr<TutorialMask> mask;
    std::shared_ptr<Platform::SceneObject> control;
    // Raised by the button's own listener. A tap can be delivered without anything reacting to it,
    // so the tests look at this count as well as the pointer result.
    int presses = 0;
};

TEST_F(TutorialMaskTest, HidesItselfWhenCreated) { EXPECT_FALSE(mask->object()->activeSelf()); }

TEST_F(TutorialMaskTest, AShrinkingHoleBlocksInputUntilItHasReachedItsSize) {
    // The arguments are x, y, the side of the hole and the duration. With a duration the hole
    // starts at 1280 on both sides and shrinks to the given 200.
    mask->SetMask(0.0f, 0.0f, 200.0f, 0.3f);
    EXPECT_TRUE(mask->object()->activeSelf());
    EXPECT_EQ(Hole(), glm::vec2(1280.0f));
    EXPECT_EQ(Press(), Platform::PointerResult::Blocked);
    // Half of the 0.3 s has passed. The size is checked only against both ends, so the test does
    // not depend on the curve of the shrink.
    Advance(0.15);
    EXPECT_LT(Hole().x, 1280.0f);
    EXPECT_GT(Hole().x, 200.0f);
    EXPECT_EQ(Press(), Platform::PointerResult::Blocked);
    // Brings the total to 0.35 s, just past the 0.3 s shrink.
    Advance(0.2);
    EXPECT_EQ(Hole(), glm::vec2(200.0f));
    // Now only a picture: taps go through.
    EXPECT_EQ(Press(), Platform::PointerResult::Delivered);
    // The two blocked taps never reached the listener, so the count holds just the last one.
    EXPECT_EQ(presses, 1);
}

TEST_F(TutorialMaskTest, WithoutDurationTheHoleIsThereAtOnceAndNothingIsBlocked) {
    mask->SetMask(10.0f, 20.0f, 150.0f, 0.0f);
    EXPECT_EQ(Hole(), glm::vec2(150.0f));
    EXPECT_EQ(mask->maskTransform->object()->transform().localPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(Press(), Platform::PointerResult::Delivered);
    mask->Hide(0.0f);
    EXPECT_FALSE(mask->object()->activeSelf());
}

TEST_F(TutorialMaskTest, ASpotlightDuringAHideStartsAfreshFromTheFullSize) {
    mask->SetMask(0.0f, 0.0f, 100.0f, 0.0f);
    // A timed hide widens the hole again, which is why it is larger than 100 halfway through.
    mask->Hide(0.3f);
    Advance(0.15);
    EXPECT_GT(Hole().x, 100.0f);
    // The new shrink does not continue from the half-widened hole but jumps back to 1280 first.
    mask->SetMask(0.0f, 0.0f, 300.0f, 0.3f);
    EXPECT_EQ(Hole(), glm::vec2(1280.0f));
    // By now 0.5 s have passed since the 0.3 s hide began, so a hide still running would have
    // switched the mask off.
    Advance(0.35);
    EXPECT_EQ(Hole(), glm::vec2(300.0f));
    EXPECT_TRUE(mask->object()->activeSelf());  // the stopped hide does not take it away
}

TEST_F(TutorialMaskTest, AHoleThatGoesAwayMidShrinkGivesBackTheInput) {
    mask->SetMask(0.0f, 0.0f, 200.0f, 0.3f);
    Advance(0.1);
    // Has to hold first: without a block in force, the delivered tap further down would prove
    // nothing.
    ASSERT_EQ(Press(), Platform::PointerResult::Blocked);
    Platform::Destroy(mask->maskTransform->object());
    Step(2);
    EXPECT_EQ(Press(), Platform::PointerResult::Delivered);
    EXPECT_EQ(presses, 1);
    // Later spotlights without a hole block nothing either.
    mask->SetMask(10.0f, 10.0f, 100.0f, 0.3f);
    EXPECT_EQ(Press(), Platform::PointerResult::Delivered);
    mask->Hide(0.3f);
    // No time has been advanced since the timed hide, so without a hole the mask goes inactive at
    // once.
    EXPECT_FALSE(mask->object()->activeSelf());
}

class AnimationRoutinesTest : public ShellTest::ShellFixture {
protected:
    // A pop-up whose states play one after another and end in "Exit".
    std::shared_ptr<Platform::SceneObject> Popup() {
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->AddState("Base", "In", 0.5f);
        controller->AddState("Base", "Stay", 0.5f);
        controller->AddState("Base", "Exit", 0.25f);
        // This is the one transition in the controller. None leads to "Exit", so a routine has to
        // play that state itself.
        controller->Layer("Base").transitions.push_back({"In", "Stay", {}, true, 1.0f, 0.0f});
        auto o = Platform::SceneObject::Create("Popup");
        o->SetActive(false);
        o->AddComponent<Platform::Animator>()->setController(controller);
        return o;
    }
    // The coroutines are started on the window manager and not on the pop-up, whose object starts
    // inactive and is destroyed in one of the tests.
    std::shared_ptr<Platform::Component> Runner() {
        return WindowManager::instance();
    }
};

TEST_F(AnimationRoutinesTest, EndAnimatorActionCallsBackWhenTheStateHasPlayed) {
    auto popup = Popup();
    bool done = false;
    Runner()->StartCoroutine(EndAnimationController::EndAnimatorAction(popup, "Exit", [&] { done = true; }));
    // Checked before any time passes: starting the routine is enough to activate the pop-up.
    EXPECT_TRUE(popup->activeSelf());
    // "Exit" lasts 0.25 s, so the callback is still due at 0.2 s and has come by 0.3 s.
    Advance(0.2);
    EXPECT_FALSE(done);
    Advance(0.1);
    EXPECT_TRUE(done);
}

TEST_F(AnimationRoutinesTest, MultipleStatesWaitsForTheClipLengthOrOneFrame) {
    struct Case {
        const char* state;
        double before, after;
    };
    // "Stay" lasts 0.5 s and is checked at 0.45 s and 0.55 s. An unknown name does not call back
    // from within StartCoroutine either, but has done so 0.02 s later.
    const Case cases[] = {{"Stay", 0.45, 0.1}, {"NoSuchClip", 0.0, 0.02}};
    for (const auto& c : cases) {
        auto popup = Popup();
        bool done = false;
        Runner()->StartCoroutine(
            EndAnimationController::EndAnimatorActionForMultipleStates(popup, c.state, [&] { done = true; }));
        if (c.before > 0) Advance(c.before);
        EXPECT_FALSE(done) << c.state;
        Advance(c.after);
        EXPECT_TRUE(done) << c.state;
    }
}

TEST_F(AnimationRoutinesTest, PlayAnimatorStateGoesThroughItsStatesAndDestroysThePopup) {
    struct Case {
        int states;
        double lifetime;
    };
    // No states: only "Exit" (0.25 s); one: "In" (0.5 s) then "Exit".
    const Case cases[] = {{0, 0.25}, {1, 0.75}};
    for (const auto& c : cases) {
        auto popup = Popup();
        bool done = false;
        Runner()->StartCoroutine(PlayAnimatorController::PlayAnimatorState(popup, c.states, [&] { done = true; }));
        // For one state the checks fall at 0.65 s and 0.85 s, on either side of the 0.75 s
        // lifetime.
        Advance(c.lifetime - 0.1);
        EXPECT_FALSE(done) << c.states;
        Advance(0.2);
        EXPECT_TRUE(done) << c.states;
        EXPECT_TRUE(popup->destroyed()) << c.states;
    }
}

TEST_F(AnimationRoutinesTest, WaitSecondsCountsGameTime) {
    bool done = false;
    Runner()->StartCoroutine(WaitSecondsController::WaitSecondsAction(1.0f, [&] { done = true; }));
    // With the scale at 0 the 2 s advance adds no game time, so the 1 s wait does not move. The
    // scale is static and must go back to 1 before the wait can end.
    Platform::Time::setTimeScale(0.0f);
    Advance(2.0);
    EXPECT_FALSE(done);
    Platform::Time::setTimeScale(1.0f);
    Advance(1.05);
    EXPECT_TRUE(done);
}

TEST_F(AnimationRoutinesTest, ReadyContentHidesWhenItsBackgroundIsTapped) {
    auto panel = Platform::SceneObject::Create("ReadyContent", Scenes::CanvasManager::Instance()->mainContentGO());
    auto background = Platform::SceneObject::Create("Background", panel);
    background->AddComponent<Platform::Image>();
    auto ready = panel->AddComponent<ReadyContentController>();
    ready->_backGround = background;
    Step();
    EXPECT_EQ(Platform::Tap(background), Platform::PointerResult::Delivered);
    EXPECT_FALSE(panel->activeSelf());
    // Called directly while the panel is inactive, onEnable makes it visible again.
    ready->onEnable();
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
