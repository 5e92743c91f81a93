/*
 * Checks the catalog screen: its unit and enemy grids, reward rows, detail pages, tabs, badges and
 * server requests. The base fixture keeps the master tables as JSON; a test edits them with Units
 * or Enemies, applies them with Load, adds owned units, entries and received rewards, and then
 * opens a tab with Open, which sends nothing. The server fixture instead calls Initialize on the
 * screen and waits for the reply, and the failure fixture makes one request fail before trying it
 * again. Selections, player data, the random generator and the actor factory are global, so the
 * fixture resets them around a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetTestCatalog.h"
#include "core/util/RandomGenerator.h"
#include "core/util/SceneObjectExtensions.h"
#include "game/GameEnvironment.h"
#include "model/field/WorldMapVO.h"
#include "model/master/WorldMapMasterRows.h"
#include "model/player/CatalogVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitTestData.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/http/ServerConfig.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogRewards.h"
#include "units/CatalogSceneController.h"
#include "units/EnemyCatalogController.h"
#include "units/EnemyCatalogDetailController.h"
#include "units/UnitCatalogController.h"
#include "units/UnitCatalogDetailController.h"
#include "units/UnitMenuModelLoader.h"
#include "units/UnitModelStage.h"
#include "windows/core/WindowServices.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
namespace Catalog = Quillmere::Voranth2::Scenes::Catalog;
using Catalog::CatalogRewards;
using Catalog::CatalogSceneController;
using Catalog::LIST_STATUS;
using Platform::SceneObject;

// Takes the place of the game's hub. CloseCatalog is counted, since leaving the screen has to go
// through it; the other calls do nothing, so no home scene is needed.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    int catalogCloses = 0;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void CloseCatalog() override { ++catalogCloses; }
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

// A generator that gives the numbers it was told, in turn.
struct ScriptedRandom : Quillmere::Core::Util::RandomGenerator {
    std::vector<int64_t> picks;
    size_t next = 0;
    // Ignores the upper bound and does not clamp, so a test must script picks that fit the
    // caller's range. Once the picks run out it gives the lower bound: with picks {1}, the first
    // call returns 1 and later ones return `min`.
    int64_t Range(int64_t min, int64_t) override { return next < picks.size() ? picks[next++] : min; }
    float Value() override { return 0.0f; }
};

class CatalogTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        CatalogSceneController::ResetStatics();
        // The actor never comes, so selecting an owned unit does not depend on a model being
        // loaded.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
            return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
        };
        masters = VoranthTest::SampleMasters();
        // Copied aside because Enemies replaces the whole enemy table. It clones this row to keep
        // the fields it does not set itself, and can do so several times in one test.
        enemyTemplate = masters["enemy_unit_masters"].as_array().at(0).as_object();
        home = std::make_shared<RecordingHome>();
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        // Tests install seeded or scripted generators globally, and one left behind would decide
        // the draws of later tests.
        Quillmere::Core::Util::RandomGenerator::Reset();
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        CatalogSceneController::ResetStatics();
        VO::ResetPlayerState();
        ShellFixture::TearDown();
    }
    // `count` units 1.. in the catalog; each with a reward at grades 0 and 2.
    void Units(int count) {
        // Replaces three master tables outright, dropping the sample's units. Unit code, catalog
        // code and number are the same value here, so unit c sits at index c - 1 of the grid.
        // Nothing takes effect until Load.
        json::array units, rows, rewards;
        for (int c = 1; c <= count; ++c) {
            auto unit = VoranthTest::UnitMaster(c, 1, VoranthTest::Stats());
            unit["voice_asset_name"] = "vo_" + std::to_string(c);
            units.push_back(unit);
            rows.push_back(json::object{{"code", c}, {"unit_code", c}, {"number", c}});
            // Reward codes are 10 * c + g, which cannot collide because g stays below 10: unit 1
            // has rewards 10 and 12, unit 3 has 30 and 32. Tests use these codes with
            // UnitReceived.
            for (int g : {0, 2})
                rewards.push_back(json::object{{"code", 10 * c + g}, {"unit_catalog_code", c}, {"enhancement_grade", g},
                                               {"item_code", 2}, {"item_num", 5}});
        }
        masters["unit_masters"] = units;
        masters["unit_catalog_masters"] = rows;
        masters["unit_catalog_reward_masters"] = rewards;
    }
    // `count` enemies 501.. with rewards at 10, 50 and 100 defeats.
    void Enemies(int count, const std::vector<std::string>& areas = {}) {
        // Like Units, this replaces its tables outright and needs a Load afterwards. Catalog code
        // and enemy code are equal, and the enemy at index i has code 501 + i.
        json::array units, rows, rewards;
        for (int i = 0; i < count; ++i) {
            const int code = 501 + i;
            auto enemy = enemyTemplate;
            enemy["code"] = code;
            enemy["enemy_catalog_code"] = code;
            enemy["name"] = "enemy" + std::to_string(code);
            // Odd indexes are bosses, so 502 and 504 are while 501 and 503 are not. The test of
            // the boss page relies on this.
            enemy["boss_flg"] = i % 2 == 1;
            units.push_back(enemy);
            // `areas` may be shorter than `count`; enemies beyond its end get an empty area
            // string.
            rows.push_back(json::object{{"code", code}, {"number", i + 1},
                                        {"enount_area_names", i < static_cast<int>(areas.size()) ? areas[static_cast<size_t>(i)] : ""}});
            // Numbers the three rewards of one enemy. Codes are 1000 * (i + 1) + k, so enemy 501
            // has 1000, 1001 and 1002 for 10, 50 and 100 defeats, and enemy 502 has 2000 to 2002.
            int k = 0;
            for (int d : {10, 50, 100})
                rewards.push_back(json::object{{"code", 1000 * (i + 1) + k++}, {"enemy_catalog_code", code},
                                               {"defeat_count", d}, {"item_code", 2}, {"item_num", 1}});
        }
        masters["enemy_unit_masters"] = units;
        masters["enemy_catalog_masters"] = rows;
        masters["enemy_catalog_reward_masters"] = rewards;
    }
    // Edits to `masters` are made before this call, and tests that change the tables again call it
    // again.
    void Load() { VO::MasterVO::Instance()->BuildMasters(masters); }
    // Gives the player the unit itself. That is separate from its catalog entry: ownership brings
    // the detail button, while the entry's grade decides which rewards can be received, so some
    // tests set up just one of the two.
    static std::shared_ptr<VO::UnitVO> Own(int id, int code) {
        return VO::UnitVOs::CreateAndUpdate(json::object{{"id", id}, {"unit_code", code}, {"level", 1}, {"grade", 1},
                                                         {"unit_grade_code", 1}, {"enhancement_level", 0},
                                                         {"unit_enhancement_code", 1}});
    }
    static void UnitEntry(int code, int grade) {
        auto e = std::make_shared<VO::UnitCatalogVO>();
        e->unit_catalog_code = code;
        e->enhancement_grade = grade;
        VO::UnitCatalogVOs::Add(e);
    }
    // `defeats` is the total number of kills. An enemy without such an entry counts as not met and
    // is shown masked.
    static void EnemyEntry(int code, int defeats) {
        auto e = std::make_shared<VO::EnemyCatalogVO>();
        e->enemy_catalog_code = code;
        e->defeat_count = defeats;
        VO::EnemyCatalogVOs::Add(e);
    }
    // Takes the code of the reward and not of the unit: 10 is the grade-0 reward of unit 1 as
    // built by Units.
    static void UnitReceived(int code) {
        auto r = std::make_shared<VO::UnitCatalogRewardVO>();
        r->unit_catalog_reward_code = code;
        VO::UnitCatalogRewardVOs::Add(r);
    }
    static void EnemyReceived(int code) {
        auto r = std::make_shared<VO::EnemyCatalogRewardVO>();
        r->enemy_catalog_reward_code = code;
        VO::EnemyCatalogRewardVOs::Add(r);
    }
    // Adds one world map holding the given areas in order. Each area gets a master row made by
    // hand, so the area names do not depend on the loaded master tables.
    static void Areas(const std::vector<std::pair<int, std::string>>& areas) {
        auto map = std::make_shared<VO::WorldMapVO>();
        map->id = 1;
        for (const auto& [code, name] : areas) {
            auto a = std::make_shared<VO::AreaVO>();
            a->area_code = code;
            a->master = std::make_shared<VO::AreaMasterVO>();
            a->master->code = code;
            a->master->name = name;
            map->areas.push_back(a);
        }
        VO::WorldMapVOs::Add(map);
    }
    // The screen as the catalog's reply leaves it, on `status`.
    std::shared_ptr<CatalogSceneController> Open(LIST_STATUS status = LIST_STATUS::UNIT) {
        // Builds a new screen on the shared canvas without calling Initialize, so no request is
        // sent and the lists come from what the test has set up. Pointers into an earlier screen
        // have to be fetched again after a second call.
        auto screen = CatalogSceneController::Build(canvas);
        screen->object()->SetActive(true);
        screen->OnClickTabButton(status);
        // All tabs go off first and the chosen one on afterwards; the other way round the chosen
        // tab would be cleared as well.
        screen->_selectingTab->allTabOff();
        screen->_selectingTab->SetTabON(status);
        Step();
        return screen;
    }
    // Drops the result of the tap, so tests see whether it arrived from what changed on the
    // screen. Where delivery itself matters, Platform::Tap is called directly.
    static void Tap(const std::shared_ptr<Platform::Button>& b) { Platform::Tap(b->object()); }
    // Asks about the whole chain of parents, so an object that is active under a hidden page
    // counts as not shown. So does a null pointer.
    static bool Shown(const std::shared_ptr<SceneObject>& o) { return o && o->activeInHierarchy(); }
    template <class C>
    static bool Shown(const std::shared_ptr<C>& c) { return c && Shown(c->object()); }

    json::object masters;
    json::object enemyTemplate;
    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
};

TEST_F(CatalogTest, ReceivableCountsShowUpTo99AndAnEntryAtTheThresholdHasReachedIt) {
    masters["unit_catalog_masters"] = json::array{json::object{{"code", 7}, {"unit_code", 7}, {"number", 1}}};
    json::array rewards;
    // One hundred rewards on a single unit put the count just past 99, and receiving one of them
    // then brings it back to exactly 99.
    for (int i = 0; i < 100; ++i)
        rewards.push_back(json::object{{"code", 1 + i}, {"unit_catalog_code", 7}, {"enhancement_grade", 3},
                                       {"item_code", 2}, {"item_num", 1}});
    masters["unit_catalog_reward_masters"] = rewards;
    Load();
    EXPECT_FALSE(CatalogRewards::AnyUnit());
    EXPECT_EQ(CatalogRewards::CountText(CatalogRewards::CountUnit()), "0");
    UnitEntry(7, 2);  // below every threshold
    EXPECT_FALSE(CatalogRewards::AnyUnit());
    // Changes the stored entry in place. The next count already sees it, so the helpers must work
    // from the current entries and not from a remembered result.
    VO::UnitCatalogVOs::List().front()->enhancement_grade = 3;  // at it
    EXPECT_TRUE(CatalogRewards::AnyUnit());
    EXPECT_EQ(CatalogRewards::CountText(CatalogRewards::CountUnit()), "99+");
    UnitReceived(1);
    EXPECT_EQ(CatalogRewards::CountText(CatalogRewards::CountUnit()), "99");
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{1, "1"}, {99, "99"}, {100, "99+"}, {250, "99+"}})
        EXPECT_EQ(CatalogRewards::CountText(count), text) << count;
}

TEST_F(CatalogTest, RewardRowsShowTheirConditionAndOnlyAReceivableRowsBoxTakesATap) {
    Units(3);
    Enemies(1);
    Load();
    UnitEntry(1, 2);
    UnitReceived(10);
    // 60 defeats lie between two thresholds: the rewards at 10 and 50 can be received and the one
    // at 100 stays locked.
    EnemyEntry(501, 60);
    auto screen = Open();
    struct Case {
        std::string text;
        bool received, locked;
    };
    // Fetches the list manager on each call, because the rows change with the selected unit and
    // the tab. The ASSERTs leave the lambda only, so later checks still run.
    auto check = [&](const std::vector<Case>& cases) {
        auto list = Catalog::CatalogRewardListManager::Instance();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->cells().size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto& cell = *list->cells()[i];
            const auto& c = cases[i];
            SCOPED_TRACE(c.text);
            EXPECT_EQ(cell.Messages->text, c.text);
            // Tells enemy rows from unit rows by the first character of their text. Enemies gives
            // 1 item per reward and Units gives 5, hence the two amounts.
            EXPECT_EQ(cell.ItemCount->text, c.text.find("計") == 0 ? "×1" : "×5");
            EXPECT_EQ(Shown(cell.IconAchievementIcon), c.received);
            // A row is in one of three states: received, locked or receivable. The box takes a tap
            // and shines in the last state alone.
            EXPECT_EQ(cell.treasureBoxIconButton->interactable, !c.received && !c.locked);
            EXPECT_EQ(cell.treasureBoxIcon->IconTreasureLight->activeSelf(), !c.received && !c.locked);
            EXPECT_EQ(cell.treasureBoxIcon->IconTreasureEmpty->GetComponent<Platform::Graphic>()->enabled(), c.received);
            // Both texts must have the off colour, so a row with just one of them greyed does not
            // count as grey.
            const bool grey = cell.Messages->color == cell.OFFTextColor && cell.ItemCount->color == cell.OFFTextColor;
            EXPECT_EQ(grey, c.received || c.locked);
        }
    };
    // Unit 1 at grade 2: the grade-0 reward received, the grade-2 one reachable.
    check({{"銅ランク到達", true, false}, {"金ランク到達", false, false}});
    // A unit without an entry: every row locked.
    screen->_unitCatalogController->onClickUnitCatalogIcon(1);
    // Index 1 is unit 2, which has no entry. Even its grade-0 reward is locked, so a missing entry
    // is not the same as an entry at grade 0.
    check({{"銅ランク到達", false, true}, {"金ランク到達", false, true}});
    screen->OnClickTabButton(LIST_STATUS::ENEMY);
    check({{"計10体討伐", false, false}, {"計50体討伐", false, false}, {"計100体討伐", false, true}});
}

TEST_F(CatalogTest, TheUnitGridLaysFourAPerRowAndGreysUnitsThePlayerDoesNotOwn) {
    Units(9);
    Load();
    auto screen = Open();
    auto pane = screen->_unitCatalogController;
    EXPECT_EQ(pane->_unitCatalogCount->text, "0");
    EXPECT_EQ(pane->_unitCatalogAllCount->text, "/9");
    auto& scroller = *pane->UnitCatalogListScroller->m_scroller;
    // Nine units at four a row fill two rows and put one unit in a third. The row's three spare
    // icons are hidden, as the check below shows.
    EXPECT_EQ(scroller.NumberOfCells(), 3);
    auto last = std::dynamic_pointer_cast<Catalog::UnitCatalogListBox>(scroller.GetCellViewAtDataIndex(2));
    ASSERT_TRUE(last);
    std::vector<bool> shown;
    for (const auto& icon : last->UnitIcons) shown.push_back(icon->object()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
    for (const auto& icon : pane->object()->GetComponentsInChildren<Catalog::UnitCatalogIcon>(false))
        EXPECT_EQ(icon->_chara_icon->GetComponent<Platform::RawImage>()->color, Platform::Color(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_FALSE(Shown(pane->DetailButton));

    // Owning unit 2 at the reward's grade: its face in colour, its badge, its detail button.
    Own(5, 2);
    // Grade 2 reaches both of the unit's rewards, at grades 0 and 2, and none has been received,
    // so its icon has to carry the badge.
    UnitEntry(2, 2);
    screen = Open();
    pane = screen->_unitCatalogController;
    EXPECT_EQ(pane->_unitCatalogCount->text, "1");
    auto first = std::dynamic_pointer_cast<Catalog::UnitCatalogListBox>(pane->UnitCatalogListScroller->m_scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(first);
    // Icons are counted from 0 within a row, so the second icon of the first row is unit 2.
    const auto& owned = first->UnitIcons[1];
    EXPECT_EQ(owned->_chara_icon->GetComponent<Platform::RawImage>()->color, Platform::Color(1.0f));
    EXPECT_TRUE(Shown(owned->_noticeIcon));
    EXPECT_FALSE(Shown(first->UnitIcons[0]->_noticeIcon));
    Tap(owned->_clickBtn);
    EXPECT_TRUE(Shown(pane->DetailButton));
    EXPECT_EQ(Catalog::UnitCatalogController::clickedUnitCode, 2);
    EXPECT_TRUE(owned->framed());
    EXPECT_FALSE(first->UnitIcons[0]->framed());
    // A unit not owned: framed and selected, no detail button, no model.
    Tap(first->UnitIcons[2]->_clickBtn);
    EXPECT_EQ(Catalog::UnitCatalogController::clickedUnitCode, 3);
    EXPECT_FALSE(Shown(pane->DetailButton));
    // Unit 2 was selected just before, so this also shows that moving on to a unit the player does
    // not own leaves no model behind.
    EXPECT_EQ(pane->UnitMenuModelLoader->model(), nullptr);
    EXPECT_TRUE(first->UnitIcons[2]->framed());
    EXPECT_FALSE(owned->framed());
}

TEST_F(CatalogTest, TheDetailPageStepsThroughOwnedUnitsOncePerSpanAndPicksEachVoice) {
    Units(5);
    Load();
    Own(1, 2);
    Own(2, 4);
    auto screen = Open();
    auto pane = screen->_unitCatalogController;
    pane->onClickUnitCatalogIcon(3);  // unit 4, the last owned
    Tap(pane->DetailButton);
    auto page = pane->UnitCatalogDetailController;
    ASSERT_TRUE(Shown(page));
    // `_index` counts through all five units and not just the owned ones, so unit 4 is index 3 and
    // unit 2 is index 1.
    EXPECT_EQ(page->_index, 3);
    Tap(page->ToNextButton);  // wraps to the first owned, past 5 and 1
    EXPECT_EQ(page->_index, 1);
    Advance(0.05);
    Tap(page->ToNextButton);  // within the span: dropped
    EXPECT_EQ(page->_index, 1);
    Advance(0.1);
    // 0.15 s have passed since the last step that was accepted, and this tap counts, while the one
    // at 0.05 s did not.
    Tap(page->ToNextButton);
    EXPECT_EQ(page->_index, 3);
    Advance(0.15);
    Tap(page->ToBackButton);
    Advance(0.15);
    Tap(page->ToBackButton);
    // Two steps back: from 3 over unit 3 to index 1, then over unit 1, round the end and over unit
    // 5 to index 3 again.
    EXPECT_EQ(page->_index, 3);

    // A seeded generator: every one of the three voices comes up, each "<voice>_" + its name.
    Quillmere::Core::Util::RandomGenerator::Install(std::make_shared<Quillmere::Core::Util::DefaultRandomGenerator>(7));
    std::set<std::string> voices;
    // The fixed seed makes the 30 draws the same on each run, so the test cannot fail by chance
    // when it expects all three voices.
    for (int i = 0; i < 30; ++i) {
        Tap(page->VoiceButton);
        voices.insert(page->playedVoice());
    }
    EXPECT_EQ(voices, (std::set<std::string>{"vo_4_chara_01", "vo_4_chara_02", "vo_4_chara_03"}));
    auto scripted = std::make_shared<ScriptedRandom>();
    // The pick counts from 0 while the voice names count from 1, so pick 1 plays the voice ending
    // in 02.
    scripted->picks = {1};
    Quillmere::Core::Util::RandomGenerator::Install(scripted);
    Tap(page->VoiceButton);
    EXPECT_EQ(page->playedVoice(), "vo_4_chara_02");

    // The viewer: two turns come back upright, and closing while turned does too.
    Tap(page->MagnifyingButton);
    auto viewer = page->MagnifyingSceneController;
    ASSERT_TRUE(Shown(viewer));
    Tap(viewer->TransformButton);
    EXPECT_NEAR(viewer->turn(), 90.0f, 0.1f);
    Tap(viewer->TransformButton);
    EXPECT_NEAR(viewer->turn(), 0.0f, 0.1f);
    Tap(viewer->TransformButton);
    Tap(viewer->ToLumivaneDetailButton);
    EXPECT_FALSE(Shown(viewer));
    EXPECT_NEAR(viewer->turn(), 0.0f, 0.1f);
    Tap(page->MagnifyingButton);
    // Reopened after being closed while turned, the viewer must start with its flag cleared too;
    // otherwise the next turn would go the wrong way.
    EXPECT_FALSE(viewer->_transformFlg);
    Tap(viewer->ToLumivaneDetailButton);

    // Back to the grid selects the unit shown last.
    Tap(page->ToLumivaneCatalogButton);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(pane->_index, 3);
    EXPECT_EQ(Catalog::UnitCatalogController::clickedUnitCode, 4);
}

TEST_F(CatalogTest, TheEnemyGridCountsRowsGreysUnmetEnemiesAndCountsTowardsTheNextReward) {
    // 24 entries fill six rows of four exactly, and one more opens a seventh, so both sides of the
    // rounding are checked.
    for (const auto& [entries, rows] : std::vector<std::pair<int, int>>{{24, 6}, {25, 7}}) {
        Enemies(entries);
        Load();
        auto screen = Open(LIST_STATUS::ENEMY);
        EXPECT_EQ(screen->_enemyCatalogController->EnemyCatalogListScroller->m_scroller->NumberOfCells(), rows) << entries;
        screen->object()->SetActive(false);
        // The old screen is destroyed at once, so the next one is not built beside it on the same
        // canvas.
        Platform::DestroyImmediate(screen->object());
    }
    Enemies(3);
    Load();
    EnemyEntry(501, 37);
    EnemyReceived(1000);  // the one at 10
    // Far above the last threshold and too long for the panel. The icon stops at 100 of 100, while
    // the total in the panel stops at 99999999.
    EnemyEntry(502, 123456789);
    for (int k : {0, 1, 2}) EnemyReceived(2000 + k);
    Areas({{1, "town"}, {2, "north"}});
    auto screen = Open(LIST_STATUS::ENEMY);
    auto pane = screen->_enemyCatalogController;
    EXPECT_EQ(pane->_enemyCatalogCount->text, "2");
    EXPECT_EQ(pane->_enemyCatalogAllCount->text, "/3");
    std::vector<std::string> options;
    for (const auto& o : pane->PopAreaDropDown->options()) options.push_back(o.text);
    // The first area, town, is not offered. Option 0 is the entry for all areas and option 1 is
    // the second area of the map, which the filter tests below count on.
    EXPECT_EQ(options, (std::vector<std::string>{"すべて", "north"}));
    EXPECT_EQ(pane->PopAreaDropDown->value(), 0);
    auto row = std::dynamic_pointer_cast<Catalog::EnemyCatalogListBox>(
        pane->EnemyCatalogListScroller->m_scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->EnemyIcons[0]->_defeatCount->text, "37");
    // With 37 defeats and the reward at 10 received, the count runs towards the next threshold,
    // 50.
    EXPECT_EQ(row->EnemyIcons[0]->_totalCount->text, "/50");
    EXPECT_EQ(row->EnemyIcons[1]->_defeatCount->text, "100");
    EXPECT_EQ(row->EnemyIcons[1]->_totalCount->text, "/100");
    // Enemy 503 has no entry. Its name is replaced, its count is switched off and its picture is
    // painted black, so just the outline can be seen.
    const auto& unmet = row->EnemyIcons[2];
    EXPECT_EQ(unmet->_name->text, "？？？？？");
    EXPECT_FALSE(unmet->_defeatCount->enabled());
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::RawImage>(unmet->object(), "EnemyIcon", true)->color,
              Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Tap(row->EnemyIcons[1]->_clickBtn);
    EXPECT_EQ(pane->_defeatAllCount->text, "99999999");
    Tap(unmet->_clickBtn);
    EXPECT_EQ(pane->_enemy_name->text, "？？？？？");
    EXPECT_EQ(pane->_defeatAllCount->text, "0");
    EXPECT_FALSE(Shown(pane->DetailButton));
}

TEST_F(CatalogTest, TheAreaFilterTestsSubstringsAndBackToAllTheDetailButtonOpensThePanelsEnemy) {
    Enemies(4, {"ab", "x", "north,a", "b"});
    Load();
    // One defeat each is enough for all four to count as met, so the detail button can open any of
    // them.
    for (int code : {501, 502, 503, 504}) EnemyEntry(code, 1);
    Areas({{1, "town"}, {2, "a"}, {3, "zzz"}});
    auto screen = Open(LIST_STATUS::ENEMY);
    auto pane = screen->_enemyCatalogController;
    // Enemies 501 and 503 match, with "ab" and "north,a"; "x" and "b" do not contain the letter.
    // The name is looked for anywhere in the area string and not compared with whole entries.
    pane->PopAreaDropDown->setValue(1);  // "a": also in "ab"
    ASSERT_EQ(pane->_enemyCatalogMasterList.size(), 2u);
    EXPECT_EQ(pane->_enemyCatalogMasterList[0]->code, 501);
    EXPECT_EQ(pane->_enemyCatalogMasterList[1]->code, 503);
    pane->onClickEnemyCatalogIcon(1);  // 503, second of the filtered list
    pane->PopAreaDropDown->setValue(2);  // matches none: the panel stays
    EXPECT_TRUE(pane->_enemyCatalogMasterList.empty());
    EXPECT_EQ(pane->_enemyCatalogMasterVO->code, 503);
    pane->PopAreaDropDown->setValue(0);
    EXPECT_EQ(pane->_enemyCatalogMasterList.size(), 4u);
    Tap(pane->DetailButton);
    auto page = pane->EnemyCatalogDetailController;
    ASSERT_TRUE(Shown(page));
    // Enemy 503 was index 1 in the filtered list but is index 2 among all four. The page has to
    // look up its place again, since the old index would open enemy 502.
    EXPECT_EQ(page->_index, 2);
    EXPECT_EQ(page->EnemyName->text, "enemy503");
}

TEST_F(CatalogTest, ADetailOpenedUnderAnAreaFilterThatMatchesNothingShowsItsOwnEnemysAreas) {
    Enemies(3, {"north", "south", "north"});
    Load();
    for (int code : {501, 502, 503}) EnemyEntry(code, 1);
    Areas({{1, "town"}, {2, "north"}, {3, "south"}, {4, "zzz"}});
    auto screen = Open(LIST_STATUS::ENEMY);
    auto pane = screen->_enemyCatalogController;
    auto page = pane->EnemyCatalogDetailController;
    // A first look at enemy 501's page, then back.
    Tap(pane->DetailButton);
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(page->PopArea->text, "north");
    Tap(page->ToEnemyCatalogButton);
    pane->onClickEnemyCatalogIcon(1);  // 502, met in the south
    // Town is not offered, so the options are all, north, south and zzz, and 3 is the last of
    // them.
    pane->PopAreaDropDown->setValue(3);  // "zzz": no entry
    ASSERT_TRUE(pane->_enemyCatalogMasterList.empty());
    ASSERT_TRUE(Shown(pane->DetailButton));
    Tap(pane->DetailButton);
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(page->EnemyName->text, "enemy502");
    // The page showed "north" on its first opening. With an empty filtered list it must still take
    // the areas from enemy 502 and not keep the earlier text.
    EXPECT_EQ(page->PopArea->text, "south");
    // Its steps stay on it.
    Advance(0.2);
    Tap(page->ToNextButton);
    EXPECT_EQ(page->EnemyName->text, "enemy502");
}

TEST_F(CatalogTest, TheEnemyPageListsKnownAreasStepsOverUnmetEnemiesAndTheBossPageHandsOverTheRest) {
    using Page = Catalog::EnemyCatalogDetailController;
    // Known areas come first, in the order of the second argument and not of the enemy's own
    // string. X is dropped because the enemy does not appear there, and the areas left over turn
    // into question marks. A line breaks after the third name.
    EXPECT_EQ(Page::AreaText("A,B,C,D", {"X", "B", "A"}), "B・A・？？？？\n？？？？");
    EXPECT_EQ(Page::AreaText("A,B,C,D", {"A", "B"}), "A・B・？？？？\n？？？？");
    // Exactly three areas still end in a line break, as it follows the third name whether or not a
    // fourth comes. An empty area string gives one masked name and not an empty text.
    EXPECT_EQ(Page::AreaText("A,B,C", {"A"}), "A・？？？？・？？？？\n");
    EXPECT_EQ(Page::AreaText("", {"A"}), "？？？？");

    Enemies(5);
    Load();
    EnemyEntry(502, 1);
    EnemyEntry(504, 1);
    auto screen = Open(LIST_STATUS::ENEMY);
    auto pane = screen->_enemyCatalogController;
    pane->onClickEnemyCatalogIcon(3);
    Tap(pane->DetailButton);
    auto page = pane->EnemyCatalogDetailController;
    Tap(page->ToNextButton);
    // From index 3 the step passes the unmet enemies 505 and 501 and stops at 502, the next one
    // with an entry.
    EXPECT_EQ(page->_index, 1);
    Advance(0.05);
    Tap(page->ToBackButton);  // not the same button: passes
    // Back from index 1 over 501, round the end and over 505 to 504. The waiting span belongs to
    // one button, so 0.05 s after the other button's tap is enough.
    EXPECT_EQ(page->_index, 3);
    Tap(page->ToEnemyCatalogButton);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(Catalog::EnemyCatalogController::clickedEnemyUnitCode, 504);

    // The boss page: enemy 502 is a boss, 504 too (odd places), so make 504's row a plain one.
    auto boss = SceneObjectExtensions::FindDeep(screen->object(), "BossEnemyCatalogDetail", true)
                    ->GetComponent<Catalog::BossEnemyCatalogDetailController>();
    ASSERT_TRUE(boss);
    // Takes the full list and not the filtered one, because the index given to Initialize below
    // counts through all enemies.
    auto rows = pane->_allenemyCatalogMasterList;
    // Changes the loaded row itself, so stepping on from boss 502 now meets an ordinary enemy and
    // the boss page has to give way to the plain one.
    VO::MasterVO::GetEnemyUnitMasterVO(504)->boss_flg = false;
    boss->object()->SetActive(true);
    boss->Initialize(rows, {}, VO::MasterVO::GetEnemyUnitMasterVO(502), 1);
    const int decides = Plays("se_decide");
    Tap(boss->ToNextButton);
    EXPECT_FALSE(Shown(boss));
    EXPECT_TRUE(Shown(page));
    EXPECT_EQ(page->_index, 3);
    EXPECT_EQ(page->EnemyName->text, "enemy504");
    // The handover plays no decide sound, so the count taken just before the tap must not move.
    EXPECT_EQ(Plays("se_decide"), decides);
}

TEST_F(CatalogTest, BackLeavesNoSelectionAndClosesThroughTheHub) {
    Units(2);
    Enemies(2);
    Load();
    auto screen = Open(LIST_STATUS::ENEMY);
    EXPECT_EQ(screen->listStatus(), LIST_STATUS::ENEMY);
    // The button of the tab being shown is disabled. Several tests read this as the sign of which
    // tab is on.
    EXPECT_FALSE(screen->_selectingTab->_enemyButton->interactable);
    const int cancels = Plays("se_cancel");
    Tap(screen->backButton);
    EXPECT_EQ(home->catalogCloses, 1);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    // -1 stands for no selection. These two codes are static and outlive the screen, so leaving
    // has to clear them or the next opening would begin with an old choice.
    EXPECT_EQ(Catalog::UnitCatalogController::clickedUnitCode, -1);
    EXPECT_EQ(Catalog::EnemyCatalogController::clickedEnemyUnitCode, -1);
    // The screen was left on the enemy tab but goes back to the unit tab, with its button and
    // label colours following, so that a reopened catalog starts there.
    EXPECT_EQ(screen->listStatus(), LIST_STATUS::UNIT);
    EXPECT_FALSE(screen->_selectingTab->_unitButton->interactable);
    EXPECT_EQ(Catalog::CatalogTabController::Label(screen->_selectingTab->_unitButton)->color,
              screen->_selectingTab->tabOnTextColor);
    EXPECT_EQ(Catalog::CatalogTabController::Label(screen->_selectingTab->_enemyButton)->color,
              screen->_selectingTab->tabOFFTextColor);
}

// Against the stand-in, whose catalog and master data the client shares.
class CatalogServerTest : public CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        // Loads the sample masters unchanged, since Units and Enemies would replace the codes the
        // server's catalog refers to.
        Load();
        Own(5, 1010);
        Own(9, 2010);
        Own(12, 3010);
    }
    void TearDown() override {
        server.reset();
        CatalogTest::TearDown();
    }
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(CatalogServerTest, TheUnitTabShowsOnlyOnceTheCatalogHasComeWithItsFirstRowSelected) {
    auto screen = CatalogSceneController::Build(canvas);
    screen->object()->SetActive(true);
    screen->Initialize();
    const auto& tabs = *screen->_selectingTab;
    EXPECT_TRUE(tabs._unitButton->interactable);  // nothing shown before the reply
    EXPECT_TRUE(screen->_unitCatalogController->_unitCatalogMasterList.empty());
    // The unit tab's button turns off when the reply has been handled, so this condition serves as
    // the sign that the catalog is loaded, here and in the tests below.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !tabs._unitButton->interactable; }));
    EXPECT_EQ(server->CountHttp("/api/catalogs.json"), 1);
    EXPECT_EQ(Catalog::CatalogTabController::Label(tabs._unitButton)->color, Platform::Color(238 / 255.0f, 229 / 255.0f, 211 / 255.0f, 1.0f));
    EXPECT_EQ(Catalog::CatalogTabController::Label(tabs._enemyButton)->color, Platform::Color(120 / 255.0f, 116 / 255.0f, 107 / 255.0f, 1.0f));
    EXPECT_EQ(Catalog::CatalogTabController::Background(tabs._unitButton)->texture, tabs._tabOn);
    EXPECT_EQ(Catalog::CatalogTabController::Background(tabs._enemyButton)->texture, tabs._tabOff);
    EXPECT_EQ(Catalog::UnitCatalogController::clickedUnitCode, 1010);
    // Three unit rewards can be received at the start. The next test receives them all and finds
    // the same number stored.
    EXPECT_EQ(Catalog::CatalogTabController::Number(tabs._allReceiveRewardUnitObj)->text, "3");
    EXPECT_EQ(Catalog::CatalogTabController::Number(tabs._allReceiveRewardEnemyObj)->text, "99+");
    EXPECT_TRUE(Shown(Catalog::CatalogTabController::Badge(tabs._unitButton)));
    EXPECT_TRUE(Shown(Catalog::CatalogTabController::Badge(tabs._enemyButton)));
}

TEST_F(CatalogServerTest, ReceivingAllUnitRewardsOnTheEnemyTabLeavesTheEnemyListAndRewardsAsTheyWere) {
    auto screen = CatalogSceneController::Build(canvas);
    screen->object()->SetActive(true);
    screen->Initialize();
    auto& tabs = *screen->_selectingTab;
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !tabs._unitButton->interactable; }));
    // Taps come through once the sender's overlay has gone.
    ASSERT_TRUE(VoranthTest::PumpUntil(
        [&] { return Platform::Tap(tabs._enemyButton->object()) == Platform::PointerResult::Delivered; }));
    ASSERT_EQ(screen->listStatus(), LIST_STATUS::ENEMY);
    auto list = Catalog::CatalogRewardListManager::Instance();
    ASSERT_TRUE(list);
    // A copy of the cell pointers. Comparing it later shows that the very same cells are still
    // there, where a list rebuilt with equal contents would fail.
    const auto rows = list->cells();
    const auto gridCells = screen->_enemyCatalogController->EnemyCatalogListScroller->m_scroller->activeCells();
    Platform::Tap(tabs._allReceiveRewardUnitObj->object());
    // The button for receiving all hides once nothing is left to receive, so its going marks the
    // end of the request.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !tabs._allReceiveRewardUnitObj->object()->activeSelf(); }));
    EXPECT_EQ(server->CountHttp("/api/catalogs/receive_all_unit_reward.json"), 1);
    EXPECT_EQ(list->cells(), rows);
    for (const auto& row : rows) EXPECT_FALSE(row->destroyed());
    EXPECT_EQ(screen->_enemyCatalogController->EnemyCatalogListScroller->m_scroller->activeCells(), gridCells);
    EXPECT_FALSE(Shown(Catalog::CatalogTabController::Badge(tabs._unitButton)));
    EXPECT_TRUE(Shown(Catalog::CatalogTabController::Badge(tabs._enemyButton)));
    EXPECT_EQ(Catalog::CatalogTabController::Number(tabs._allReceiveRewardEnemyObj)->text, "99+");
    EXPECT_EQ(VO::UnitCatalogRewardVOs::Count(), 3);

}

// Each request of the catalog failing in every way: after the sender's window nothing is left
// over the screen and it leads on. A failed load leaves the tabs and the back button working;
// a failed receive leaves its box taking a tap, and the next tap receives.
struct CatalogRequest {
    // Picks the branch in the test body and becomes part of the test's name, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    const char* path;
};
struct CatalogCase {
    CatalogRequest request;
    FailingReplies::Failure failure;
};
// GoogleTest finds this function by the argument's type and prints a failing case as its request
// and failure names instead of raw bytes.
void PrintTo(const CatalogCase& c, std::ostream* os) { *os << c.request.name << "/" << c.failure.name; }

std::vector<CatalogCase> CatalogCases() {
    const CatalogRequest requests[] = {{"Load", "/api/catalogs.json"},
                                       {"AllUnits", "/api/catalogs/receive_all_unit_reward.json"},
                                       {"AllEnemies", "/api/catalogs/receive_all_enemy_reward.json"},
                                       {"OneUnit", "/api/catalogs/receive_unit_reward.json"}};
    // Holds each of the four requests paired with each failure, so a failure added to
    // FailingReplies::All() is tried on all of them without a change here.
    std::vector<CatalogCase> cases;
    for (const auto& r : requests)
        for (const auto& f : FailingReplies::All()) cases.push_back({r, f});
    return cases;
}

class CatalogFailureTest : public CatalogServerTest, public testing::WithParamInterface<CatalogCase> {
protected:
    void SetUp() override {
        CatalogServerTest::SetUp();
        // The sender's own windows, answered as the player would.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
    }
    // The first reward row of the shown unit that can be received.
    static std::shared_ptr<Platform::Button> ReceivableRow() {
        // Returns null when there is no list or no box can be tapped. The search starts over on
        // each call, because receiving or reloading can replace the rows.
        auto list = Catalog::CatalogRewardListManager::Instance();
        if (list)
            for (const auto& cell : list->cells())
                if (cell && cell->treasureBoxIconButton->interactable) return cell->treasureBoxIconButton;
        return nullptr;
    }
};

TEST_P(CatalogFailureTest, AFailedRequestLeavesTheScreenUsableAndTheNextTapIsSent) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    const auto& c = GetParam();
    const std::string request = c.request.name;
    auto screen = CatalogSceneController::Build(canvas);
    screen->object()->SetActive(true);
    auto& tabs = *screen->_selectingTab;
    // Keeps tapping until something takes the tap, as an overlay may cover the screen for a while
    // after a reply. It gives false if that does not happen in time.
    auto tap = [](const std::shared_ptr<SceneObject>& o) {
        return VoranthTest::PumpUntil([&] { return Platform::Tap(o) == Platform::PointerResult::Delivered; });
    };
    if (request == "Load") {
        // Initialize sends the load, so the failure must be set up before it.
        FailingReplies::Script(*server, c.request.path, c.failure);
        screen->Initialize();
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_TRUE(tap(tabs._enemyButton->object())) << "the tabs take a tap";
        EXPECT_EQ(screen->listStatus(), LIST_STATUS::ENEMY);
        ASSERT_TRUE(tap(screen->backButton->object())) << "the back button takes a tap";
        EXPECT_EQ(home->catalogCloses, 1);
        // The next opening loads again and shows the unit tab's first row.
        screen->Initialize();
        // Both parts are needed: the count shows that a second load was sent, and the selected
        // code that its reply was used. Going back had cleared the selection, so 1010 cannot be
        // left from earlier.
        ASSERT_TRUE(VoranthTest::PumpUntil([&] {
            return server->CountHttp(c.request.path) == 2 && Catalog::UnitCatalogController::clickedUnitCode == 1010;
        }));
        return;
    }
    // For the receive requests the load has to succeed first. The failure is scripted after it, on
    // the path of the receive alone.
    screen->Initialize();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !tabs._unitButton->interactable; }));
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    // Functions and not stored objects, so that the second try looks for its target anew and does
    // not tap a row that has been replaced.
    std::function<std::shared_ptr<SceneObject>()> target;
    std::function<bool()> received;
    if (request == "AllUnits") {
        target = [&] { return tabs._allReceiveRewardUnitObj->object(); };
        received = [&] { return !tabs._allReceiveRewardUnitObj->object()->activeSelf(); };
    } else if (request == "AllEnemies") {
        target = [&] { return tabs._allReceiveRewardEnemyObj->object(); };
        received = [&] { return !tabs._allReceiveRewardEnemyObj->object()->activeSelf(); };
    } else {
        target = [&] {
            auto row = ReceivableRow();
            return row ? row->object() : nullptr;
        };
        // A single receive leaves other rewards open, so success is read from the number stored
        // and not from a button that hides.
        received = [&] { return VO::UnitCatalogRewardVOs::Count() == 1; };
    }
    ASSERT_TRUE(target());
    FailingReplies::Script(*server, c.request.path, c.failure);
    ASSERT_TRUE(tap(target()));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_FALSE(received()) << "nothing was received";
    EXPECT_EQ(VO::UnitCatalogRewardVOs::Count(), 0);
    ASSERT_TRUE(target()) << "the box still offers the reward";
    ASSERT_TRUE(tap(target()));
    EXPECT_TRUE(VoranthTest::PumpUntil(received));
    // The failed request and the one that went through. Together with the count of 0 above, this
    // shows that the second tap did the receiving and nothing was sent in between.
    EXPECT_EQ(server->CountHttp(c.request.path), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, CatalogFailureTest, testing::ValuesIn(CatalogCases()),
                         [](const testing::TestParamInfo<CatalogCase>& info) {
                             // GoogleTest demands unique names without spaces or punctuation, so
                             // the two parts are simply joined, without the slash that PrintTo
                             // puts between them.
                             return std::string(info.param.request.name) + info.param.failure.name;
                         });

TEST_F(CatalogTest, APictureThatArrivesAfterThePageHasMovedOnIsDropped) {
    Units(5);
    Load();
    Own(1, 2);
    Own(2, 4);
    // The upper-body pictures of units 2 and 4, beside the folder's default one.
    std::string folder = Quillmere::Core::AssetAddressPaths::GetCharacterUpperTextureAssetAddress("pc_2");
    // Cuts the address after its last slash and keeps the slash, so a path ending in "/pc_2"
    // becomes the folder to which both picture names are added.
    folder.erase(folder.rfind('/') + 1);
    VoranthTest::AssetTestCatalog pictures({folder + "pc_2", folder + "pc_4"});
    auto screen = Open();
    auto pane = screen->_unitCatalogController;
    pane->onClickUnitCatalogIcon(1);
    pane->OnClickDetail();
    auto page = pane->UnitCatalogDetailController;
    // Waits until unit 2's picture is there and shown, so the loader holds it before the quick
    // steps begin.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return page->UnitImage->texture && Shown(page->UnitImage); }));
    const auto second = page->UnitImage->texture;
    // To unit 4, whose picture is still on its way, and straight back to unit 2, whose
    // picture the scene's loader already holds.
    page->OnClickToNext();
    // Called directly and without pumping after the step forward, so unit 4's picture has no
    // chance to arrive between the two steps.
    page->OnClickToBack();
    EXPECT_EQ(page->_index, 1);
    // Gives the late picture time to come in. Without this wait the check below would pass even if
    // the page went on to show it.
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(page->UnitImage->texture, second);
    EXPECT_TRUE(Shown(page->UnitImage));
}

}  // namespace
