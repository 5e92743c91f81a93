/*
 * Checks that the player panel copies rank, name and experience from the shared player VO into its
 * texts and bar, and that its button opens the profile. The fixture loads three ranks, sets the
 * player and wires the panel while its root is off, then switches it on and runs one frame. Later
 * tests change the player in place and step the loop. The last one goes through the header, which
 * builds its own panel and profile over the same player.
 */
#include "field/ui/PlayerInfoController.h"

#include <gtest/gtest.h>

#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerTest.h"
#include "platform/loop/Loop.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/ui/CharacterSelectController.h"
#include "platform/ui/EventSystem.h"

namespace {

using Quillmere::Voranth2::Scenes::Field::PlayerInfoController;
using Quillmere::Voranth2::VO::PlayerState;
using Platform::SceneObject;

class PlayerInfoControllerTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Rank 3 has a next_exp of 0, which marks the end of the table and gives the tests a
        // divisor of zero to deal with.
        LoadMasters({{"player_rank_masters",
                      R"([{"rank": 1, "max_ap": 20, "max_cost": 30, "next_exp": 100},
                          {"rank": 2, "max_ap": 22, "max_cost": 32, "next_exp": 250},
                          {"rank": 3, "max_ap": 24, "max_cost": 34, "next_exp": 0}])"}});
        player = PlayerState::MyPlayer();
        player->rank = 1;
        player->name = "Aki";
        player->rank_exp = 40;
        auto root = SceneObject::Create("PlayerInfo");
        // The root stays off while the fields are still null, so the panel does not start working
        // on missing texts. Switching it on comes after the last field is wired.
        root->SetActive(false);
        panel = root->AddComponent<PlayerInfoController>();
        panel->PlayerRank = SceneObject::Create("Rank", root)->AddComponent<Platform::Text>();
        panel->PlayerName = SceneObject::Create("Name", root)->AddComponent<Platform::Text>();
        panel->PlayerExpText = SceneObject::Create("Exp", root)->AddComponent<Platform::Text>();
        panel->PlayerExpBar = SceneObject::Create("Bar", root)->AddComponent<Platform::Image>();
        panel->MyProfileButton = SceneObject::Create("Profile", root)->AddComponent<Platform::Button>();
        panel->MyProfileTop = SceneObject::Create("MyProfileTop");
        panel->MyProfileTop->SetActive(false);
        root->SetActive(true);
        Step();
    }
    void TearDown() override {
        panel.reset();
        PlayerTest::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

    std::shared_ptr<Quillmere::Voranth2::VO::MyPlayerVO> player;
    std::shared_ptr<PlayerInfoController> panel;
};

TEST_F(PlayerInfoControllerTest, ShowsThePlayerAndFollowsEachChangeOnTheNextFrame) {
    EXPECT_EQ(panel->PlayerRank->text, "1");
    EXPECT_EQ(panel->PlayerName->text, "Aki");
    EXPECT_EQ(panel->PlayerExpText->text, "40/100");
    // 40 of the 100 that rank 1 asks for fills 0.4 of the bar, and being short of 100 keeps the
    // rank-up flag off.
    EXPECT_FLOAT_EQ(panel->PlayerExpBar->fillAmount(), 0.4f);
    EXPECT_FALSE(panel->can_rankup_flg());

    struct Case {
        int rank, exp;
        std::string rankText, expText;
        float fill;
    } cases[] = {
        {1, 75, "1", "75/100", 0.75f},
        {2, 125, "2", "125/250", 0.5f},
        {3, 10, "3", "10/0", 1.0f},  // no next rank: a full bar
    };
    for (const auto& c : cases) {
        player->rank = c.rank;
        player->rank_exp = c.exp;
        // Nothing tells the panel about the change; one frame has to be enough for it to notice
        // both the rank and the experience.
        Step();
        EXPECT_EQ(panel->PlayerRank->text, c.rankText);
        EXPECT_EQ(panel->PlayerExpText->text, c.expText);
        EXPECT_FLOAT_EQ(panel->PlayerExpBar->fillAmount(), c.fill);
    }
    // These read what the last case left behind, rank 3 with 10 experience against 0 needed, so a
    // new case added at the end of the table would change them.
    EXPECT_TRUE(panel->can_rankup_flg());
    EXPECT_EQ(panel->after_rank_exp(), 10);
}

TEST_F(PlayerInfoControllerTest, TheProfileButtonOpensTheOwnProfile) {
    panel->MyProfileButton->onClick.Invoke();
    EXPECT_TRUE(panel->MyProfileTop->activeSelf());
}

}  // namespace

#include "home/HeaderManager.h"

namespace {

TEST_F(PlayerInfoControllerTest, TheHeaderCarriesThePanelAndOpensTheProfileThroughIt) {
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Build(SceneObject::Create("Canvas"));
    header->object()->SetActive(true);
    Step();
    auto info = header->playerInfo->GetComponent<PlayerInfoController>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->PlayerExpText->text, "40/100");
    player->name = "Mio";
    // The header writes the new name at once: no frame runs between this call and the check.
    header->UpdatePlayerHeader();
    EXPECT_EQ(info->PlayerName->text, "Mio");
    EXPECT_FALSE(info->MyProfileTop->activeSelf());
    header->ShowMyProfile();
    EXPECT_TRUE(info->MyProfileTop->activeSelf());
    // The profile the header built opens the favourite choice on the owned units.
    auto profile = info->_MyProfileController;
    ASSERT_TRUE(profile);
    Step();
    Platform::Tap(profile->UnitChoiceButton->object());
    ASSERT_TRUE(profile->UnitChoiceTop);
    EXPECT_TRUE(profile->UnitChoiceTop->activeInHierarchy());
    ASSERT_TRUE(profile->_CharacterSelectController);
    Step();
    // The background of the choice acts as its way out. The button sits inside UnitChoiceTop, so
    // it is searched from there and not from the profile.
    SceneObjectExtensions::FindDeep<Platform::Button>(profile->UnitChoiceTop, "UnitChoiceBackGround", true)->onClick.Invoke();
    EXPECT_FALSE(profile->UnitChoiceTop->activeSelf());
}

}  // namespace
