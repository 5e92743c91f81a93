// The main menu's map: the story and task maps' marker rows, the world map's area buttons,
// the area view's day and night lists and the roads out (party formation, the town, back),
// in the hub's built layout against the stand-in.
#include "field/WorldMoveController.h"

#include "field/FieldFixture.h"

#include "field/ui/QuestInfomationController.h"
#include "game/GameEnvironment.h"
#include "field/ui/MiniMap.h"
#include "field/ui/QuestListController.h"
#include "field/FieldUIManager.h"
#include "home/HomeServices.h"
#include "home/MainMenuScreenController.h"
#include "model/field/PlayerMissionVO.h"
#include "platform/ui/Toggle.h"
#include "scenes/CanvasModal.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"
#include "windows/icons/QuestIconController.h"

namespace {

using namespace FieldTest;
namespace F = Quillmere::Voranth2::Scenes::Field;
using Map = F::WorldMoveController;
using Marker = F::MainStoryObjectContoller;
using Platform::SceneObject;

// The real hub, with the party formation's opening recorded instead of shown.
struct RecordingHome : Scenes::HomeServices {
    std::vector<int> parties;
    int closes = 0;
    void OpenPartyOrganize(int questCode) override { parties.push_back(questCode); }
    void CloseMoveWorld() override {
        ++closes;
        HomeServices::CloseMoveWorld();
    }
};

std::string TextOf(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    auto part = SceneObjectExtensions::FindDeep(root, name, true);
    auto text = part ? part->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
}

const char* StateOf(const std::shared_ptr<SceneObject>& copy) {
    auto m = copy->GetComponent<Marker>();
    if (m->_clearDisp->activeSelf()) return "CLEAR";
    if (m->_nextDisp->activeSelf()) return "CURRENT";
    if (m->_defaultDisp->activeSelf()) return "NOTCLEAR";
    return "?";
}

class WorldMoveControllerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        home = std::make_shared<RecordingHome>();
        GameEnvironment::Instance().home = home;
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
        hub = Scenes::MainMenuScreenController::Instance();
        ASSERT_TRUE(hub && hub->areaMap());
        map = hub->areaMap();
        VO::CurrentPlayerMissionVO::Update(boost::json::value(nullptr));
        Platform::Loop::Instance().Step();
    }
    // The sample masters with these quests added; the registry holds `states`.
    void Quests(boost::json::array quests, boost::json::array states) {
        auto masters = SampleMasters();
        auto& rows = masters["quest_masters"].as_array();
        for (auto& q : quests) rows.push_back(q);
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        VO::QuestVOs::Update(states);
    }
    static boost::json::object Quest(int code, int type, int area, int field, int group = 9) {
        return {{"code", code},       {"quest_type", type}, {"quest_group_code", group},
                {"title", "Q" + std::to_string(code)}, {"sub_title", "副" + std::to_string(code)},
                {"field_code", field}, {"area_code", area}, {"reward_item_code", 0},
                {"description", "説明" + std::to_string(code)}};
    }
    static boost::json::object State(int code, bool completed = false) {
        return {{"id", code}, {"quest_code", code}, {"completed", completed}};
    }
    // The main menu opened as the field's HUD does, then the map in `open`'s mode.
    void Open(const std::function<void()>& open) {
        GameEnvironment::Home().ShowMainMenu();
        hub->OpenMainMenu();
        open();
        Platform::Loop::Instance().Step(2);
    }
    std::vector<std::string> States() {
        std::vector<std::string> s;
        for (const auto& m : map->markers()) s.push_back(StateOf(m));
        return s;
    }
    std::vector<int> Buttons() {
        std::vector<int> codes;
        for (const auto& [code, o] : map->worldButtons())
            if (o->activeSelf()) codes.push_back(code);
        return codes;
    }
    // The quest codes of the area view's icons and the one whose frame is shown.
    std::pair<std::vector<std::string>, std::string> Icons() {
        std::vector<std::string> titles;
        std::string selected;
        for (const auto& icon : map->areaIcons()) {
            auto c = icon->GetComponent<Scenes::Shared::QuestIconController>();
            titles.push_back(TextOf(icon, "QuestAreaTitle"));
            if (c->_selectFrame->activeSelf()) selected += std::to_string(titles.size());
        }
        return {titles, selected};
    }
    std::shared_ptr<Platform::Toggle> Toggle(const char* name) {
        return SceneObjectExtensions::FindDeep(map->NoonNightTogleObject, name, true)->GetComponent<Platform::Toggle>();
    }
    std::string InfoTitle() { return map->_questProperty->_areaText->text; }

    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<Scenes::MainMenuScreenController> hub;
    std::shared_ptr<Map> map;
};

TEST_F(WorldMoveControllerTest, TheStoryMapMarksItsGroupAndScrollsToTheShareCleared) {
    // Group 7's main quests 11-15 in master order; 11 and 12 done, 13 and 14 open, 15 not
    // yet in the registry; another group's main quest stays off the row.
    Quests({Quest(11, 1, 2, 10, 7), Quest(12, 1, 2, 10, 7), Quest(13, 1, 2, 11, 7), Quest(14, 1, 2, 10, 7),
            Quest(15, 1, 2, 10, 7), Quest(21, 1, 2, 10, 8)},
           {State(11, true), State(12, true), State(13), State(14), State(21)});
    Open([&] { GameEnvironment::Home().OpenMainQuestMenu(); });
    ASSERT_TRUE(map->object()->activeInHierarchy());
    EXPECT_EQ(map->TitleText->text, "物語");
    EXPECT_EQ(States(), (std::vector<std::string>{"CLEAR", "CLEAR", "CURRENT", "NOTCLEAR", "NOTCLEAR"}));
    EXPECT_EQ(map->_questCode, 13);
    for (const auto& m : map->markers()) EXPECT_EQ(m->GetComponent<Marker>()->questCode(), 13);
    EXPECT_FLOAT_EQ(map->_scrollpos, 0.4f);
    // The summary: the last main entry in registry order; the icon: the current quest.
    EXPECT_EQ(TextOf(map->AreaSummary, "Text"), "説明21");
    EXPECT_EQ(TextOf(map->MainStoryIcon, "SubAreaText"), "Q13 副13");
    EXPECT_EQ(InfoTitle(), "Q13");
    EXPECT_FALSE(map->GoButton->object()->activeSelf()) << "the story map starts from its marker";
    EXPECT_FALSE(map->WorldMap->activeSelf());
    map->MainQuestScroll->setHorizontalNormalizedPosition(0.0f);
    Platform::Loop::Instance().Advance(0.15);
    EXPECT_NEAR(map->MainQuestScroll->horizontalNormalizedPosition(), 0.4f, 0.01f);

    // The icon starts the current quest; back closes the map and clears the row.
    map->MainStoryIcon->GetComponent<Platform::Button>()->onClick.Invoke();
    EXPECT_EQ(home->parties, std::vector<int>{13});
    map->OnClickBackButton();
    EXPECT_EQ(home->closes, 1);
    EXPECT_FALSE(map->object()->activeSelf());
    EXPECT_TRUE(map->markers().empty());

    // Everything done: the frame without markers, the quest chosen before kept.
    VO::QuestVOs::Update(boost::json::array{State(11, true), State(12, true)});
    Open([&] { GameEnvironment::Home().OpenMainQuestMenu(); });
    EXPECT_TRUE(map->markers().empty());
    EXPECT_EQ(map->_questCode, 13);
}

// The markers of a group and the icons of an area stand side by side, each taking its tap.
TEST_F(WorldMoveControllerTest, TheMarkersAndTheAreaIconsStandApartAndEachTakesItsTap) {
    auto rewarded = [](boost::json::object q) {
        q["reward_item_code"] = 10004;
        return q;
    };
    Quests({rewarded(Quest(11, 1, 2, 10, 7)), rewarded(Quest(12, 1, 2, 10, 7)), rewarded(Quest(13, 1, 2, 10, 7)),
            Quest(51, 3, 2, 11), Quest(52, 3, 2, 10)},
           {State(11, true), State(12), State(13), State(51), State(52)});
    auto apart = [](const std::vector<std::shared_ptr<SceneObject>>& copies) {
        for (size_t i = 1; i < copies.size(); ++i) {
            auto left = copies[i - 1]->GetComponent<Platform::RectTransform>();
            auto right = copies[i]->GetComponent<Platform::RectTransform>();
            if (left->offsetMax().x > right->offsetMin().x) return false;
        }
        return true;
    };
    Open([&] { GameEnvironment::Home().OpenMainQuestMenu(); });
    ASSERT_EQ(map->markers().size(), 3u);
    EXPECT_TRUE(apart(map->markers())) << "the markers lie on one another";
    // The current marker's button, and every reward that has come.
    auto current = map->markers()[1]->GetComponent<Marker>();
    ASSERT_TRUE(current->_nextDisp->activeInHierarchy());
    ASSERT_EQ(Platform::Tap(current->_nextDisp), Platform::PointerResult::Delivered);
    EXPECT_EQ(home->parties, std::vector<int>{12});
    for (const auto& m : map->markers()) {
        auto reward = m->GetComponent<Marker>()->_reward;
        if (reward->activeInHierarchy()) {
            EXPECT_EQ(Platform::Tap(reward->FindChild("IconReward")), Platform::PointerResult::Delivered);
            // Its popup's background closes it before the next reward is tapped.
            auto detail = Platform::SceneManager::Instance().Find("WorldMoveItemDetailBackGround");
            ASSERT_TRUE(detail && detail->activeInHierarchy());
            EXPECT_EQ(Platform::Tap(detail), Platform::PointerResult::Delivered);
        }
    }
    map->OnClickBackButton();

    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    ASSERT_EQ(map->areaIcons().size(), 2u);
    EXPECT_TRUE(apart(map->areaIcons())) << "the icons lie on one another";
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(Platform::Tap(map->areaIcons()[i]), Platform::PointerResult::Delivered) << i;
        EXPECT_EQ(Icons().second, std::to_string(i + 1));
    }
}

// A sub-quest tapped in a field object's list shows the task map over the field, whose menu
// is closed; back leaves the field as it was, and the next menu opens without the map.
TEST_F(WorldMoveControllerTest, ASubQuestTappedInAFieldObjectsListShowsTheTaskMapOverTheClosedMenu) {
    // The town sign's group 2 holds sub-quest 4 and raid quest 8.
    Quests({}, {State(1), State(4), State(8)});
    GameEnvironment::Home().ShowMainMenu();
    hub->CloseMainMenu();
    ASSERT_FALSE(hub->menuOpen());
    auto hud = F::FieldUIManager::Build(nullptr);
    Platform::Loop::Instance().Step();
    auto copy = hud->OpenSubquestList(2105, [] {});
    ASSERT_TRUE(copy);
    Platform::Loop::Instance().Step();
    auto list = copy->GetComponentInChildren<F::QuestListController>();
    ASSERT_EQ(list->subQuests().size(), 2u);
    std::vector<std::shared_ptr<Platform::RectTransform>> rows;
    for (const auto& row : list->_scrollContent->itemViews())
        if (row) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(Platform::Tap(rows[1]->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step(2);
    ASSERT_TRUE(map->object()->activeInHierarchy()) << "the map under a closed menu";
    EXPECT_EQ(map->TitleText->text, "任務");
    EXPECT_EQ(map->_questCode, 8);
    EXPECT_EQ(States(), (std::vector<std::string>{"CURRENT", "NOTCLEAR"}));
    ASSERT_EQ(Platform::Tap(map->BackButton->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(map->object()->activeInHierarchy());
    EXPECT_FALSE(hub->menuOpen()) << "back to the field, not to the menu";
    hub->OpenMainMenu();
    EXPECT_FALSE(map->object()->activeSelf()) << "the next menu opens onto the map";
    hub->CloseMainMenu();
    Platform::DestroyImmediate(hud->object());
}

TEST_F(WorldMoveControllerTest, TheTaskMapShowsTheChosenSubQuestsGroup) {
    Quests({Quest(31, 2, 2, 10, 3), Quest(32, 5, 2, 10, 3), Quest(33, 2, 2, 10, 4)},
           {State(31, true), State(32), State(33)});
    Open([&] { GameEnvironment::Home().OpenSubQuestMenu(32); });
    EXPECT_EQ(map->TitleText->text, "任務");
    EXPECT_EQ(States(), (std::vector<std::string>{"CLEAR", "CURRENT"}));
    EXPECT_EQ(map->_questCode, 32);
    EXPECT_EQ(TextOf(map->AreaSummary, "Text"), "説明32");
    EXPECT_FLOAT_EQ(map->_scrollpos, 0.5f);
}

TEST_F(WorldMoveControllerTest, TheWorldMapHasAButtonPerAreaWithAMainOrSubQuestAndTheTownsAsksFirst) {
    // Area 2: a sub quest; area 3: only free and challenge quests; area 4: nothing.
    Quests({Quest(41, 2, 2, 10, 3), Quest(42, 3, 3, 10), Quest(43, 4, 3, 10)}, {State(41), State(42), State(43)});
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    EXPECT_EQ(map->TitleText->text, "世界地図");
    EXPECT_TRUE(map->WorldMap->activeSelf());
    EXPECT_FALSE(map->AreaMap->activeSelf());
    EXPECT_TRUE(map->GoButton->object()->activeSelf());
    EXPECT_EQ(Buttons(), (std::vector<int>{1, 2}));
    // A second opening replaces the buttons.
    GameEnvironment::Home().OpenMoveWorld();
    Platform::Loop::Instance().Step(2);
    EXPECT_EQ(Buttons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(map->worldButtons().size(), 2u);

    // The town's button asks; "いいえ" leaves the world map as it was.
    ASSERT_EQ(Platform::Tap(map->worldButtons().front().second), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    ASSERT_FALSE(Windows().empty());
    EXPECT_EQ(TextOf(Windows().back()->object(), "MainText").rfind("街へ戻りますか？", 0), 0u);
    EXPECT_TRUE(map->WorldMap->activeSelf());
    EXPECT_FALSE(map->AreaMap->activeSelf());
    ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(Windows().back()->object(), "NoButton", true)),
              Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    // The first back only returns to the top; the second closes the map.
    EXPECT_EQ(map->MapState, 1);
    map->OnClickBackButton();
    EXPECT_TRUE(map->object()->activeSelf());
    EXPECT_EQ(map->TitleText->text, "世界地図");
    map->OnClickBackButton();
    EXPECT_FALSE(map->object()->activeSelf());
}

TEST_F(WorldMoveControllerTest, TheAreaViewListsDayAndNightAndGoStartsTheTappedQuest) {
    // In area 2: free quests 51 and 52, and challenge 53 sharing free 51's field; area 3's
    // free quest stays off area 2's list.
    Quests({Quest(50, 2, 2, 10, 3), Quest(51, 3, 2, 11), Quest(52, 3, 2, 10), Quest(53, 4, 2, 11), Quest(54, 3, 3, 10)},
           {State(50), State(51), State(52), State(53), State(54)});
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    EXPECT_EQ(map->TitleText->text, "遠征");
    EXPECT_FALSE(map->WorldMap->activeSelf());
    EXPECT_TRUE(map->AreaMap->activeSelf());
    EXPECT_TRUE(map->NoonNightTogleObject->activeSelf());
    EXPECT_EQ(Icons(), (std::pair<std::vector<std::string>, std::string>{{"鬼の棲む谷", "はじまりの森"}, "1"}));
    EXPECT_EQ(map->_questCode, 51);
    EXPECT_EQ(InfoTitle(), "Q51");

    // Night: the old toggle's off comes first and changes nothing; then the challenge list.
    ASSERT_EQ(Platform::Tap(Toggle("MapSelectButtonNight")->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(map->_noonNightFlag, Map::NOON_OR_NIGHT::NIGHT);
    EXPECT_EQ(Icons().first, std::vector<std::string>{"鬼の棲む谷"});
    EXPECT_EQ(map->_questCode, 53);
    // And back to day: only the day list, its first selected again.
    ASSERT_EQ(Platform::Tap(Toggle("MapSelectButtonNoon")->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(Icons(), (std::pair<std::vector<std::string>, std::string>{{"鬼の棲む谷", "はじまりの森"}, "1"}));
    EXPECT_EQ(map->_questCode, 51);

    // The second icon, then go: its own quest.
    ASSERT_EQ(Platform::Tap(map->areaIcons()[1]), Platform::PointerResult::Delivered);
    EXPECT_EQ(Icons().second, "2");
    EXPECT_EQ(InfoTitle(), "Q52");
    // At night the challenge icon starts the challenge quest, not the free quest of its field.
    ASSERT_EQ(Platform::Tap(Toggle("MapSelectButtonNight")->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    ASSERT_EQ(Platform::Tap(map->areaIcons()[0]), Platform::PointerResult::Delivered);
    ASSERT_EQ(Platform::Tap(map->GoButton->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(home->parties, std::vector<int>{53});

    // Back: the world map again, the icons gone; cancel each time.
    map->OnClickBackButton();
    EXPECT_EQ(map->TitleText->text, "世界地図");
    EXPECT_TRUE(map->WorldMap->activeSelf());
    EXPECT_EQ(map->MapState, 0);
    EXPECT_TRUE(map->areaIcons().empty());
    EXPECT_EQ(home->closes, 0);
}

TEST_F(WorldMoveControllerTest, ANewOpeningAfterANightVisitShowsTheDayListUnderTheDayToggle) {
    Quests({Quest(50, 2, 2, 10, 3), Quest(51, 3, 2, 11), Quest(53, 4, 2, 11)}, {State(50), State(51), State(53)});
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    ASSERT_EQ(Platform::Tap(Toggle("MapSelectButtonNight")->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    ASSERT_EQ(map->_noonNightFlag, Map::NOON_OR_NIGHT::NIGHT);
    map->OnClickBackButton();
    map->OnClickBackButton();
    ASSERT_EQ(home->closes, 1);

    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    EXPECT_TRUE(Toggle("MapSelectButtonNoon")->isOn());
    EXPECT_FALSE(Toggle("MapSelectButtonNight")->isOn());
    EXPECT_EQ(Icons().first, std::vector<std::string>{"鬼の棲む谷"});
    EXPECT_EQ(map->_questCode, 51);
    // A tap on night shows the night list.
    ASSERT_EQ(Platform::Tap(Toggle("MapSelectButtonNight")->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(map->_noonNightFlag, Map::NOON_OR_NIGHT::NIGHT);
    EXPECT_EQ(map->_questCode, 53);
}

TEST_F(WorldMoveControllerTest, WithoutAChallengeQuestTheSwitchIsHiddenAndAnEmptyListHidesThePanel) {
    Quests({Quest(61, 2, 2, 10, 3), Quest(62, 3, 3, 10)}, {State(61), State(62)});
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    EXPECT_FALSE(map->NoonNightTogleObject->activeSelf());
    EXPECT_TRUE(map->areaIcons().empty()) << "area 2 holds no free quest";
    EXPECT_TRUE(map->QuestInfomation->activeSelf());
    VO::QuestVOs::Update(boost::json::array{State(61)});
    map->OnClickBackButton();
    map->OnClickedWorldButton(2);
    EXPECT_FALSE(map->QuestInfomation->activeSelf()) << "no free quest anywhere";
}

TEST_F(WorldMoveControllerTest, GoWithABoardMissionToLoseAsksAndNoOpensNothing) {
    Quests({Quest(71, 2, 2, 10, 3), Quest(72, 3, 2, 10)}, {State(71), State(72)});
    VO::CurrentPlayerMissionVO::Update(scenario.at("player_mission"));
    ASSERT_TRUE(VO::CurrentPlayerMissionVO::needsNotifyOfReset());
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    ASSERT_EQ(Platform::Tap(map->GoButton->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    ASSERT_FALSE(Windows().empty());
    EXPECT_EQ(TextOf(Windows().back()->object(), "MainText"), "受注中の瓦版依頼がリセットされてしまいます。\nよろしいですか？");
    ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(Windows().back()->object(), "NoButton", true)),
              Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(home->parties.empty());
    // Asked again, "はい" goes on to the formation.
    ASSERT_EQ(Platform::Tap(map->GoButton->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(Windows().back()->object(), "YesButton", true)),
              Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(home->parties, std::vector<int>{72});
}

TEST_F(WorldMoveControllerTest, TheWayToTownShowsOutsideATownAndNoMainQuestLeavesTheSummaryEmpty) {
    Quests({Quest(81, 2, 2, 10, 3)}, {State(81)});
    struct Case {
        VO::FieldMasterVO::KIND kind;
        bool toTown;
    } cases[] = {{VO::FieldMasterVO::KIND::town, false}, {VO::FieldMasterVO::KIND::normal_field, true},
                 {VO::FieldMasterVO::KIND::home, true}};
    for (const auto& c : cases) {
        auto field = std::make_shared<VO::FieldVO>();
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = c.kind;
        AppMain::CurrentFieldVO() = field;
        Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
        EXPECT_EQ(map->_returnToTown->object()->activeSelf(), c.toTown) << static_cast<int>(c.kind);
        Open([&] { GameEnvironment::Home().OpenMainQuestMenu(); });
        EXPECT_EQ(map->_returnToTown->object()->activeSelf(), c.toTown) << static_cast<int>(c.kind);
    }
    // The registry holds no main quest: an empty summary, no markers.
    SceneObjectExtensions::FindDeep(map->AreaSummary, "Text", true)->GetComponent<Platform::Text>()->text = "古い";
    Open([&] { GameEnvironment::Home().OpenMainQuestMenu(); });
    EXPECT_EQ(TextOf(map->AreaSummary, "Text"), "");
    EXPECT_TRUE(map->markers().empty());
    AppMain::CurrentFieldVO() = nullptr;
}

TEST_F(WorldMoveControllerTest, TheQuestInformationShowsTheFieldsMinimapItsGatheringIconsAndAnItemsPopup) {
    // Free quest 51 on field 11, whose own points (quest code 0) mine 銅鉱石 twice and 鬼の角
    // and harvest 団子; its quest's own points stay off the rows.
    Quests({Quest(51, 3, 2, 11)}, {State(51)});
    Open([&] { GameEnvironment::Home().OpenMoveWorld(); });
    map->OnClickedWorldButton(2);
    auto panel = map->_questProperty;
    ASSERT_TRUE(panel->miniMap) << "the map page's preview";
    ASSERT_TRUE(panel->_itemDetailWindow) << "the icons' popup";
    ASSERT_TRUE(PumpUntil([&] { return panel->miniMap->mapObject != nullptr; }));
    EXPECT_EQ(panel->miniMap->mapObject->name(), "bg_01004_n");
    EXPECT_TRUE(panel->miniMap->IsShown());
    EXPECT_TRUE(panel->miniMap->disabledMapZoom);

    ASSERT_EQ(Platform::Tap(panel->_miningBtn->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(panel->_miningListProperty->activeInHierarchy());
    auto items = [](const std::shared_ptr<SceneObject>& row) {
        std::vector<int> codes;
        for (const auto& child : row->children()) {
            auto icon = child->GetComponent<Scenes::Shared::ItemIconManager>();
            codes.push_back(icon && icon->masterVO() ? icon->masterVO()->code : -1);
        }
        return codes;
    };
    EXPECT_EQ(items(panel->_miningRoot), (std::vector<int>{70001, 10005}));
    EXPECT_EQ(items(panel->_harvestgRoot), std::vector<int>{10001});
    EXPECT_TRUE(items(panel->_fellingRoot).empty());
    EXPECT_TRUE(panel->_fellingNothingText->activeSelf());
    EXPECT_FALSE(panel->_miningNothingText->activeSelf());
    Platform::Loop::Instance().Step();  // laid out in a row
    auto first = panel->_miningRoot->children()[0], second = panel->_miningRoot->children()[1];
    EXPECT_LT(first->GetComponent<Platform::RectTransform>()->anchoredPosition.x,
              second->GetComponent<Platform::RectTransform>()->anchoredPosition.x);

    ASSERT_EQ(Platform::Tap(second), Platform::PointerResult::Delivered);
    auto popup = panel->_itemDetailWindow;
    ASSERT_TRUE(popup->object()->activeInHierarchy());
    EXPECT_EQ(popup->itemMasterVO()->code, 10005);
    ASSERT_EQ(Platform::Tap(popup->_backGround), Platform::PointerResult::Delivered);
    EXPECT_FALSE(popup->object()->activeSelf());
}

}  // namespace
