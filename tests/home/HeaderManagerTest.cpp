/*
 * Drives the home header through a menu fixture with scripted services: the AP, money and power
 * texts, AP regeneration, the raid icon and the header's buttons. Most tests change the player or
 * the recruitments directly, let frames run, and then read what the header shows. The first group
 * builds a header of its own, while the layout and tap tests use the one that the root canvas
 * already carries.
 */
#include <gtest/gtest.h>

#include "core/util/SceneObjectExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/EventSystem.h"
#include "field/ui/PlayerInfoController.h"
#include "home/HeaderManager.h"
#include "home/MenuFixture.h"
#include "home/RaidListWindow.h"
#include "home/CanvasManager.h"
#include "windows/core/WindowManager.h"

using namespace MenuTest;
using Menu::HeaderManager;
using RT = VO::MatchingVO::RECRUIT_TYPE;

namespace {

class HeaderManagerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        header = HeaderManager::Build(Root());
    }
    // The icon's look is the name of its animator's current state on layer 0, so the tests compare
    // state names instead of pictures.
    std::string IconState() {
        return header->raidIcon->GetComponent<Platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    std::shared_ptr<HeaderManager> header;
};

TEST_F(HeaderManagerTest, ApMoneyAndPowerFollowThePlayer) {
    struct Case {
        int ap;
        std::string text;
        bool red;
    };
    player()->ap = 0;
    player()->recover_ap_remain_sec = 3600;  // no regeneration during the test
    header->SetHeader();
    EXPECT_TRUE(header->object()->activeSelf());
    // Only an AP of 0 turns the text red. A value above the maximum is shown as it is, 12/10, and
    // not cut to 10.
    for (const auto& c : std::vector<Case>{{0, "0/10", true}, {1, "1/10", false}, {12, "12/10", false}}) {
        player()->ap = c.ap;
        // SetHeader isn't called again: the header picks up the new value by itself in the next
        // frame.
        Step();
        EXPECT_EQ(header->apText->text, c.text);
        EXPECT_EQ(header->apText->color, c.red ? Platform::Color(1, 0, 0, 1) : Platform::Color(1, 1, 1, 1)) << c.text;
    }
    player()->money = 1234567;
    player()->paid_power = 0;
    player()->free_power = 0;
    Step();
    EXPECT_EQ(header->moneyText->text, "1,234,567");
    EXPECT_EQ(header->powerText->text, "0");
    player()->paid_power = 1000;
    player()->free_power = 2;
    Step();
    // The figure is the sum of paid and free power: 1000 + 2 shows as 1,002.
    EXPECT_EQ(header->powerText->text, "1,002");
}

TEST_F(HeaderManagerTest, ThousandsSeparators) {
    // The groups count from the right and the sign isn't a digit, so -1234 becomes -1,234.
    for (auto [value, text] : std::vector<std::pair<long long, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {-1234, "-1,234"}})
        EXPECT_EQ(HeaderManager::Thousands(value), text);
}

TEST_F(HeaderManagerTest, ApRegeneratesOnTheFirstScheduleWhateverTheServerSaysLater) {
    player()->ap = 0;
    player()->recover_ap_remain_sec = 120;
    header->SetHeader();
    Step();
    std::vector<double> rises;
    int last = player()->ap;
    double elapsed = 0;
    // The server's later values replace the AP, never the timer's phase.
    player()->recover_ap_remain_sec = 10;
    // The first point comes after the 120 seconds read at SetHeader and the others 300 seconds
    // apart: 120, 420, 720. The next would be due at 1020, past the 800 seconds run here, so
    // exactly three rises are expected. Had the later value of 10 moved the timer, the first rise
    // would come far too early.
    while (elapsed < 800) {
        Advance(1.0);
        elapsed += 1.0;
        if (player()->ap != last) {
            rises.push_back(elapsed);
            last = player()->ap;
        }
    }
    ASSERT_EQ(rises.size(), 3u);
    // The loop looks once a second, so a rise can be noticed up to one step late; the tolerance
    // allows for that.
    EXPECT_NEAR(rises[0], 120, 1.01);
    EXPECT_NEAR(rises[1], 420, 1.01);
    EXPECT_NEAR(rises[2], 720, 1.01);
    EXPECT_EQ(header->apText->text, "3/10");
}

TEST_F(HeaderManagerTest, RegenerationAddsNothingAtOrAboveTheMaximum) {
    player()->ap = 12;
    player()->recover_ap_remain_sec = 1;
    header->SetHeader();
    // Long enough for the point due after 1 second and for the one 300 seconds later. Neither may
    // raise the AP, nor may the 12 be cut down to the maximum of 10.
    Advance(400);
    EXPECT_EQ(player()->ap, 12);
    EXPECT_EQ(header->apText->text, "12/10");
}

TEST_F(HeaderManagerTest, RaidIconPlaysOnlyWhenTheKindOfRaidChanges) {
    header->SetHeader();
    Step(2);
    auto animator = header->raidIcon->GetComponent<Platform::Animator>();
    auto guild = Recruit(1, 500, RT::guild);
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidGuild");
    // A second guild group keeps the kind: nothing is played over another state.
    animator->Play("IconRaidAll");
    Step();
    Recruit(2, 501, RT::guild);
    Step(2);
    // IconRaidAll was played by hand as a marker. Had the second guild group made the header play
    // its state again, this would read IconRaidGuild.
    EXPECT_EQ(IconState(), "IconRaidAll");
    // A recruitment open to all beside the guild ones changes the kind to both, so now the header
    // does play.
    Recruit(3, 502, RT::all);
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidBoth");
    VO::MatchingVOs::Clear();
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidNone");
    // Shown again after a hide, the icon takes up its state.
    animator->Play("IconRaidBoth");
    header->HideHeader();
    Step();
    header->ShowHeader();
    Step();
    // The kind is still none, as before the hide, yet the state is played again. Showing the
    // header must therefore not rely on the kind having changed, or the IconRaidBoth set by hand
    // would remain.
    EXPECT_EQ(IconState(), "IconRaidNone");
}

TEST_F(HeaderManagerTest, TheBuiltRaidIconHoldsEveryStateTheHeaderAsksFor) {
    header->SetHeader();
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidNone");
    // Here the header itself has to reach IconRaidAll; in the test above that state was only
    // played by hand.
    Recruit(1, 500, RT::all);
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidAll");
    VO::MatchingVOs::Clear();
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidNone");
    Recruit(2, 501, RT::guild);
    Step(2);
    EXPECT_EQ(IconState(), "IconRaidGuild");
}

TEST_F(HeaderManagerTest, RaidIconLoadsTheRecruitmentsAndOpensTheListOnlyOnSuccess) {
    header->SetHeader();
    Step();
    Recruit(1, 500, RT::all);
    matching->loadSucceeds = false;
    Platform::Tap(header->raidIcon);
    Step();
    // The tap did ask for the recruitments and played its sound, so the missing window is due to
    // the failed load and not to a lost tap.
    EXPECT_EQ(matching->loads, 1);
    EXPECT_EQ(Plays("se_decide"), 1);
    EXPECT_FALSE(Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::IsOpenAnyWindow());

    matching->loadSucceeds = true;
    Platform::Tap(header->raidIcon);
    // Gives the window time to finish opening, since the last check wants the mode Opened.
    Advance(0.3);
    auto windows = Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::instance()->object()
                       ->GetComponentsInChildren<Menu::RaidListWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->listItems().size(), 1u);
    EXPECT_EQ(windows[0]->mode, Quillmere::Voranth2::Scenes::Shared::Window::WindowBase::Mode::Opened);
}

TEST_F(HeaderManagerTest, ApButtonOpensTheRecoveryWindowAndGoTownAsks) {
    header->SetHeader();
    Step();
    Platform::Tap(header->apButton->object());
    EXPECT_TRUE(header->ApRecoveryWindow->activeSelf());
    EXPECT_EQ(Plays("se_decide"), 1);
    // The refill covers the screen until it is cancelled.
    EXPECT_NE(Platform::Tap(header->GoTownIcon), Platform::PointerResult::Delivered);
    EXPECT_EQ(field->townQuestions, 0);
    Platform::Tap(SceneObjectExtensions::FindDeep(header->ApRecoveryWindow, "ApRecoveryCancelButton", true));
    EXPECT_FALSE(header->ApRecoveryWindow->activeSelf());
    Platform::Tap(header->GoTownIcon);
    EXPECT_EQ(field->townQuestions, 1);
    // Still the one sound from the AP button: neither the cancel button nor the town icon adds
    // another.
    EXPECT_EQ(Plays("se_decide"), 1);
}

}  // namespace

namespace {

class HeaderLayoutTest : public MenuFixture {};

TEST_F(HeaderLayoutTest, TheRootCanvasCarriesOneHiddenHeaderFromTheStart) {
    auto header = HeaderManager::Instance();
    ASSERT_TRUE(header);
    // The header exists from the start but stays inactive until SetHeader shows it.
    EXPECT_FALSE(header->object()->activeSelf());
    EXPECT_EQ(header->object()->parent()->name(), "MainCanvas");
    EXPECT_EQ(Quillmere::Voranth2::Scenes::CanvasManager::Instance()->headerManager(), header);
    player()->ap = 4;
    player()->recover_ap_remain_sec = 3600;
    header->SetHeader();
    Step();
    EXPECT_EQ(header->apText->text, "4/10");
}

}  // namespace

namespace {

class HeaderTapsTest : public MenuFixture {};

// The player info's picture, texts and bar have no place of their own in the header, so they
// lie over the middle of the screen: shown, they must not take the taps meant for what is there.
TEST_F(HeaderTapsTest, ThePlayerInfoTakesNoTapsAtTheScreenCentre) {
    auto header = HeaderManager::Instance();
    ASSERT_TRUE(header);
    player()->recover_ap_remain_sec = 3600;
    header->SetHeader();
    Step();
    ASSERT_TRUE(header->object()->activeInHierarchy());
    const auto centre = Platform::EventSystem::ScreenPositionOf(*header->object()->parent());
    // A hit can be a deep child such as a text or a picture, so the walk goes up through the
    // parents; meeting the header on the way means the hit belongs to it.
    for (const auto& hit : Platform::EventSystem::Current().RaycastAll(centre))
        for (auto o = hit; o; o = o->parent())
            EXPECT_NE(o, header->object()) << hit->name() << " of the header takes taps at the centre";
    // The profile button stays tappable.
    auto info = header->playerInfo->GetComponent<Quillmere::Voranth2::Scenes::Field::PlayerInfoController>();
    ASSERT_TRUE(info && info->MyProfileButton);
    // Guards the other side: turning off taps for the whole player info would pass the loop above
    // but fail here.
    EXPECT_EQ(Platform::EventSystem::Current().RaycastAt(
                  Platform::EventSystem::ScreenPositionOf(*info->MyProfileButton->object())),
              info->MyProfileButton->object());
}

}  // namespace
