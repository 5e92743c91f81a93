/*
 * Drives the quest result panel from Initialize through taps and advanced time to the close
 * callback, checking what is shown at each stage. A tap on the panel leads to the rank-up popup if
 * one was made, then to a confirm window if areas or quests were released, and only then to the
 * callback. The tests share one fixture that builds the panel, and its helpers make results and
 * find popups and windows. The player is global state that Initialize changes, so tests that open
 * the panel repeatedly put the rank back first.
 */
#include "field/ui/QuestResultUIManager.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterTestData.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/http/ServerConfig.h"
#include "scenes/CanvasLayers.h"
#include "net/proxies/QuestProxy.h"
#include "platform/ui/Canvas.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ItemIconPictures.h"

using namespace Quillmere::Voranth2;
namespace json = boost::json;
using Scenes::Field::QuestResultUIManager;
using Scenes::Shared::Window::ConfirmWindow;
using Scenes::Shared::Window::WindowManager;
using Scenes::Units::RankUpManager;

namespace {

// The panel in its default layout on a canvas, over the sample masters, with the player at
// rank 5 and the favourite 1010, whose voice "vo_pc_1010" has its clear line.
class QuestResultUIManagerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The old catalog goes before the new one is built; the assignment alone would construct
        // the new catalog while the old one still existed.
        catalog.reset();
        catalog = std::make_unique<SoundTest::SoundTemplateCatalog>(std::vector<SoundTest::SoundTemplateCatalog::Entry>{
            {SoundTest::SoundTemplateCatalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("Voice", "vo_pc_1010/vo_pc_1010_complete"),
             "Voice vo_pc_1010_complete 2880000 1"},
        });
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        // Every clip gets its own object under Root(). An ASSERT failing here leaves SetUp early,
        // before canvas and panel are set.
        for (const char* field : {"se_questcomplete", "se_tap", "se_rankup"}) {
            auto data = Platform::SceneObject::Create(field, Root())
                            ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
            data->setPolyphony(16);
            ASSERT_TRUE(se->Assign(field, data));
        }
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        auto me = VO::PlayerState::MyPlayer();
        me->rank = 5;
        me->rank_exp = 900;
        me->favorite_unit_code = 1010;
        canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>()->sortingOrder = -10;  // below the window layer
        panel = QuestResultUIManager::Build(canvas);
    }
    // canvas is null when SetUp stopped early, and a test may already have destroyed it, so both
    // are checked. Canvas and server go before the base fixture is torn down.
    void TearDown() override {
        if (canvas && !canvas->destroyed()) Platform::DestroyImmediate(canvas);
        server.reset();
        ShellFixture::TearDown();
    }

    // A result with these reward rows (item code, count), opened areas and quests.
    static std::shared_ptr<VO::QuestAchieveVO> Result(std::vector<std::pair<int, int>> rewards, int afterRank,
                                                      std::vector<std::string> areas = {},
                                                      std::vector<std::pair<std::string, std::string>> titles = {}) {
        // Rows take the shape of a reply's "results" list. An empty rewards list still yields a
        // "results" key with an empty array, which is the "no rewards" case.
        json::array rows;
        for (auto [code, num] : rewards) rows.push_back({{"item_code", code}, {"num", num}, {"result", json::object{}}});
        auto vo = std::make_shared<VO::QuestAchieveVO>();
        vo->itemResourceVO = VO::ItemResourceVO::Create(json::object{{"results", rows}});
        vo->after_rank = afterRank;
        vo->after_rank_exp = 7;
        // Any name other than "A" becomes area 2, so a third name needs a change here.
        for (const auto& name : areas) {
            // A is area 1 "はじまりの森", B area 2 "霧の谷".
            vo->newAreaVOs.push_back(VO::AreaVO::CreateAndUpdate(json::object{{"area_code", name == "A" ? 1 : 2}}, nullptr));
        }
        vo->titles = std::move(titles);
        return vo;
    }
    // Looks at direct children only and includes inactive ones, so a popup still waiting to be
    // shown is counted. The template is skipped because it is not a popup of its own.
    std::vector<std::shared_ptr<RankUpManager>> Popups() const {
        std::vector<std::shared_ptr<RankUpManager>> found;
        for (const auto& child : panel->object()->children())
            if (auto p = child->GetComponent<RankUpManager>(); p && !child->destroyed() && child != panel->playerRankUpTemplate)
                found.push_back(p);
        return found;
    }
    // Gives the first live confirm window, or null when none is open. Two open at once would not
    // be noticed.
    static std::shared_ptr<ConfirmWindow> Window() {
        for (const auto& child : WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<ConfirmWindow>(); w && !child->destroyed()) return w;
        return nullptr;
    }
    // Dereferences the window and the found text without a check, so callers assert the window
    // first and the name must exist in it.
    static std::string TextOf(const std::shared_ptr<ConfirmWindow>& w, const char* name) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(w->object(), name, true)->text;
    }
    void TapPanel() { Platform::Tap(panel->closeTapArea->object()); }
    // An empty string means either that there is no voice player or that the player reports no
    // voice name.
    static std::string VoiceNow() {
        auto voice = Quillmere::Core::Sound::SoundManager::Instance()->voicePlayer();
        return voice ? voice->playingVoiceName() : std::string();
    }

    std::shared_ptr<Platform::SceneObject> canvas;
    std::shared_ptr<QuestResultUIManager> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(QuestResultUIManagerTest, AClearOverTheStandInRaisesTheRankShowsThePopupThenTheReleasedContent) {
    server = std::make_unique<VoranthTest::TestServer>();
    ServerConfig::Instance().apiUrl = server->HttpUrl("");
    // Rewards are pairs of item code and count, so [10001, 2] becomes the "団子x2" expected below.
    // Rank 6 is above the fixture's 5, which calls for the popup, and quest 3 and area 4 supply
    // the two names in the window text.
    server->Control("POST", "game", R"({"achieve": {"after_rank": 6, "after_rank_exp": 12, "rewards": [[10001, 2], [1, 50]],
        "new_quests": [{"id": 3, "quest_code": 3}], "new_areas": [{"area_code": 4}]}})");
    std::shared_ptr<VO::QuestAchieveVO> achieved;
    // The reply arrives later, through the callback, so the loop is pumped until achieved is set;
    // Initialize needs the finished result.
    Proxy::QuestProxy().Achieve(1).Then([&](const std::shared_ptr<VO::QuestAchieveVO>& vo) { achieved = vo; });
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return achieved != nullptr; }));
    // The connection overlay goes as the reply is read.
    ASSERT_TRUE(VoranthTest::PumpUntil([] {
        auto layers = Scenes::CanvasLayers::Instance();
        auto modal = layers ? layers->httpConnectionModal() : nullptr;
        return !modal || !modal->object() || !modal->object()->activeInHierarchy();
    }));

    int closed = 0;
    panel->Initialize(achieved, [&] { ++closed; });
    // The clear sound is counted before any frame runs, so Initialize itself has to start it. The
    // voice is looked at only after three frames.
    EXPECT_EQ(Plays("se_questcomplete"), 1);
    Step(3);
    EXPECT_EQ(VoiceNow(), "vo_pc_1010_complete");
    EXPECT_TRUE(panel->questResultRoot->activeInHierarchy());
    EXPECT_EQ(panel->itemName->text, "団子x2") << "the first reward, with an ASCII x";
    EXPECT_TRUE(panel->rewardGetText->object()->activeSelf());
    auto icon = panel->itemIcon->GetComponent<Scenes::Shared::ItemIconManager>();
    ASSERT_TRUE(icon->masterVO());
    EXPECT_EQ(icon->masterVO()->code, 10001);
    // The icon's own name and count labels stay off; the panel's itemName carries both.
    EXPECT_FALSE(icon->itemName->object()->activeSelf());
    EXPECT_FALSE(icon->itemNum->object()->activeSelf());
    // The rank is the new one while the panel shows; the popup waits hidden.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->rank, 6);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->rank_exp, 12);
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_FALSE(popups[0]->object()->activeSelf());

    ASSERT_EQ(Platform::Tap(panel->closeTapArea->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(Plays("se_tap"), 1);
    EXPECT_TRUE(popups[0]->object()->activeSelf());
    // The player's rank is already 6 by now, so the popup must hold the old rank from before the
    // update instead of reading it when shown.
    EXPECT_EQ(popups[0]->beforeRank->text + ">" + popups[0]->afterRank->text, "5>6");
    Advance(1.2);
    EXPECT_FALSE(Window()) << "the released content waits for the popup";
    Platform::Tap(SceneObjectExtensions::FindDeep(popups[0]->object(), "TapArea", true));
    // The two waits bracket the popup's closing time: no window 1.9 seconds after the tap, but one
    // after 2.1 seconds and a further frame.
    Advance(1.9);
    EXPECT_FALSE(Window());
    Advance(0.2);
    Step();
    // The shared pointer in popups keeps the component readable after its object is destroyed.
    EXPECT_TRUE(popups[0]->destroyed());
    EXPECT_FALSE(panel->rankUpManager());
    auto window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window, "TitleText"), "確認");
    EXPECT_EQ(TextOf(window, "MainText"), "以下のエリアが解放されました。\n灯の町\n\n以下のクエストが解放されました。\n鬼の角集め\n");
    // The panel is already hidden while the window is up, yet the callback has not run: it waits
    // for the window to close.
    EXPECT_FALSE(panel->questResultRoot->activeSelf());
    EXPECT_EQ(closed, 0);
    Advance(0.3);
    Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), "CloseButton", true));
    Advance(0.5);
    EXPECT_EQ(closed, 1);
}

// The popup needs both a non-empty reward list and a rank above the current 5. Without rewards
// even rank 6 is ignored, and the player stays at 5.
TEST_F(QuestResultUIManagerTest, OnlyAClearWithRewardsAndAHigherRankGetsThePopup) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> rewards;
        int afterRank;
        bool popup;
        int rankAfter;
    } cases[] = {
        {"rewards, rank 6", {{10001, 1}}, 6, true, 6},
        {"rewards, no rank in the reply", {{10001, 1}}, 0, false, 5},
        {"rewards, the same rank", {{10001, 1}}, 5, false, 5},
        {"no rewards, rank 6", {}, 6, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the player at 6; without this reset the later cases would not
        // start from rank 5.
        VO::PlayerState::MyPlayer()->rank = 5;
        int closed = 0;
        panel->Initialize(Result(c.rewards, c.afterRank), [&] { ++closed; });
        EXPECT_EQ(static_cast<bool>(panel->rankUpManager()), c.popup);
        EXPECT_EQ(VO::PlayerState::MyPlayer()->rank, c.rankAfter);
        // The same panel serves all four cases, so the last one also proves that reward widgets
        // shown earlier are hidden again.
        EXPECT_EQ(panel->itemIcon->activeSelf(), !c.rewards.empty());
        EXPECT_EQ(panel->rewardGetText->object()->activeSelf(), !c.rewards.empty());
        EXPECT_EQ(panel->itemName->object()->activeSelf(), !c.rewards.empty());
        TapPanel();
        // With a popup the first tap only reveals it, so the callback count is still 0 and the
        // popup must be tapped and waited out.
        if (c.popup) {
            EXPECT_EQ(closed, 0);
            Advance(1.2);
            Platform::Tap(SceneObjectExtensions::FindDeep(panel->rankUpManager()->object(), "TapArea", true));
            Advance(2.1);
            Step();
        }
        // Nothing released: no window, the panel closes at once.
        EXPECT_FALSE(Window());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(panel->questResultRoot->activeSelf());
        EXPECT_TRUE(Popups().empty());
    }
}

// The blank line between the blocks is written even when one is missing: quests alone start with a
// line break, areas alone end with an extra one. The two halves of a title are joined with nothing
// between, so "T" and "S" give "TS".
TEST_F(QuestResultUIManagerTest, TheReleasedTextListsAreasThenQuestsWithLineBreaksInTitlesAsSpaces) {
    struct Case {
        std::vector<std::string> areas;
        std::vector<std::pair<std::string, std::string>> titles;
        std::string text;
    } cases[] = {
        {{"A", "B"}, {{"T", "S"}}, "以下のエリアが解放されました。\nはじまりの森\n霧の谷\n\n以下のクエストが解放されました。\nTS\n"},
        {{}, {{"山の\n奥", "第\n二話"}}, "\n以下のクエストが解放されました。\n山の 奥第 二話\n"},
        {{"B"}, {}, "以下のエリアが解放されました。\n霧の谷\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int closed = 0;
        // Rank 0 keeps the popup away, so the window opens directly on the tap.
        panel->Initialize(Result({{10001, 1}}, 0, c.areas, c.titles), [&] { ++closed; });
        TapPanel();
        auto window = Window();
        ASSERT_TRUE(window);
        EXPECT_EQ(TextOf(window, "TitleText"), "確認");
        EXPECT_EQ(TextOf(window, "MainText"), c.text);
        EXPECT_EQ(closed, 0);
        Advance(0.3);
        Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), "CloseButton", true));
        Advance(0.5);
        EXPECT_EQ(closed, 1);
        // A window left open would be the one Window() finds in the next case.
        EXPECT_FALSE(Window());
    }
}

TEST_F(QuestResultUIManagerTest, AFavouriteWithoutAVoicePlaysTheClearSoundAlone) {
    // Initialize has to cope with a favourite that has no master row, and here also with a null
    // callback.
    VO::PlayerState::MyPlayer()->favorite_unit_code = 424242;  // no such unit row
    panel->Initialize(Result({{10001, 1}}, 0), nullptr);
    Step(3);
    EXPECT_EQ(Plays("se_questcomplete"), 1);
    EXPECT_EQ(VoiceNow(), "");
}

TEST_F(QuestResultUIManagerTest, APopupLeftFromAnEarlierClearGoesWhenTheNextOpens) {
    panel->Initialize(Result({{10001, 1}}, 6), nullptr);
    ASSERT_EQ(Popups().size(), 1u);
    VO::PlayerState::MyPlayer()->rank = 5;
    // This result makes no popup, so anything still found must come from the first call. One frame
    // passes before the count.
    panel->Initialize(Result({{10001, 1}}, 0), nullptr);
    Step();
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(panel->rankUpManager());
}

TEST_F(QuestResultUIManagerTest, TheRewardIconHasTheBaseOfItsRarityAndTheFrame) {
    panel->Initialize(Result({{10001, 2}}, 0), [] {});
    // The check runs on the panel's itemIcon object, the one that carries the ItemIconManager.
    EXPECT_TRUE(VoranthTest::HasItemIconPictures(panel->itemIcon));
}

}  // namespace
