/*
 * Builds small dialogs inside the shell fixture, works them as a player would and reads the
 * outcome from their scene objects. Parts are looked up by object name, so those names, odd
 * spellings included, are part of what is tested. Windows opened through WindowManager change over
 * time, so the tests advance the clock between opening, tapping and checking that something has
 * closed. Player state, owned items and masters are shared by the whole process, so the fixture
 * rebuilds the masters for each test and resets the player state afterwards.
 */
#include <gtest/gtest.h>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/FieldMasterRows.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/SmallDialogs.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;

namespace {

class SmallDialogsTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    }
    // The auto battle flag set through the shared player would otherwise still be on in the next
    // test, so the player state goes first and the shell after it.
    void TearDown() override {
        VO::ResetPlayerState();
        ShellFixture::TearDown();
    }
    // The search has to reach inactive children too: the shrine without an offering reads
    // activeSelf of parts that are hidden.
    static std::shared_ptr<Platform::SceneObject> Part(const std::shared_ptr<WindowBase>& w, const char* name) {
        return SceneObjectExtensions::FindDeep(w->object(), name, true);
    }
    static std::string TextOf(const std::shared_ptr<WindowBase>& w, const char* name) {
        return Part(w, name)->GetComponent<Platform::Text>()->text;
    }
    // Fills in just the two master fields that describe the offering; a code and number of 0 mean
    // that the shrine asks for nothing.
    static VO::FieldObjectVO Shrine(int itemCode, int need) {
        VO::FieldObjectVO shrine;
        shrine.master = std::make_shared<VO::FieldObjectMasterVO>();
        shrine.master->require_enemy_pop_item_code = itemCode;
        shrine.master->require_enemy_pop_item_num = need;
        return shrine;
    }
};

TEST_F(SmallDialogsTest, ChallengeShrineOffersItsItemWhenEnoughAreOwned) {
    struct Case {
        int owned, need;
        bool usable;
        std::string after;
    } cases[] = {{3, 3, true, "0"}, {2, 3, false, "0"}, {5, 3, true, "2"}};
    // The number left is owned minus needed but never below zero: 5 - 3 shows "2", 3 - 3 shows
    // "0", and 2 of 3 also shows "0" rather than "-1", with the button disabled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        // Without this the stack of the previous case would still be in the shared list when the
        // next one is added under the same item code.
        VO::ItemVOs::Clear();
        auto stack = std::make_shared<VO::ItemVO>();
        stack->item_code = 10004;
        stack->num = c.owned;
        VO::ItemVOs::Add(stack);
        auto window = ChallengeShrineWindow::Build(Shrine(10004, c.need), [] {});
        ASSERT_TRUE(window);
        EXPECT_EQ(TextOf(window, "ContentText"), "強大な敵の気配を感じる……\n魂の欠片を捧げて戦闘を開始しますか？");
        EXPECT_EQ(TextOf(window, "BeforeNumber"), std::to_string(c.owned));
        EXPECT_EQ(TextOf(window, "AfterNumber"), c.after);
        auto decide = Part(window, "DicedeButton");
        EXPECT_EQ(decide->GetComponent<Platform::Button>()->enabled(), c.usable);
        // The shade is compared exactly, so the window has to use 0.502 itself; 128 / 255 is about
        // 0.50196 and would not match.
        const float shade = c.usable ? 1.0f : 0.502f;
        EXPECT_EQ(SceneObjectExtensions::FindDeep(decide, "Image", true)->GetComponent<Platform::Graphic>()->color,
                  glm::vec4(shade, shade, shade, 1.0f));
        // The window was never opened through WindowManager, so it is destroyed by hand and a
        // frame is run before the next case builds its own.
        Platform::Destroy(window->object());
        Step();
    }
}

TEST_F(SmallDialogsTest, AShrineWithoutAnOfferingShowsNoNumbersAndDecidesAtOnce) {
    int decided = 0;
    auto window = ChallengeShrineWindow::Build(Shrine(0, 0), [&] { ++decided; });
    ASSERT_TRUE(window);
    for (const char* name : {"ContentText", "BeforeNumber", "AfterNumber", "StampIcon"})
        EXPECT_FALSE(Part(window, name)->activeSelf()) << name;
    WindowManager::OpenWithModal(window, true);
    // Gives the opening time to finish before the tap; the second wait does the same for the
    // closing.
    Advance(0.3);
    Platform::Tap(Part(window, "DicedeButton"));
    EXPECT_EQ(decided, 1);
    Advance(0.3);
    EXPECT_TRUE(window->destroyed() || window->object()->destroyed());
}

TEST_F(SmallDialogsTest, StoppingAutoBattleAsksFirstAndNoKeepsItRunning) {
    VO::PlayerState::MyPlayer()->auto_battle_flg = true;
    auto o = Platform::SceneObject::Create("AutoBattleModal", Root());
    auto modal = o->AddComponent<AutoBattleModal>();
    modal->Show();
    modal->OnClick();
    Advance(0.3);
    // Collected afresh on each call, because a question that has been answered may still hang
    // under the manager as a destroyed child and must not be counted.
    auto asks = [] {
        std::vector<std::shared_ptr<YesNoWindow>> found;
        for (const auto& child : WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<YesNoWindow>(); w && !child->destroyed()) found.push_back(w);
        return found;
    };
    ASSERT_EQ(asks().size(), 1u);
    EXPECT_EQ(TextOf(asks()[0], "TitleText"), "確認");
    EXPECT_EQ(TextOf(asks()[0], "MainText"), "自動戦闘を終了しますか？");
    Platform::Tap(Part(asks()[0], "NoButton"));
    Advance(0.3);
    EXPECT_TRUE(VO::PlayerState::MyPlayer()->auto_battle_flg);
    EXPECT_TRUE(o->activeSelf());
    // Answering no leaves the modal active, so the same object can ask a second time.
    modal->OnClick();
    Advance(0.3);
    // The checked at() makes the test fail with an exception if the second click opened no
    // question.
    Platform::Tap(Part(asks().at(0), "YesButton"));
    Advance(0.3);
    EXPECT_FALSE(VO::PlayerState::MyPlayer()->auto_battle_flg);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(SmallDialogsTest, AnAnnotationPlaysItsStateAndGoes) {
    // The count is taken before Build because the sound belongs to building the notice, not to
    // opening it.
    const int rewards = Plays("se_reward");
    auto notice = AnnotationBase::Build("灯火が参戦！");
    ASSERT_TRUE(notice);
    EXPECT_EQ(Plays("se_reward"), rewards + 1);
    bool called = false;
    WindowManager::OpenWithAnimation(notice, AnnotationBase::ANIM_STATE, [&] { called = true; });
    // No time has passed yet, so the callback has to run within OpenWithAnimation itself.
    EXPECT_TRUE(called);
    EXPECT_EQ(TextOf(notice, "MainText"), "灯火が参戦！");
    // Nobody taps the notice: once its state has played out it has to remove itself.
    Advance(3.0);
    EXPECT_TRUE(notice->destroyed() || notice->object()->destroyed());
}

}  // namespace
