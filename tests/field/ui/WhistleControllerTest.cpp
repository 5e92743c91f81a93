/*
 * Follows a tap from the whistle through the field HUD to the auto-battle flag, and the flag back
 * to the whistle's look. A tap changes AutoBattleController's flag at once; the whistle takes it
 * over into its own flag and look on the next frame, which is why the tests step between a tap and
 * the look it leads to. Both flags are static, so SetUp and TearDown reset them around each test.
 */
#include "field/ui/WhistleController.h"

#include <gtest/gtest.h>

#include "core/util/SceneObjectExtensions.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "scenes/ShellFixture.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace {

using Quillmere::Voranth2::Scenes::Field::AutoBattleController;
using Quillmere::Voranth2::Scenes::Field::FieldUIManager;
using Quillmere::Voranth2::Scenes::Field::WhistleController;
using Platform::SceneObject;
namespace Window = Quillmere::Voranth2::Scenes::Shared::Window;

// A whistle with both looks, the field HUD it asks and the field's auto-battle driver.
class WhistleControllerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        AutoBattleController::ResetStatics();
        WhistleController::ResetStatics();
        // A bare HUD: the built one's own whistle would share the shown state.
        hud = SceneObject::Create("FieldHUD")->AddComponent<FieldUIManager>();
        driver = std::make_unique<AutoBattleController>();
        // With 0 AP the HUD refuses to start auto battle, so the tests that switch it on need a
        // count above zero.
        Quillmere::Voranth2::VO::PlayerState::MyPlayer()->ap = 3;
        whistle = Make(true);
        whistle->SetAutoBattleButotnDisplay();
        // One frame settles the look to off before a test begins.
        Step();
    }
    void TearDown() override {
        driver.reset();
        // Destroys the HUD only while it still lives, as a test may have removed it already.
        if (hud && !hud->destroyed()) Platform::DestroyImmediate(hud->object());
        AutoBattleController::ResetStatics();
        WhistleController::ResetStatics();
        ShellFixture::TearDown();
    }
    // With `looks` false, _on and _off stay unset, which is the case the last test needs.
    static std::shared_ptr<WhistleController> Make(bool looks) {
        auto o = SceneObject::Create("Whistle");
        auto w = o->AddComponent<WhistleController>();
        if (looks) {
            w->_on = SceneObject::Create("On", o);
            w->_off = SceneObject::Create("Off", o);
        }
        return w;
    }
    // Joins the names of the active looks, so both showing gives "onoff" and neither gives an
    // empty string; either fails a comparison with a single look. It needs a whistle that has both
    // objects.
    std::string Shown() const {
        return std::string(whistle->_on->activeSelf() ? "on" : "") + (whistle->_off->activeSelf() ? "off" : "");
    }
    // Takes the first live confirmation window directly under the window manager, or null when
    // there is none; destroyed ones still listed as children are passed over.
    static std::shared_ptr<Window::ConfirmWindow> Notice() {
        for (const auto& child : Window::WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<Window::ConfirmWindow>(); w && !child->destroyed()) return w;
        return nullptr;
    }

    std::shared_ptr<FieldUIManager> hud;
    std::unique_ptr<AutoBattleController> driver;
    std::shared_ptr<WhistleController> whistle;
};

TEST_F(WhistleControllerTest, TheLookFollowsTheFieldsFlagEveryFrame) {
    EXPECT_EQ(Shown(), "off");
    AutoBattleController::AutoMode() = true;
    Step();
    EXPECT_EQ(Shown(), "on");
    EXPECT_TRUE(WhistleController::AutoMode());
    AutoBattleController::AutoMode() = false;
    Step();
    EXPECT_EQ(Shown(), "off");
    EXPECT_FALSE(WhistleController::AutoMode());
}

TEST_F(WhistleControllerTest, ATapSwitchesPlayingDecideFromOffAndCancelFromOnAndTheLookFollowsNextFrame) {
    const int decides = Plays("se_decide"), cancels = Plays("se_cancel");
    whistle->onClickWhistle();
    EXPECT_TRUE(AutoBattleController::AutoMode());
    EXPECT_EQ(Plays("se_decide"), decides + 1);
    EXPECT_EQ(Shown(), "off") << "until the next frame";
    Step();
    EXPECT_EQ(Shown(), "on");
    // The frame above brought the whistle's own flag to on, so this tap counts as one from on and
    // plays cancel.
    whistle->onClickWhistle();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    Step();
    EXPECT_EQ(Shown(), "off");
}

TEST_F(WhistleControllerTest, WithoutApTheHudRefusesWithItsNotice) {
    Quillmere::Voranth2::VO::PlayerState::MyPlayer()->ap = 0;
    whistle->onClickWhistle();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    auto notice = Notice();
    // Ends the test when no window opened, since the lambda below dereferences the notice.
    ASSERT_TRUE(notice);
    auto text = [&](const char* name) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(notice->object(), name, true)->text;
    };
    EXPECT_EQ(text("TitleText"), "注意");
    EXPECT_EQ(text("MainText"), "封印札が「0」の為、自動周回を開始することができません。");
    Step();
    EXPECT_EQ(Shown(), "off");
}

TEST_F(WhistleControllerTest, AWhistleWithoutItsLooksNeverChangesSoEveryTapPlaysDecide) {
    // The whistle with looks would go on updating the shared static flag, so it is removed before
    // the bare one is made.
    Platform::DestroyImmediate(whistle->object());
    whistle = Make(false);
    const int decides = Plays("se_decide");
    for (int i = 0; i < 3; ++i) {
        whistle->onClickWhistle();
        Step();
        EXPECT_FALSE(WhistleController::AutoMode());
    }
    EXPECT_EQ(Plays("se_decide"), decides + 3);
}

}  // namespace
