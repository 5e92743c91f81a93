/*
 * Checks the canvas that stays up across scenes: that its layout is wired, that touches leave
 * effects on it, and that the auto battle indicator follows the mode. Each test works on the
 * CanvasManager instance taken in SetUp, drives it with touches, taps and controller calls, and
 * moves time on with Step or Advance before it looks at the result. The auto battle mode and the
 * touches are shared state outside the fixture, so TearDown resets both before the base fixture's
 * own teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/SceneObjectExtensions.h"
#include "core/util/TapEffectCanvas.h"
#include "field/ui/AutoBattleController.h"
#include "home/CanvasManager.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "scenes/BattleStart.h"
#include "scenes/ShellFixture.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/SmallDialogs.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::CanvasManager;
using Scenes::Field::AutoBattleController;
using Scenes::Shared::Window::AutoBattleModal;
using Scenes::Shared::Window::WindowManager;
using Scenes::Shared::Window::YesNoWindow;

// The persistent canvas as the executable builds it at start-up.
class RootLayoutTest : public ShellTest::ShellFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        canvas = CanvasManager::Instance();
        ASSERT_NE(canvas, nullptr);
        // Starting auto battle needs AP; with 0 the indicator stays off, as the last test shows.
        AppMain::MyPlayerVO()->ap = 10;
    }
    void TearDown() override {
        AutoBattleController::ResetStatics();
        Platform::Input::SetTouches({});
        ShellFixture::TearDown();
    }
    // Looks only at the window manager's direct children and skips destroyed ones, so a question
    // already answered does not count as open.
    static std::vector<std::shared_ptr<YesNoWindow>> Questions() {
        std::vector<std::shared_ptr<YesNoWindow>> found;
        for (const auto& child : WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<YesNoWindow>(); w && !child->destroyed()) found.push_back(w);
        return found;
    }
    // A missing label gives an empty string, so the caller's comparison fails instead of a null
    // being dereferenced.
    static std::string TextOf(const std::shared_ptr<YesNoWindow>& window, const char* name) {
        auto text = SceneObjectExtensions::FindDeep<Platform::Text>(window->object(), name, true);
        return text ? text->text : std::string();
    }
    // The indicator tapped as a player would, then one answer to its question.
    void TapAndAnswer(const std::shared_ptr<AutoBattleModal>& modal, const char* answer) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_EQ(Platform::Tap(modal->object()), Platform::PointerResult::Delivered);
        Advance(0.3);
        auto asked = Questions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(TextOf(asked[0], "TitleText"), "確認");
        EXPECT_EQ(TextOf(asked[0], "MainText"), "自動戦闘を終了しますか？");
        Platform::Tap(SceneObjectExtensions::FindDeep(asked[0]->object(), answer, true));
        // Time for the answered window to go, since callers may count the open questions next.
        Advance(0.3);
    }

    std::shared_ptr<CanvasManager> canvas;
};

TEST_F(RootLayoutTest, TheLayoutSetsTheCoversTheTapEffectTheLoadingPicturesAndTheAutoBattleIndicator) {
    auto cover = canvas->Transition();
    ASSERT_NE(cover, nullptr);
    for (const auto& part : {cover->battleStart, cover->battleEnd}) {
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->animator, nullptr);
        EXPECT_FALSE(part->object()->activeSelf());
    }
    // One object wired to both fields would pass every check in the loop above.
    EXPECT_NE(cover->battleStart, cover->battleEnd);

    auto tap = canvas->tapEffectCanvas;
    ASSERT_NE(tap, nullptr);
    EXPECT_NE(tap->canvasEffectTemplate, nullptr);
    EXPECT_EQ(tap->menuCamera.get(), canvas->mainCamera());

    auto loading = canvas->loadingScene();
    ASSERT_NE(loading, nullptr);
    // An empty list would let the loop below pass without checking a picture.
    ASSERT_FALSE(loading->_tipImages.empty());
    for (const auto& picture : loading->_tipImages) EXPECT_NE(picture, nullptr);

    auto modal = canvas->autoBattleModal();
    ASSERT_NE(modal, nullptr);
    EXPECT_NE(modal->button, nullptr);
    EXPECT_FALSE(modal->object()->activeSelf());
    // In the UI content layer: a battle and the title put it away with the menus.
    EXPECT_EQ(modal->object()->parent(), canvas->mainUIContentGO());
}

TEST_F(RootLayoutTest, ATouchLeavesAnEffectForItsTimeUnlessTheBattleSwitchedItOff) {
    auto layer = canvas->tapEffectCanvas->object();
    // Effects are counted against this number, so children the layer already has do not matter.
    const auto before = layer->children().size();
    Platform::Input::SetTouches({{0, {300.0f, 200.0f}, Platform::TouchPhase::Began}});
    Step();
    ASSERT_EQ(layer->children().size(), before + 1);
    // The same finger held still: only the Began phase adds an effect, so the count stays at
    // before + 1.
    Platform::Input::SetTouches({{0, {300.0f, 200.0f}, Platform::TouchPhase::Stationary}});
    Step();
    EXPECT_EQ(layer->children().size(), before + 1);
    Platform::Input::SetTouches({});
    Advance(Quillmere::Core::TapEffectCanvas::kEffectSeconds + 0.1);
    EXPECT_EQ(layer->children().size(), before);

    canvas->DisableTapEffect();
    Platform::Input::SetTouches({{1, {300.0f, 200.0f}, Platform::TouchPhase::Began}});
    Step();
    EXPECT_EQ(layer->children().size(), before);
    canvas->EnableTapEffect();
    // Finger 1 was never lifted, so a new id makes this a fresh touch.
    Platform::Input::SetTouches({{2, {300.0f, 200.0f}, Platform::TouchPhase::Began}});
    Step();
    EXPECT_EQ(layer->children().size(), before + 1);
}

// The indicator follows the switch whichever way auto battle ends; its own question's No
// changes nothing.
TEST_F(RootLayoutTest, TheIndicatorShowsWhileAutoBattleRunsAndGoesWithIt) {
    auto modal = canvas->autoBattleModal();
    ASSERT_NE(modal, nullptr);
    struct Way {
        const char* name;
        // Whether this way of ending also turns auto_battle_flg off, besides the mode itself.
        bool clearsTheSavedChoice;
        std::function<void(RootLayoutTest&, AutoBattleController&)> end;
    };
    const Way ways[] = {
        {"the question's yes", true, [](RootLayoutTest& t, AutoBattleController&) {
             t.TapAndAnswer(CanvasManager::Instance()->autoBattleModal(), "YesButton");
         }},
        {"the whistle off", false, [](RootLayoutTest&, AutoBattleController& c) { c.ChangeAutoMode(); }},
        {"the player's own walk", true, [](RootLayoutTest&, AutoBattleController&) { AutoBattleController::StopAutoMode(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        AutoBattleController controller;
        // Set again in each round, because a way that clears the saved choice leaves it false for
        // the next.
        AppMain::MyPlayerVO()->auto_battle_flg = true;
        // The mode is static and outlives the controller, so this starts auto battle only if the
        // round before left it off.
        controller.ChangeAutoMode();
        ASSERT_TRUE(AutoBattleController::AutoMode());
        EXPECT_TRUE(modal->object()->activeInHierarchy());
        Step();

        TapAndAnswer(modal, "NoButton");
        EXPECT_TRUE(AutoBattleController::AutoMode());
        EXPECT_TRUE(AppMain::MyPlayerVO()->auto_battle_flg);
        EXPECT_TRUE(modal->object()->activeInHierarchy());

        way.end(*this, controller);
        EXPECT_FALSE(AutoBattleController::AutoMode());
        EXPECT_FALSE(modal->object()->activeSelf());
        // The question's yes has true here, so the flag must end false; the whistle has false, so
        // the flag stays true.
        EXPECT_EQ(AppMain::MyPlayerVO()->auto_battle_flg, !way.clearsTheSavedChoice);
        EXPECT_TRUE(Questions().empty());
    }
}

TEST_F(RootLayoutTest, TheIndicatorSitsOutABattleAndIsGoneAtTheTitle) {
    auto modal = canvas->autoBattleModal();
    ASSERT_NE(modal, nullptr);
    AutoBattleController controller;
    canvas->EnterUIContent();
    controller.ChangeAutoMode();
    ASSERT_TRUE(modal->object()->activeInHierarchy());
    canvas->EnterBattle();
    // The battle hides the indicator through its parent layer, so leaving the battle shows it
    // again without another ChangeAutoMode.
    EXPECT_FALSE(modal->object()->activeInHierarchy());
    canvas->ExitBattle();
    EXPECT_TRUE(modal->object()->activeInHierarchy());
    canvas->ReturnToTitle();
    // Checks activeSelf, not activeInHierarchy: the title must switch off the indicator itself, or
    // it would return with the menus.
    EXPECT_FALSE(modal->object()->activeSelf());
    // Without AP auto battle cannot start, and neither does the indicator.
    AutoBattleController::ResetStatics();
    // With the statics just reset, the ChangeAutoMode below is an attempt to start, not a stop.
    AppMain::MyPlayerVO()->ap = 0;
    canvas->EnterUIContent();
    controller.ChangeAutoMode();
    Advance(0.3);
    EXPECT_FALSE(modal->object()->activeSelf());
    WindowManager::CloseAllWindow();
}

}  // namespace
