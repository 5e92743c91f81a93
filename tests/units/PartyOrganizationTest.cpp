/*
 * Drives the party formation screen through real taps and compares the twelve working slots, the
 * saved copy, the totals, the windows and the requests with what the rules allow. The fixture
 * keeps its master rows as JSON: a test shapes them, loads them, creates units and saved parties,
 * and then opens the screen. Derived fixtures put the same screen on a test server, make its two
 * requests fail one at a time, or call the automatic party builder directly. Player, party and
 * screen state is static, so it is reset both before and after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "field/scene/FieldSceneController.h"
#include "game/GameEnvironment.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitTestData.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/AutoCreateParty.h"
#include "units/PartyInfomationController.h"
#include "units/PartyOrganizationController.h"
#include "units/SortMainController.h"
#include "units/UnitIconController.h"
#include "units/UnitInfomationController.h"
#include "units/UnitListController.h"
#include "units/UnitListScroller.h"
#include "units/UnitModelStage.h"
#include "windows/core/WindowManager.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::Party::AutoCreateParty;
using Quillmere::Voranth2::Scenes::Party::PartyInfomationController;
using Quillmere::Voranth2::Scenes::Party::PartyOrganizationController;
using Quillmere::Voranth2::Scenes::Party::UnitInfomationController;
using Platform::SceneObject;
using UnitPtr = std::shared_ptr<VO::UnitVO>;
using Slots = PartyInfomationController::Slots;

// Reads the whole file as bytes and parses it in one go. If the file cannot be opened the text
// stays empty, and the parser throws on that, so a wrong source directory stops the test here.
json::object StandInScenario() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

// The hub as the screen reaches it: closing hides the screen, and both calls are counted.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    // The quest code of a closing call, in call order: 30 when leaving towards quest code 30, 0
    // when leaving as from the menu.
    std::vector<int> closes;
    std::vector<std::pair<bool, bool>> roots;
    // Weak because the hub is also held by the game environment: it must not keep the screen
    // object alive, and once that object is gone the hiding is skipped.
    std::weak_ptr<SceneObject> screen;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void CloseGuild() override {}
    void OpenUnitMenuAtField(const UnitPtr&) override {}
    void ClosePartyOrganize(int questCode) override {
        closes.push_back(questCode);
        if (auto o = screen.lock()) o->SetActive(false);
    }
    void RootSetActive(bool activate, bool isLock) override { roots.emplace_back(activate, isLock); }
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

class PartyFormationTest : public ShellTest::ShellFixture {
protected:
    // The static state is cleared before anything is built, because the screen and the unit lists
    // are found through statics and would otherwise start with the units, parties or quest code of
    // an earlier test.
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        VO::PartyVOs::Reset();
        PartyOrganizationController::ResetStatics();
        // The promise is never settled, so model loading stays pending and no test depends on an
        // actor appearing on the stage.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
            return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
        };
        // -1 is the code the tests read as no tutorial running. A test that needs one sets another
        // code itself, after this.
        AppMain().TutorialVO().UpdateTutorial(-1);
        masters = VoranthTest::SampleMasters();
        json::array levels;
        // Levels 1 to 4 need 40 experience and level 5 needs 0, which marks the last level. A unit
        // from Own has 10 experience, so its gauge stands at 10 / 40 = 0.25.
        for (int l = 1; l <= 5; ++l)
            levels.push_back(json::object{{"code", l}, {"level_group", 1}, {"level", l}, {"next_exp", l == 5 ? 0 : 40}});
        masters["unit_level_masters"] = levels;
        // One rank row, which is why the player's rank is set to 1 below. Its cost limit of 100 is
        // roomy enough for tests that are not about cost; Limit overwrites it.
        masters["player_rank_masters"] = json::array{json::object{{"rank", 1}, {"max_ap", 10}, {"max_cost", 100}, {"next_exp", 10}}};
        // The skill with code 1, which the set skill of each unit made by Own refers to.
        masters["active_ability_masters"] = json::array{VoranthTest::ActiveMaster(1, false)};
        VO::PlayerState::MyPlayer()->rank = 1;
        home = std::make_shared<RecordingHome>();
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    // Static state goes first, then the server, then the base fixture, the reverse of the order in
    // which they were set up.
    void TearDown() override {
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        PartyOrganizationController::ResetStatics();
        VO::PartyVOs::Reset();
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    static Quillmere::Voranth2::GameRoot& AppMain() { return Quillmere::Voranth2::GameEnvironment::Root(); }

    // The unit masters of a test: code, role, cost and HP (which orders the power).
    void Masters(std::initializer_list<std::array<int, 4>> rows) {
        // Replaces the whole unit table in the JSON and reaches the game only with the next Load.
        // In these tests roles 1 and 2 belong to the front, 3 to 6 to the middle, and 7 and 8 to
        // the back.
        json::array units;
        for (const auto& [code, role, cost, hp] : rows) {
            auto row = VoranthTest::UnitMaster(code, cost, VoranthTest::Stats({{"hp", hp}}));
            row["role"] = role;
            units.push_back(row);
        }
        masters["unit_masters"] = units;
    }
    // Changes the JSON alone. Until Load has run again the game still uses the old limit.
    void Limit(int maxCost) { masters["player_rank_masters"].as_array()[0].as_object()["max_cost"] = maxCost; }
    void Load() { VO::MasterVO::Instance()->BuildMasters(masters); }
    // An owned unit, with a set skill unless told.
    static UnitPtr Own(int id, int code, json::object extra = {}) {
        // The skill id is ten times the unit id, so skills of different units do not collide.
        // Experience 10 at level 1 gives the quarter gauge the totals test expects.
        json::object o{{"id", id}, {"unit_code", code}, {"level", 1}, {"exp", 10}, {"grade", 1}, {"unit_grade_code", 1},
                       {"enhancement_level", 0}, {"unit_enhancement_code", 1},
                       {"all_active_abilities", json::array{json::object{{"id", id * 10}, {"unit_id", id},
                                                                         {"active_ability_code", 1}, {"is_set", true},
                                                                         {"slot_num", 1}}}}};
        // An extra key replaces the default value whole and is not merged into it: an empty
        // "all_active_abilities" leaves the unit with no skill at all.
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return VO::UnitVOs::CreateAndUpdate(o);
    }
    // The saved parties: per party index, (unit id, position) entries.
    static void Saved(std::vector<std::vector<std::pair<int, int>>> parties) {
        // The outer position is the party index and the second number the position inside it, both
        // from 0. Saved({{{2, 1}}, {{3, 2}}}) puts unit 2 into slot 1 and unit 3 into slot 1 * 4 +
        // 2 = 6.
        json::array list;
        for (size_t p = 0; p < parties.size(); ++p) {
            json::array units;
            for (const auto& [id, at] : parties[p]) units.push_back(json::object{{"unit_id", id}, {"unit_index", at}});
            list.push_back(json::object{{"kind", 0}, {"index", static_cast<int>(p)}, {"party_units", units}});
        }
        VO::PartyVOs::Create(list);
    }
    std::shared_ptr<PartyOrganizationController> Open(int questCode = -1) {
        // The screen is built once per test and reused, so a second Open shows what a reopened
        // screen remembers. The hub learns of the object here because closing has to hide it.
        if (!screen) {
            screen = PartyOrganizationController::Build(canvas);
            home->screen = screen->object();
        }
        // Set before the object wakes and initialises, so that both steps already find the code of
        // this opening. The default of -1 stands for an opening from the menu.
        PartyOrganizationController::SetQuestCode(questCode);
        screen->object()->SetActive(true);
        screen->Initilize();
        Step();
        return screen;
    }
    // Needs an earlier Open, as there is no screen to dereference before it.
    PartyInfomationController& Editor() { return *screen->_PartyInfomationController; }
    // What the slots hold, as unit ids (0 for empty).
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& u : Editor().TempPTLists()) ids.push_back(u ? u->id : 0);
        return ids;
    }
    static std::vector<int> Twelve(std::initializer_list<std::pair<int, int>> filled) {
        // Twelve({{1, 2}, {6, 3}}) means unit 2 in slot 1, unit 3 in slot 6 and zeros elsewhere.
        // Slots must lie in 0 to 11, since the index is not checked.
        std::vector<int> ids(12, 0);
        for (const auto& [slot, id] : filled) ids[static_cast<size_t>(slot)] = id;
        return ids;
    }
    void SelectSlot(int index) {
        // Slots count from 0 but the frame objects from 1, so slot 5 taps PartyFrameSelect6. A
        // failed assertion leaves just this helper; the test itself runs on with the failure
        // recorded.
        auto button = screen->object()->FindChild("PartyFrames/PartyFrameSelect" + std::to_string(index + 1));
        ASSERT_TRUE(button);
        ASSERT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered);
    }
    // Taps the unit's icon in the screen's own strip (cell 0 is the empty cell).
    void TapUnit(const UnitPtr& unit) {
        // The list holds units without the leading empty cell, so the first unit of the list is
        // cell 1. The unit is matched by pointer, not by id.
        const auto& list = screen->_SortMainContller->SortUnitList();
        const auto at = std::find(list.begin(), list.end(), unit);
        ASSERT_NE(at, list.end());
        TapCell(static_cast<int>(at - list.begin()) + 1);
    }
    void TapCell(int cell) {
        auto strip = screen->_SortMainContller->_UnitListController->_scrollContent;
        // The scroller gives a view for a cell it has built. The assertion turns a cell without
        // one into a readable failure before the tap would dereference null.
        auto view = std::dynamic_pointer_cast<Quillmere::Voranth2::Scenes::Shared::UnitIconController>(
            strip->m_scroller->GetCellViewAtDataIndex(cell));
        ASSERT_TRUE(view) << "cell " << cell << " is not built";
        ASSERT_EQ(Platform::Tap(view->_clickBtn->object()), Platform::PointerResult::Delivered);
    }
    // Parties count from 1 here. The names follow the positions front to back: "Front", "Middle1",
    // "Middle2", "Back", so slot 6 is "Middle2" of party 2.
    std::shared_ptr<SceneObject> Overlay(int party, const char* name) {
        return screen->object()->FindChild("PartyInfomation/Party" + std::to_string(party) + "Infomation/" + name);
    }
    static bool ShowsText(const std::string& text) {
        // The text has to match exactly and its whole chain of parents has to be active, so a
        // label left in a hidden window does not count as shown.
        for (const auto& t : Platform::SceneManager::Instance().FindObjectsOfType<Platform::Text>())
            if (t->text == text && t->object()->activeInHierarchy()) return true;
        return false;
    }
    void StartServer() {
        server = std::make_unique<VoranthTest::TestServer>();
        // The address lives in a process-wide instance, so this has to run before the first
        // request of the test goes out.
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
    }
    // Without a started server nothing can have been received, so the count is 0.
    int Sent(const std::string& path) { return server ? server->CountHttp(path) : 0; }

    json::object masters;
    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<PartyOrganizationController> screen;
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(PartyFormationTest, SlotNumberingRunsPartyByPartyFrontToBack) {
    // Four slots make a party and both results count from 1. For slot 6, 6 / 4 = 1 gives party 2
    // and the remainder 2 gives position 3.
    EXPECT_EQ(PartyInfomationController::calcPartyNumber(0), std::make_pair(1, 1));
    EXPECT_EQ(PartyInfomationController::calcPartyNumber(6), std::make_pair(2, 3));
    EXPECT_EQ(PartyInfomationController::calcPartyNumber(11), std::make_pair(3, 4));
    for (int i = 0; i < 12; ++i) {
        const auto [party, position] = PartyInfomationController::calcPartyNumber(i);
        EXPECT_EQ(PartyInfomationController::SlotIndex(party, position), i);
        // Spells the layout out beside SlotIndex, so that two functions wrong in the same way
        // would still be noticed: (2 - 1) * 4 + 3 - 1 = 6.
        EXPECT_EQ((party - 1) * 4 + position - 1, i);
    }
}

TEST_F(PartyFormationTest, NoSavedPartiesOpenOnTwelveEmptySlotsWithTheFrontSelected) {
    Masters({{{101, 1, 3, 100}}});
    Load();
    Own(1, 101);
    Open();
    EXPECT_EQ(Ids(), std::vector<int>(12, 0));
    EXPECT_EQ(Editor().selectedIndex(), 0);
    EXPECT_EQ(screen->_SortMainContller->UnitPosition(), Quillmere::Voranth2::Scenes::UnitListController::Position::FRONT);
    EXPECT_TRUE(Editor().object()->FindChild("Party1/SelectionCircle1White")->activeSelf());
    // The static copy the unit icons look at has to hold the same slots as the editor, even when
    // all of them are empty.
    EXPECT_EQ(PartyInfomationController::IconTempPTList(), Editor().TempPTLists());
}

TEST_F(PartyFormationTest, SavedEntriesGoToTheirOwnPositionsAndBadOnesAreSkipped) {
    Masters({{{101, 1, 3, 100}}, {{201, 3, 3, 100}}, {{202, 4, 3, 100}}, {{301, 8, 3, 100}}, {{102, 2, 3, 100}},
             {{203, 5, 3, 100}}, {{204, 6, 3, 100}}, {{302, 7, 3, 100}}});
    Load();
    // Ids 1 to 8 take the listed codes in turn, so unit 5 is 102, a front unit, and unit 8 is 302,
    // whose name the last check looks for.
    for (int id = 1; id <= 8; ++id) Own(id, std::array{101, 201, 202, 301, 102, 203, 204, 302}[id - 1]);
    // Party 1 was saved with position 1 empty; the second party full, in server order 3, 0, 1, 2;
    // a position out of range and a position given twice are skipped; a unit not owned is empty.
    Saved({{{1, 0}, {3, 2}, {4, 3}, {2, 9}}, {{8, 3}, {5, 0}, {6, 1}, {7, 2}, {2, 2}}, {{99, 0}}});
    Open();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 0, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}));
    // Skipped entries must not read as an edit: the saved and the working copy are both built from
    // the accepted entries, so a freshly opened screen counts as unchanged.
    EXPECT_EQ(Editor().PartyLists(), Editor().TempPTLists());
    EXPECT_FALSE(Editor().isPartyChanged());
    // The overlays follow the slots.
    EXPECT_TRUE(Overlay(1, "Front")->activeSelf());
    EXPECT_FALSE(Overlay(1, "Middle1")->activeSelf());
    EXPECT_EQ(Overlay(2, "Back")->FindChild("Name")->GetComponent<Platform::Text>()->text, "unit302");
}

TEST_F(PartyFormationTest, SelectingASlotMovesTheCircleAndTheListToItsSideOnce) {
    Masters({{{101, 1, 3, 100}}, {{201, 3, 3, 100}}});
    Load();
    Own(1, 101);
    Own(2, 201);
    Open();
    // Opening may have played the sound already, so the test compares counts before and after a
    // tap and not absolute numbers.
    const int before = Plays("se_decide");
    // Slot 5 is position 2 of party 2, a middle slot. The circle therefore has to move to party 2
    // and the unit list has to turn from front to middle.
    SelectSlot(5);
    EXPECT_EQ(Editor().selectedIndex(), 5);
    EXPECT_TRUE(Editor().object()->FindChild("Party2/SelectionCircle2White")->activeSelf());
    EXPECT_FALSE(Editor().object()->FindChild("Party1/SelectionCircle1White")->activeSelf());
    EXPECT_EQ(screen->_SortMainContller->UnitPosition(), Quillmere::Voranth2::Scenes::UnitListController::Position::MIDDLE);
    EXPECT_EQ(Editor().posSide(), PartyInfomationController::POS_SIDE::MIDDLE);
    const int after = Plays("se_decide");
    EXPECT_GT(after, before);
    SelectSlot(5);
    EXPECT_EQ(Plays("se_decide"), after) << "the selected slot again plays nothing";
}

TEST_F(PartyFormationTest, PlacementKeepsSidesAndUnitCodesAndSwapsADisplacedUnit) {
    Masters({{{101, 1, 3, 100}}, {{201, 3, 3, 100}}, {{202, 4, 3, 200}}, {{203, 6, 3, 300}}});
    Load();
    auto front = Own(1, 101);
    auto a = Own(2, 201);
    auto b = Own(3, 202);
    auto c = Own(4, 203);
    auto aCopy = Own(5, 201);  // another owned unit of a's code
    Saved({{{2, 1}}, {{3, 2}}});  // a in slot 1, b in slot 6
    Open();
    ASSERT_EQ(Ids(), Twelve({{1, 2}, {6, 3}}));
    // Run after each placement. Besides the slots it checks that the icons' static copy kept up
    // and, by sorting the codes and looking for equal neighbours, that no unit code stands in two
    // slots.
    auto check = [&](const std::vector<int>& expected, const char* step) {
        EXPECT_EQ(Ids(), expected) << step;
        EXPECT_EQ(PartyInfomationController::IconTempPTList(), Editor().TempPTLists()) << step;
        std::vector<int> codes;
        for (const auto& u : Editor().TempPTLists())
            if (u) codes.push_back(u->unit_code);
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << step << ": a code twice";
    };
    SelectSlot(2);
    TapUnit(front);
    check(Twelve({{1, 2}, {6, 3}}), "a front unit into a middle slot");
    // Both units have code 201, which may stand in the formation once. Placing the copy in slot 2
    // therefore has to clear slot 1, although that slot was not the selected one.
    TapUnit(aCopy);
    check(Twelve({{2, 5}, {6, 3}}), "a's code from outside into the empty slot 2: a's slot empties");
    TapUnit(c);
    check(Twelve({{2, 4}, {6, 3}}), "an outside unit into the filled slot 2: the displaced unit leaves");
    // The displaced unit takes the place the tapped unit came from. Unit 3 came from slot 6, so
    // unit 4 goes there; in the step before, unit 4 came from outside and left no place for unit
    // 5.
    TapUnit(b);
    check(Twelve({{2, 3}, {6, 4}}), "slot 6's unit into the filled slot 2: swapped");
    EXPECT_EQ(Overlay(1, "Middle2")->FindChild("Name")->GetComponent<Platform::Text>()->text, "unit202");
    EXPECT_EQ(Overlay(2, "Middle2")->FindChild("Name")->GetComponent<Platform::Text>()->text, "unit203");
    SelectSlot(1);
    TapUnit(c);
    check(Twelve({{1, 4}, {2, 3}}), "slot 6's unit into the empty slot 1: slot 6 empties");
    // The emptied slot has to lose its overlay as well, or the name of the unit that moved would
    // stay on screen.
    EXPECT_FALSE(Overlay(2, "Middle2")->activeSelf());
    TapUnit(c);
    check(Twelve({{2, 3}}), "the unit of the selected slot tapped again: out");
    SelectSlot(2);
    TapCell(0);
    check(Twelve({}), "the empty cell empties the selected slot");
}

TEST_F(PartyFormationTest, ChangedMeansAnotherCodeOrFillingAndMainPartyEmptyLooksAtTheFirstFour) {
    Masters({{{101, 1, 3, 100}}, {{102, 2, 3, 100}}, {{201, 3, 3, 100}}, {{202, 4, 3, 100}}});
    Load();
    auto f1 = Own(1, 101);
    auto f2 = Own(2, 102);
    auto m1 = Own(3, 201);
    auto m2 = Own(4, 202);
    // Units 1, 3 and 4 in slots 0 to 2 are the saved state against which the change flag is judged
    // below.
    Saved({{{1, 0}, {3, 1}, {4, 2}}});
    Open();
    SelectSlot(4);
    TapUnit(f2);
    EXPECT_TRUE(Editor().isPartyChanged());
    // A second tap on the unit of the selected slot takes it out. The flag compares the slots with
    // the saved copy and does not remember that something was touched.
    TapUnit(f2);
    EXPECT_FALSE(Editor().isPartyChanged()) << "an outside unit placed and taken out again";
    SelectSlot(1);
    // The same three units remain, but slots 1 and 2 now hold each other's codes, which has to
    // count as a change since positions are saved too.
    TapUnit(m2);  // the two middle units exchange places
    EXPECT_EQ(Ids(), Twelve({{0, 1}, {1, 4}, {2, 3}}));
    EXPECT_TRUE(Editor().isPartyChanged());
    EXPECT_FALSE(Editor().isMainPartyEmpty());
    Editor().clearPartyUnit();
    SelectSlot(4);
    // Slot 4 is the front of party 2. The main party is slots 0 to 3, so it is still empty
    // although the formation as a whole is not.
    TapUnit(f1);
    EXPECT_TRUE(Editor().isMainPartyEmpty()) << "only a sub party holds a unit";
}

TEST_F(PartyFormationTest, TheTotalsFollowTheSlotsAndTheLimitAllowsAnEqualCost) {
    Masters({{{101, 1, 10, 100}}, {{201, 3, 10, 200}}});
    Limit(20);
    Load();
    // At level 5 the experience and the amount needed are both 0, so the gauge cannot come from
    // the plain ratio; the last level has to show as full.
    Own(1, 101, {{"level", 5}, {"exp", 0}});
    auto m = Own(2, 201);
    Saved({{{1, 0}}});
    Open();
    EXPECT_EQ(screen->_totalCost->text, "/20");
    EXPECT_EQ(screen->_totalCurrentCost->text, "10");
    // Level 5 is the last: a full gauge.
    EXPECT_FLOAT_EQ(Overlay(1, "Front")->FindChild("LevelRoot/Gauge")->GetComponent<Platform::Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(screen->_miningLevel->text, "1") << "the best count 0, plus 1";
    SelectSlot(1);
    // The cost becomes 10 + 10 = 20 against a limit of 20. Equality is allowed, so the flag stays
    // off and the number stays white.
    TapUnit(m);
    EXPECT_FLOAT_EQ(Overlay(1, "Middle1")->FindChild("LevelRoot/Gauge")->GetComponent<Platform::Image>()->fillAmount(), 0.25f);
    EXPECT_EQ(screen->_totalCurrentCost->text, "20");
    EXPECT_FALSE(screen->costOverFlag());
    EXPECT_EQ(screen->_totalCurrentCost->color, (Platform::Color{1, 1, 1, 1}));
    // Lowering the limit below the unchanged cost of 20 takes three steps: the JSON, the rebuilt
    // masters, and a refresh, because the screen works out its flag and colour in
    // updatePartyInfomation.
    Limit(19);
    Load();
    screen->updatePartyInfomation();
    EXPECT_TRUE(screen->costOverFlag());
    EXPECT_EQ(screen->_totalCurrentCost->color, (Platform::Color{162.0f / 255, 46.0f / 255, 46.0f / 255, 1}));
    screen->OnCliclClearParty();
    EXPECT_EQ(screen->_totalCurrentCost->text, "0");
    EXPECT_EQ(screen->_miningLevel->text, "0") << "no unit at all";
    // The display switch twice brings every overlay back to its level group.
    Editor().ChangeCostLevelDisplay();
    // The formation was cleared above, so this is the overlay of an empty slot. It has to switch
    // along with the rest, or it would show the wrong group once a unit arrives.
    EXPECT_TRUE(Overlay(3, "Back")->FindChild("CostRoot")->activeSelf());
    Editor().ChangeCostLevelDisplay();
    EXPECT_FALSE(Overlay(3, "Back")->FindChild("CostRoot")->activeSelf());
    EXPECT_TRUE(Overlay(3, "Back")->FindChild("LevelRoot")->activeSelf());
}

TEST_F(PartyFormationTest, AChangedFormationIsCheckedInOrderAndNothingIsSentOnARefusal) {
    StartServer();
    Masters({{{101, 1, 10, 100}}, {{201, 3, 30, 100}}, {{301, 8, 10, 100}}, {{302, 7, 10, 100}}});
    Limit(25);
    Load();
    auto f = Own(1, 101);
    auto m = Own(2, 201);
    Own(3, 301, {{"possession_unit_id", 4}});
    Own(4, 302);  // possesses 3: its icon cannot be chosen,
    auto sameCode = Own(6, 302);  // but another unit of its code can
    Open();
    struct Case {
        std::function<void()> arrange;
        const char* message;
    };
    // Each case breaks one rule and keeps the others. A front unit in slot 4 leaves the main party
    // empty. Units 1 and 6 cost 20 of 25, but 6 shares its code with unit 4, which possesses unit
    // 3. Units 1 and 2 cost 10 + 30 = 40, above 25.
    const Case cases[] = {
        {[&] {
             SelectSlot(4);
             TapUnit(f);
         },
         PartyOrganizationController::kMainPartyEmpty},
        {[&] {
             SelectSlot(3);
             TapUnit(sameCode);
             SelectSlot(0);
             TapUnit(f);
         },
         PartyOrganizationController::kPossessionInParty},
        {[&] {
             SelectSlot(0);
             TapUnit(f);
             SelectSlot(1);
             TapUnit(m);
         },
         PartyOrganizationController::kCostOver},
    };
    for (const auto& c : cases) {
        // A refusal keeps the slots, so the formation of the case before has to be cleared by
        // hand.
        Editor().clearPartyUnit();
        c.arrange();
        // Brings the totals and the cost flag up to date with the slots just arranged before the
        // decision relies on them.
        screen->updatePartyInfomation();
        // An unchanged formation leaves the screen without being checked, so a case that changed
        // nothing would prove nothing.
        ASSERT_TRUE(Editor().isPartyChanged());
        // Taken before the decision, to compare with the slots once the window is up.
        const auto slots = Ids();
        screen->OnClickDecideButton();
        Step();
        EXPECT_TRUE(ShowsText("確認")) << c.message;
        EXPECT_TRUE(ShowsText(c.message)) << c.message;
        EXPECT_EQ(Ids(), slots) << "the formation stays";
        Advance(0.3);  // a window still opening stays
        Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();
        Advance(0.5);
    }
    // Gives a request sent by mistake time to reach the server, so that the count of 0 means
    // something.
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Sent("/api/parties/update_all.json"), 0);
    EXPECT_TRUE(home->closes.empty());
}

TEST_F(PartyFormationTest, AnUnchangedFormationGoesToTheQuestWithoutARequestAndTheTutorialEndsAnyway) {
    StartServer();
    Masters({{{101, 1, 3, 100}}});
    Load();
    Own(1, 101);
    Saved({{{1, 0}}});
    // Ties quest code 30 to quest id 42. Leaving for the quest has to look the id up, since the
    // screen is given the code alone.
    VO::QuestVOs::Update(json::array{json::object{{"id", 42}, {"quest_code", 30}}});
    AppMain().TutorialVO().UpdateTutorial(3);
    Open(30);
    EXPECT_EQ(PartyOrganizationController::QuestCode(), 30);
    screen->OnClickDecideButton();
    EXPECT_EQ(AppMain().TutorialVO().current_tutorial_code(), -1);
    EXPECT_EQ(home->closes, std::vector<int>{30}) << "closed with the quest still set: no home voice";
    // Leaving for a quest switches the root off without a lock. Leaving as from the menu makes no
    // such call, which a later test relies on.
    EXPECT_EQ(home->roots, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Field::FieldSceneController::_quest_id(), 42);
    // The code is cleared once it has been used, so a later decision does not lead to the same
    // quest again.
    EXPECT_EQ(PartyOrganizationController::QuestCode(), 0);
    EXPECT_EQ(Sent("/api/parties/update_all.json"), 0);

    // During the tutorial a decision ends it even when a message follows.
    AppMain().TutorialVO().UpdateTutorial(3);
    Open();
    // Taking out the saved unit makes the formation changed and the main party empty, so this
    // decision is refused, unlike the one above.
    Editor().clearPartyUnit();
    screen->OnClickDecideButton();
    EXPECT_EQ(AppMain().TutorialVO().current_tutorial_code(), -1);
}

TEST_F(PartyFormationTest, OpeningFromTheMenuForgetsAQuestKeptFromAnEarlierOpening) {
    Masters({{{101, 1, 3, 100}}});
    Load();
    Own(1, 101);
    Open(30);
    screen->object()->SetActive(false);  // hidden by the menu, not through the back button
    // The same screen object is reused, so the 30 of the first opening would still be there if an
    // opening with -1 did not overwrite it.
    Open(-1);
    EXPECT_EQ(PartyOrganizationController::QuestCode(), 0);
    screen->OnClickDecideButton();  // unchanged: leaves as from the menu
    EXPECT_EQ(home->closes, std::vector<int>{0});
    EXPECT_TRUE(home->roots.empty());
}

// Against the stand-in with its own scenario (units 5, 9, 12 possessed by 14).
class PartyFormationServerTest : public PartyFormationTest {
protected:
    void SetUp() override {
        PartyFormationTest::SetUp();
        StartServer();
        auto scenario = StandInScenario();
        // Builds from the full sample and not from the fixture's own JSON, so Masters and Limit
        // have no effect in these tests unless Load is called.
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        // Units come before parties, because party entries name their members by unit id.
        VO::UnitVOs::CreateAndUpdate(scenario.at("units"));
        VO::PartyVOs::Create(scenario.at("parties"));
        // Replaces the rank 1 of the base fixture, which belonged to the single rank row of its
        // own JSON.
        VO::PlayerState::MyPlayer()->rank = 3;
    }
    // Asks the server directly, past the game's client, so the answer is what is stored and not
    // what the client believes. It is itself a request for the parties, so counts of that path are
    // taken before calling it.
    json::value StoredParties() {
        auto reply = VoranthTest::RawHttp(server->port(), "GET", "/api/parties.json");
        return json::parse(reply.body).at("response").at("body");
    }
};

TEST_F(PartyFormationServerTest, AFailedSaveKeepsTheSavedCopyAndTheNextDecisionSendsAgain) {
    Open();
    // A copy of the slots, so later changes to the editor cannot alter what the test compares
    // with.
    const auto saved = Editor().PartyLists();
    auto twelve = VO::UnitVOs::FindById(12);
    SelectSlot(3);
    TapUnit(twelve);
    ASSERT_EQ(Ids(), Twelve({{0, 5}, {1, 9}, {3, 12}}));
    // One save is answered with status 1 and a message, and "times" 1 lets the next save through
    // again.
    server->Control("POST", "envelope",
                    json::serialize(json::object{{"path", "/api/parties/update_all.json"}, {"status", 1},
                                                 {"message", "保存できませんでした"}, {"times", 1}}));
    screen->OnClickDecideButton();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return ShowsText("保存できませんでした"); }));
    EXPECT_EQ(Editor().PartyLists(), saved) << "the saved copy stays as the server holds it";
    EXPECT_TRUE(Editor().isPartyChanged());
    // The reload follows a successful save; after a failed one it must not be sent.
    EXPECT_EQ(Sent("/api/parties.json"), 0);
    Advance(0.3);
    Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();
    Advance(0.5);

    screen->OnClickDecideButton();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !home->closes.empty(); }));
    // One refused save and one accepted, but a single reload, as the first decision stopped before
    // it.
    EXPECT_EQ(Sent("/api/parties/update_all.json"), 2);
    EXPECT_EQ(Sent("/api/parties.json"), 1);
    EXPECT_EQ(home->closes, std::vector<int>{0});
    EXPECT_EQ(Editor().PartyLists(), Editor().TempPTLists());
    const auto stored = StoredParties();
    // Slot 2 is empty and is left out of the list, so the stored positions run 0, 1, 3. An empty
    // party is stored as an empty list.
    EXPECT_EQ(json::serialize(stored.at(0).at("party_units")),
              R"([{"unit_id":5,"unit_index":0},{"unit_id":9,"unit_index":1},{"unit_id":12,"unit_index":3}])");
    EXPECT_EQ(json::serialize(stored.at(1).at("party_units")), "[]");
}

// The save, then the reload of the parties it is followed by, each failing in every way:
// after the window the formation screen takes a tap, the decision still counts as a change,
// and the next decision saves and reloads again before it leaves.
struct PartyStep {
    const char* name;
    // The request that is made to fail. When it is the reload, the save before it has already
    // succeeded on the server.
    const char* path;
    FailingReplies::Failure failure;
};
// Found by googletest through the parameter's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PartyStep& step, std::ostream* os) { *os << step.name << "/" << step.failure.name; }

std::vector<PartyStep> PartySteps() {
    std::vector<PartyStep> steps;
    for (const auto& failure : FailingReplies::All()) {
        // The save's body is not read: a reply short of keys saves.
        if (!failure.unusable) steps.push_back({"Save", "/api/parties/update_all.json", failure});
        // The reload's reply is read, so replies lacking the expected keys count as failures here
        // as well.
        steps.push_back({"Reload", "/api/parties.json", failure});
    }
    return steps;
}

// Takes the parameter through WithParamInterface because the fixture it derives from is already a
// googletest fixture, and a second test base would clash with it.
class PartyFormationFailureTest : public PartyFormationServerTest, public testing::WithParamInterface<PartyStep> {};

TEST_P(PartyFormationFailureTest, AFailedSaveOrReloadKeepsTheScreenAndTheNextDecisionSavesAgain) {
    // Starts with the input blocker letting taps through, so that a state set before the test
    // cannot decide whether the taps arrive.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    Open();
    const auto saved = Editor().PartyLists();
    SelectSlot(3);
    TapUnit(VO::UnitVOs::FindById(12));
    FailingReplies::Script(*server, GetParam().path, GetParam().failure);
    screen->OnClickDecideButton();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(home->closes.empty()) << "the screen stays";
    // In the reload cases the server already holds unit 12 in slot 3. The client still keeps its
    // old copy, which leaves the formation counted as changed and makes the next decision save
    // once more.
    EXPECT_EQ(Editor().PartyLists(), saved) << "the saved copy is only what the client has read back";
    EXPECT_TRUE(Editor().isPartyChanged());

    // Counted here because the failed attempt has sent its own saves; what matters is that the
    // next decision adds exactly one.
    const int saves = Sent("/api/parties/update_all.json");
    screen->OnClickDecideButton();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !home->closes.empty(); }));
    EXPECT_EQ(Sent("/api/parties/update_all.json"), saves + 1);
    EXPECT_EQ(home->closes, std::vector<int>{0});
    EXPECT_EQ(Editor().PartyLists(), Editor().TempPTLists());
    auto main = VO::PartyVOs::GetMainParty();
    ASSERT_TRUE(main);
    // Unit 12 can be in this list just through the reload, as the saved copy did not contain it
    // after the failure.
    const auto ids = main->unitIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 12), ids.end()) << "the parties read back as the server holds them";
}

INSTANTIATE_TEST_SUITE_P(Failures, PartyFormationFailureTest, testing::ValuesIn(PartySteps()),
                         [](const testing::TestParamInfo<PartyStep>& info) {
                             // Test names may hold letters, digits and underscores, so the two
                             // parts are joined directly, without the slash PrintTo uses.
                             return std::string(info.param.name) + info.param.failure.name;
                         });

// --- the builder ------------------------------------------------------------------------

class AutoPartyTest : public PartyFormationTest {
protected:
    Slots Build() {
        // Loading again on each call makes a limit or unit table changed since the last one count.
        // The screen is opened once and kept between the cases of a test.
        Load();
        if (!screen) Open();
        Slots result;
        // The result is written into a local through a reference, so the callback has to run
        // before MakeParty returns.
        AutoCreateParty::Instance()->MakeParty([&](const Slots& slots) { result = slots; });
        return result;
    }
    static std::vector<int> IdsOf(const Slots& slots) {
        std::vector<int> ids;
        for (const auto& u : slots) ids.push_back(u ? u->id : 0);
        return ids;
    }
};

TEST_F(AutoPartyTest, FillsEachPartyWithTheStrongestOfEachRowWhileTheCostLasts) {
    // Codes: 1xx front, 2xx middle, 301 ring, 302 fan; the last number is the power order.
    Masters({{{101, 1, 2, 100}}, {{102, 2, 2, 300}}, {{201, 3, 2, 100}}, {{202, 4, 2, 400}}, {{203, 5, 2, 300}},
             {{204, 6, 2, 200}}, {{301, 8, 2, 50}}, {{302, 7, 2, 900}}, {{303, 8, 5, 60}}, {{304, 8, 1, 30}}});
    struct Case {
        const char* name;
        int limit;
        std::vector<std::pair<int, int>> owned;  // id, code
        std::vector<int> expected;
    };
    // In the first case unit 7 takes the first back slot with 50 HP against 900, as a ring goes
    // before a fan. In the third, slot 2 stays empty although unit 5 would fit with 4 + 2 = 6: the
    // back slot is tried before the second middle one, and the stop there ends the filling.
    const Case cases[] = {
        {"no limit reached: strongest first, ring before fan",
         100,
         {{1, 101}, {2, 102}, {3, 201}, {4, 202}, {5, 203}, {6, 204}, {7, 301}, {8, 302}},
         {2, 4, 5, 7, 1, 6, 3, 8, 0, 0, 0, 0}},
        {"two middle and two back candidates",
         100,
         {{3, 201}, {4, 202}, {7, 301}, {8, 302}},
         {0, 4, 3, 7, 0, 0, 0, 8, 0, 0, 0, 0}},
        // Front 2 + middle 2 = 4; the ring of cost 5 does not fit 8, the later ones do: the
        // last that fits takes the back slot and everything after stays empty.
        {"the back slot takes the last later candidate that fits",
         8,
         {{1, 101}, {4, 202}, {9, 303}, {7, 301}, {10, 304}, {5, 203}},
         {1, 4, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a sum equal to the limit is placed", 6, {{1, 101}, {4, 202}, {7, 301}}, {1, 4, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"nothing fits after the stop", 5, {{1, 101}, {4, 202}, {9, 303}}, {1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Units of the case before would otherwise still be owned and join the candidates.
        VO::UnitVOs::Clear();
        // Only the JSON changes here; Build loads it before the party is made.
        Limit(c.limit);
        for (const auto& [id, code] : c.owned) Own(id, code);
        EXPECT_EQ(IdsOf(Build()), c.expected) << c.name;
    }
}

TEST_F(AutoPartyTest, LeavesOutPossessorsUnitsWithoutASkillAndPossessedBackUnits) {
    Masters({{{101, 1, 2, 100}}, {{102, 2, 2, 900}}, {{201, 3, 2, 900}}, {{202, 4, 2, 100}}, {{301, 8, 2, 900}},
             {{302, 7, 2, 100}}, {{303, 8, 2, 50}}});
    Own(1, 101);
    Own(2, 102, {{"all_active_abilities", json::array{}}});  // the strongest front, but no skill set
    Own(3, 201, {{"possession_unit_id", 4}});                 // possessed by 4, which stays out
    Own(4, 202);
    Own(5, 301, {{"possession_unit_id", 7}});  // a back unit with a possessor stays out, and so does 7
    Own(6, 302);
    Own(7, 303);
    const auto ids = IdsOf(Build());
    // Front: unit 2 is stronger but has no skill, so unit 1. Middle: unit 3, though possessed; its
    // possessor 4 is out, which leaves slot 2 empty. Back: 5 and its possessor 7 are out, so the
    // fan, unit 6.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The proposal goes to the editor as the working slots, unsaved.
    screen->OnClickAutoParty();
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(PartyInfomationController::IconTempPTList(), Editor().TempPTLists());
    // Twelve null pointers: no parties were saved in this test, and a proposal must not touch the
    // saved copy.
    EXPECT_EQ(Editor().PartyLists(), Slots(12));
    EXPECT_EQ(Editor().selectedIndex(), 0);
}

}  // namespace
