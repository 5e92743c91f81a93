/*
 * Builds small developer components by hand on bare scene objects, sets their public fields, lets
 * loop time pass and reads back what changed. Time moves only when a test advances the shared
 * loop, so each duration is picked to land clearly before or after a threshold. Scenes and mouse
 * buttons belong to platform-wide state, which the fixture resets after each test.
 */
#include "devtools/SmallTestComponents.h"

#include <gtest/gtest.h>

#include "platform/input/Keyboard.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "support/TestEnvironment.h"
#include "windows/core/TutorialMask.h"

namespace {

class SmallTestComponentsTest : public VoranthTest::LoopTest {
protected:
    // Scene objects and button state go first, while the loop fixture beneath them is still up; a
    // button left pressed would otherwise reach the next test.
    void TearDown() override {
        Platform::SceneManager::Reset();
        Platform::Keyboard::Reset();
        LoopTest::TearDown();
    }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
};

TEST_F(SmallTestComponentsTest, TheAtbGaugeFillsInItsTimeThenEmptiesTheOtherWayRound) {
    auto o = Platform::SceneObject::Create("ATB");
    auto image = o->AddComponent<Platform::Image>();
    image->setFillAmount(0.0f);
    auto atb = o->AddComponent<pc_ATB>();
    atb->UIobj = image;
    atb->countTime = 2.0f;
    Advance(1.0);
    // One second of a two-second fill is 1.0 / 2.0 = 0.5; the tolerance absorbs frame rounding.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(atb->loop);
    // The total is now 2.05 s, just past the 2 s fill time, so the turn has happened whatever the
    // frame rounding.
    Advance(1.05);
    EXPECT_TRUE(atb->loop);  // full: it turns
    EXPECT_FALSE(atb->fillClockwise);
    Advance(1.0);
    // About 1.05 s into emptying, the fill is near 1 - 1.05 / 2 = 0.475. The next 1.2 s brings
    // this to about 2.25 s, past the second turn.
    EXPECT_LT(image->fillAmount(), 0.6f);
    Advance(1.2);
    EXPECT_FALSE(atb->loop);  // empty again
    EXPECT_TRUE(atb->fillClockwise);
}

TEST_F(SmallTestComponentsTest, TheScrollListMakesFifteenItemsNumberedFromZero) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto list = Platform::SceneObject::Create("List", canvas);
    list->AddComponent<Platform::RectTransform>();
    auto item = Platform::SceneObject::Create("Item", canvas);
    auto rect = item->AddComponent<Platform::RectTransform>();
    Platform::SceneObject::Create("Label", item)->AddComponent<Platform::Text>();
    // The template sits under the canvas, not the list, so its own label is not among the fifteen
    // counted below. The search passes true so that inactive copies would count too.
    item->SetActive(false);
    list->AddComponent<ScrollController>()->item = rect;
    Advance(0.05);
    const auto texts = list->GetComponentsInChildren<Platform::Text>(true);
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts.front()->text, "item:0");
    EXPECT_EQ(texts.back()->text, "item:14");
}

TEST_F(SmallTestComponentsTest, EachSecondaryClickSetsHidesOrMovesTheSpotlightInTurn) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto maskObject = Platform::SceneObject::Create("TutorialMask", canvas);
    maskObject->AddComponent<Platform::RectTransform>();
    auto hole = Platform::SceneObject::Create("Hole", maskObject)->AddComponent<Platform::RectTransform>();
    auto mask = maskObject->AddComponent<Quillmere::Voranth2::TutorialMask>();
    mask->maskTransform = hole;
    auto at = [&] { return glm::vec2(hole->object()->transform().localPosition()); };
    auto test = Platform::SceneObject::Create("Test")->AddComponent<TutorialMaskTest>();
    Advance(0.05);
    // Press and release each get their own loop time, so every call gives the component one fresh
    // press to notice.
    auto click = [&] {
        Platform::Keyboard::PressMouseButton(1);
        Advance(0.02);
        Platform::Keyboard::ReleaseMouseButton(1);
        Advance(0.02);
    };
    click();
    EXPECT_EQ(test->clickCount, 1);
    EXPECT_EQ(at(), glm::vec2(95.0f, -20.0f));
    // The position is checked right after the click, but the size only after this wait of just
    // over three seconds.
    Advance(3.1);
    EXPECT_EQ(hole->sizeDelta, glm::vec2(200.0f, 200.0f));
    click();
    EXPECT_EQ(test->clickCount, 2);
    click();
    EXPECT_EQ(test->clickCount, 3);
    EXPECT_EQ(at(), glm::vec2(374.0f, -223.0f));
    Advance(0.05);
    EXPECT_EQ(test->clickCount, 3);  // a held or released button is no new click
}

TEST_F(SmallTestComponentsTest, AVisibilityTestStopsTimeAndHidesTheActorHalfASecondAfterItsWinThenShowsItAgain) {
    auto model = Platform::SceneObject::Create("Model");
    auto actor = model->AddComponent<Quillmere::Voranth2::Common::Actor>();
    auto body = Platform::SceneObject::Create("Body", model)->AddComponent<Platform::Renderer>();
    auto test = Platform::SceneObject::Create("Test")->AddComponent<VisibleTest>();
    test->actor = actor;
    Advance(0.05);
    test->OnClick();
    // The two waits bracket the half-second delay: nothing has changed at 0.3 s, and both effects
    // are in place by 0.6 s.
    Advance(0.3);
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(Platform::Loop::Instance().timeScale(), 1.0f);
    Advance(0.3);
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(Platform::Loop::Instance().timeScale(), 0.0f);
    // No loop time passes before the checks, so the time scale and the renderer must be restored
    // within the call itself.
    test->PauseOff();
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(Platform::Loop::Instance().timeScale(), 1.0f);
}

TEST_F(SmallTestComponentsTest, AFadeTestSwitchesTheColourBetweenItsFadesAndTakesNoInputWhileFadingIn) {
    auto o = Platform::SceneObject::Create("Fade");
    auto test = o->AddComponent<FadeTest>();
    test->fade = o->AddComponent<Quillmere::Core::Fade>();
    test->group = o->AddComponent<Platform::CanvasGroup>();
    test->image = o->AddComponent<Platform::Image>();
    test->color1 = {1.0f, 0.0f, 0.0f, 1.0f};
    test->color2 = {0.0f, 0.0f, 1.0f, 1.0f};
    Advance(0.05);
    test->Fadeout();
    EXPECT_FALSE(test->group->blocksRaycasts);
    Advance(1.1);
    EXPECT_EQ(test->image->color, test->color2);
    EXPECT_TRUE(test->isMainColor);
    EXPECT_TRUE(test->group->blocksRaycasts);
    // Lets the second half of the fade end before another one is started; the next colour change
    // then goes back to color1.
    Advance(1.1);
    test->Fadeout();
    Advance(1.1);
    EXPECT_EQ(test->image->color, test->color1);
    EXPECT_FALSE(test->isMainColor);
}

}  // namespace
