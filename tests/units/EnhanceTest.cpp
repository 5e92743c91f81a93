#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "game/GameEnvironment.h"
#include "model/ModelEnvironment.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/support/ProxyFixture.h"
#include "scenes/FailingReplies.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "support/PumpUntil.h"
#include "units/EnhanceController.h"
#include "units/EnhanceItemList.h"
#include "units/EnhanceQuestAreaCell.h"
#include "units/GradeUpControlloer.h"
#include "units/GradeUpResultController.h"
#include "units/LevelUpController.h"
#include "units/LoadoutParts.h"
#include "units/SortMainController.h"
#include "units/UnitMenuSceneController.h"
#include "units/UnitModelStage.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowServices.h"
#include "windows/core/YesNoWindow.h"

namespace {

using VoranthTest::PumpUntil;
namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using namespace Quillmere::Voranth2::Scenes::UnitMenu;
using Platform::SceneObject;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowManager;
using Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow;

// These are compared for equality with the colours on the widgets, so the grey is written as the
// quotient 128/255, about 0.502; a rounded 0.5 would not match it.
const Platform::Color kWhite{1, 1, 1, 1};
const Platform::Color kGrey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1};
const Platform::Color kRed{1, 0, 0, 1};

// The home as the where-to-get cell reaches it: the party formation it opens and the closing.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    // Quest codes in the order the party formation was opened. Nothing clears the list within a
    // test, so a second opening is checked against both codes, as in {2, 3}.
    std::vector<int> parties;
    int closes = 0;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override { ++closes; }
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void OpenPartyOrganize(int questCode) override { parties.push_back(questCode); }
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

// Gives the starting units again to a test that grows the same unit several times. If the file
// can't be opened the text stays empty and the parse throws, so the test fails there and does not
// go on without units.
json::value StandInUnits() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object().at("units");
}

// Returns the whole object; HoldGrowthResources takes its "items" and "quests". A missing file
// makes the parse throw, as in StandInUnits.
json::object GrowthResources() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenarios/growth.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

// The enhancement panel on the executable's windows against the stand-in. The sample
// group 1 asks at level 0 for 10004 ×2 and 10005 ×1, at level 1 for 10004 (3 and 2) and
// 10005 ×2; the stand-in's growth resources hold 10004 ×7 and 10005 ×3 and reach quest 3,
// whose field holds the enemy dropping 10005 at a spot; quest 2's roaming enemies drop 10004.
class EnhanceTest : public VoranthTest::ProxyTest {
protected:
    // The windows and the home are assigned before the panel is built and the first frame runs, so
    // the panel never runs a frame without them. A derived fixture that wants other windows has to
    // assign them after this has run.
    void SetUp() override {
        ProxyTest::SetUp();
        Quillmere::Voranth2::Startup::Start();
        Quillmere::Voranth2::NetEnvironment::Instance().windows = windows;
        home = std::make_shared<RecordingHome>();
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::RectTransform>()->sizeDelta = {1280, 720};
        panel = EnhanceController::Build(canvas);
        Step();
    }
    // The canvas goes first, while the environments its components may use still exist, and the
    // base fixture goes last. The check covers a SetUp that stopped before creating the canvas,
    // since gtest calls TearDown after a fatal failure there too. The resets matter because these
    // objects outlive the fixture: whatever is left in them would be met by the next test in the
    // same process.
    void TearDown() override {
        if (canvas) Platform::DestroyImmediate(canvas);
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        UnitMenuSceneController::ResetStatics();
        WindowManager::CloseAllWindow();
        Quillmere::Voranth2::AppMain::ResetStatics();
        Quillmere::Voranth2::NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        ProxyTest::TearDown();
    }
    // Step counts frames and Advance counts seconds. The tests step after a tap or a set-up and
    // advance where a show or a window needs time to play.
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
    template <class T = SceneObject>
    static std::shared_ptr<T> Part(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        // Without a type argument the object itself is returned, otherwise the component of that
        // type. The tests read activeSelf() on parts they expect to be switched off, so this
        // lookup has to find inactive objects as well. The result may be null, and most callers
        // use it directly.
        if constexpr (std::is_same_v<T, SceneObject>)
            return SceneObjectExtensions::FindDeep(root, name, true);
        else
            return SceneObjectExtensions::FindDeep<T>(root, name, true);
    }
    // A missing label reads as "(none)", so a renamed or lost part shows up as a failed comparison
    // with a readable value and not as a null dereference.
    static std::string Text(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        auto t = Part<Platform::Text>(root, name);
        return t ? t->text : "(none)";
    }
    // The player holds the growth resources, here and on the stand-in.
    void HoldGrowthResources() {
        Game({{"resources", "growth"}});
        auto growth = GrowthResources();
        VO::ItemVOs::Update(growth.at("items"));
        VO::QuestVOs::Update(growth.at("quests"));
    }
    // May be called repeatedly on the same panel; the tests use that to check that nothing from
    // the previous unit or level remains. Each call of the callback adds one entry to done, so the
    // size of done tells how often the panel reported.
    void Init(const std::shared_ptr<VO::UnitVO>& unit) {
        panel->initilize(unit, [this](std::shared_ptr<VO::UnitVO> u) { done.push_back(std::move(u)); });
        Step();
    }
    // Returns the last question found under the window manager, or null when there is no manager
    // or no question, so callers check it before tapping its buttons.
    static std::shared_ptr<YesNoWindow> Question() {
        auto manager = WindowManager::instance();
        auto all = manager ? manager->object()->GetComponentsInChildren<YesNoWindow>() : std::vector<std::shared_ptr<YesNoWindow>>{};
        return all.empty() ? nullptr : all.back();
    }
    // Opens the where-to-get list of the material in slot `n` (from 0).
    std::shared_ptr<EnhanceItemList> OpenList(size_t n) {
        Platform::Tap(Part(panel->Slots()[n], "Enemy"));
        Step();
        return panel->itemList();
    }
    // Null when the scroller has no cell view at that index or when the view is of another type.
    std::shared_ptr<EnhanceQuestAreaCell> Cell(const EnhanceItemList& list, int dataIndex) {
        auto cell = list.scroller->GetCellViewAtDataIndex(dataIndex);
        return std::dynamic_pointer_cast<EnhanceQuestAreaCell>(cell);
    }

    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<EnhanceController> panel;
    std::vector<std::shared_ptr<VO::UnitVO>> done;
};

// At level 1 material 10004 is asked for twice, 3 + 2 = 5, and 4 are held, so slot 0 is one short.
// 10005 asks for 2 with 2 held, so slot 1 is complete. One short slot is enough to disable the
// button.
TEST_F(EnhanceTest, AMaterialListedTwiceSumsIntoOneSlotAndAShortfallIsRedAndDisablesTheButton) {
    auto unit = VO::UnitVOs::FindById(5);
    // Level and enhancement code are set together because the code names the master row of that
    // level: in the sample group code 2 goes with level 1 and code 3 with level 2.
    unit->enhancement_level = 1;
    unit->unit_enhancement_code = 2;
    VO::ItemVOs::Update(json::parse(R"([{"id":2,"item_code":10004,"num":4},{"id":5,"item_code":10005,"num":2}])"));
    Init(unit);
    const auto slots = panel->Slots();
    ASSERT_EQ(panel->materials().size(), 2u) << "10004 twice is one material";
    EXPECT_TRUE(slots[0]->activeSelf());
    EXPECT_EQ(Text(slots[0], "RequiredNum"), "/5");
    EXPECT_EQ(Text(slots[0], "CurrentNum"), "4");
    EXPECT_EQ(Part<Platform::Text>(slots[0], "CurrentNum")->color, kRed);
    EXPECT_EQ(Part<Platform::RawImage>(slots[0], "Enemy")->color, kGrey);
    EXPECT_TRUE(Part(slots[0], "Plus")->activeSelf());
    EXPECT_FALSE(Part(slots[0], "Shine")->activeSelf());
    EXPECT_EQ(Text(slots[1], "RequiredNum"), "/2");
    EXPECT_EQ(Part<Platform::Text>(slots[1], "CurrentNum")->color, kWhite);
    EXPECT_FALSE(Part(slots[1], "Plus")->activeSelf());
    EXPECT_TRUE(Part(slots[1], "Shine")->activeSelf());
    // The panel keeps more slots than this level needs; those past the two materials have to be
    // switched off.
    for (size_t n = 2; n < slots.size(); ++n) EXPECT_FALSE(slots[n]->activeSelf()) << "slot " << n + 1;
    auto button = panel->_executeButton;
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(Part(button->object(), "Shine")->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(button->object(), "Name1")->color, kGrey);
    // Looking disabled is not enough: a tap on the button must not send the request either.
    Platform::Tap(button->object());
    Step();
    EXPECT_TRUE(RequestsTo("/api/units/5/enhancement.json").empty());

    // Held in full: the button works, with its shine and white labels.
    VO::ItemVOs::Update(json::parse(R"([{"id":2,"item_code":10004,"num":5},{"id":5,"item_code":10005,"num":2}])"));
    // The slot and button pointers taken above are read again, which works because a new set-up
    // refills the same objects. Holding exactly the required number, 5 of 5, counts as enough.
    Init(unit);
    EXPECT_EQ(Part<Platform::Text>(slots[0], "CurrentNum")->color, kWhite);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(Part(button->object(), "Shine")->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(button->object(), "Name2")->color, kWhite);

    // At the top level there is nothing to pay: no slots and no button, whatever came before.
    unit->enhancement_level = 2;
    unit->unit_enhancement_code = 3;
    // The set-up just before left two slots on and the button enabled, so this one has to switch
    // them off itself.
    Init(unit);
    EXPECT_EQ(panel->enhanceCount(), 0);
    for (const auto& slot : slots) EXPECT_FALSE(slot->activeSelf());
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(Part(button->object(), "Shine")->activeSelf());
}

// Follows one enhancement from level 0 to 1 through the request, the reply, the renewed panel and
// finally the callback.
TEST_F(EnhanceTest, TheButtonSendsTheEnhancementAndTheReplyRaisesTheLevelAndTakesTheMaterials) {
    HoldGrowthResources();
    auto unit = VO::UnitVOs::FindById(5);
    Init(unit);
    EXPECT_EQ(Text(panel->_currentEnhanceInfo, "CurrentEnhancementName"), "銅級");
    EXPECT_EQ(Text(panel->_currentEnhanceInfo, "CurrentEnhancementNum"), "0");
    EXPECT_EQ(Text(panel->_currentEnhanceInfo, "MaxEnhancementNum"), "/1");
    ASSERT_TRUE(panel->_executeButton->interactable);
    Platform::Tap(panel->_executeButton->object());
    const auto sent = Await("/api/units/5/enhancement.json");
    ASSERT_EQ(sent.size(), 1u);
    // The unit is named by the path alone; the body adds no keys of its own.
    EXPECT_TRUE(OwnKeys(BodyOf(sent[0])).empty()) << sent[0].body;
    // The reply sets the panel up again at once; the callback follows the show.
    ASSERT_TRUE(PumpUntil([&] { return panel->currentEnhanceLevel() == 1; }));
    EXPECT_EQ(Text(panel->_currentEnhanceInfo, "CurrentEnhancementName"), "銀級");
    // Level 0 costs 10004 ×2 and 10005 ×1, so 7 - 2 = 5 and 3 - 1 = 2 remain. The 5 left are
    // exactly what level 1 asks for, hence "5" beside "/5" in the first slot.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 5);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10005)->num, 2);
    EXPECT_EQ(Text(panel->Slots()[0], "CurrentNum"), "5");
    EXPECT_EQ(Text(panel->Slots()[0], "RequiredNum"), "/5");
    // Lets the show run out, after which the callback must have come exactly once and carry the
    // unit with its new level and code.
    Advance(1.5);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->enhancement_level, 1);
    EXPECT_EQ(done[0]->unit_enhancement_code, 2);
}

// The menu hears of the new grade whether or not the panel is out when the reply comes or
// stays out for the whole show, and hears of it once.
TEST_F(EnhanceTest, ThePanelHiddenAtTheReplyOrDuringTheShowStillTellsTheMenuOnce) {
    HoldGrowthResources();
    auto unit = VO::UnitVOs::FindById(5);
    struct Case {
        const char* name;
        bool hideDuringShow;
        int level;
    };
    // The cases run in order on the same unit: the first takes it from level 0 to 1, the second
    // from 1 to 2. The growth resources cover just that: 10004 goes 7, 5, 0 and 10005 goes 3, 2,
    // 0. A third enhancement would need more materials.
    for (const Case c : {Case{"hidden before the reply", false, 1}, Case{"hidden during the show", true, 2}}) {
        SCOPED_TRACE(c.name);
        done.clear();
        // The previous case left the panel hidden, and its button has to be reachable again.
        panel->object()->SetActive(true);
        Init(unit);
        ASSERT_TRUE(panel->_executeButton->interactable);
        Platform::Tap(panel->_executeButton->object());
        // Waiting for the new level puts the hiding after the reply. The callback must still be
        // outstanding at that point, otherwise this case would not test the show at all. In the
        // other case nothing is pumped between the tap and the hiding, so the panel is already off
        // when the reply is handled.
        if (c.hideDuringShow) {
            ASSERT_TRUE(PumpUntil([&] { return panel->currentEnhanceLevel() == c.level; }));
            ASSERT_TRUE(done.empty()) << "the show is running";
        }
        panel->object()->SetActive(false);
        ASSERT_TRUE(PumpUntil([&] { return !done.empty(); }));
        // The wait above ends at the first callback; this extra time gives a second one the chance
        // to appear in the count.
        Advance(1.5);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->enhancement_level, c.level);
        EXPECT_EQ(panel->currentEnhanceLevel(), c.level) << "set up again with the answer";
    }
}

class EnhanceFailureTest : public EnhanceTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    void SetUp() override {
        // Has to come first: the base SetUp assigns the fixture's windows and would overwrite the
        // ones set here.
        EnhanceTest::SetUp();
        // The sender's own windows, answered as the player would.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
    }
};

// An enhancement that fails leaves the panel, the unit and the materials as they were with
// nothing over them; the next tap enhances.
TEST_P(EnhanceFailureTest, AFailedEnhancementLeavesThePanelAndTheNextTapEnhances) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    HoldGrowthResources();
    auto unit = VO::UnitVOs::FindById(5);
    Init(unit);
    const int held = VO::ItemVOs::FindByItemCode(10004)->num;
    // Scripted before the tap, so that the first request meets the failure; the second tap further
    // down gets a normal answer.
    FailingReplies::Script(*server, "/api/units/5/enhancement.json", GetParam());
    Platform::Tap(panel->_executeButton->object());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(panel->currentEnhanceLevel(), 0);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, held);
    EXPECT_TRUE(done.empty());
    // The button has to be usable again without another Init, since the retry is made on the panel
    // just as the failure left it.
    ASSERT_TRUE(panel->_executeButton->interactable);
    Platform::Tap(panel->_executeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return panel->currentEnhanceLevel() == 1; }));
    // Counted on the server: the failed request and the player's second tap. A resend made without
    // a tap would raise the count to 3.
    EXPECT_EQ(server->CountHttp("/api/units/5/enhancement.json"), 2);
}

// Makes one test per failure kind, named by FailingReplies::Name, so a failing kind can be seen
// and run by itself.
INSTANTIATE_TEST_SUITE_P(Failures, EnhanceFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(EnhanceTest, TheSoulGradeCountsTheLevelsOfTheLowerGrades) {
    auto masters = VoranthTest::SampleMasters();
    json::array rows;
    // Replaces the sample rows with three grades of ten levels each: level / 10 is the grade and
    // 100 + level the code. Level 23, for example, has code 123 and grade 2.
    for (int level = 0; level < 30; ++level)
        rows.push_back(json::object{{"code", 100 + level}, {"enhancement_group", 1}, {"level", level}, {"grade", level / 10},
                                    {"max_equipment_count", 1}, {"power", 0}, {"awake_point", 0},
                                    {"required_item_masters", json::array{json::object{{"item_code", 10004}, {"quantity", 1}}}}});
    masters["unit_enhancement_masters"] = rows;
    VO::MasterVO::Instance()->BuildMasters(masters);
    auto unit = VO::UnitVOs::FindById(5);
    struct Case {
        int level;
        const char* name;
        const char* within;
    } cases[] = {{23, "金級", "3"}, {0, "銅級", "0"}, {10, "銀級", "0"}, {19, "銀級", "9"}};
    // The number shown is the level within the grade: 23 has 20 levels in the lower grades, which
    // leaves 3. Levels 10 and 19 are the two ends of the middle grade and give 0 and 9. The order
    // jumps up and down, so a value kept from the previous set-up would show.
    for (const auto& c : cases) {
        unit->enhancement_level = c.level;
        unit->unit_enhancement_code = 100 + c.level;
        Init(unit);
        EXPECT_EQ(Text(panel->_currentEnhanceInfo, "CurrentEnhancementName"), c.name) << c.level;
        EXPECT_EQ(Text(panel->_currentEnhanceInfo, "CurrentEnhancementNum"), c.within) << c.level;
        EXPECT_EQ(Text(panel->_currentEnhanceInfo, "MaxEnhancementNum"), "/10") << c.level;
    }
}

TEST_F(EnhanceTest, TheWhereToGetListShowsTheReachedFreeQuestsWithTheirDropMarkAndSource) {
    HoldGrowthResources();
    auto unit = VO::UnitVOs::FindById(5);
    Init(unit);
    ASSERT_FALSE(panel->itemList()->object()->activeSelf());
    // 10004: quest 2's roaming enemies at 500 (quest 1 is a main quest).
    auto list = OpenList(0);
    ASSERT_TRUE(list->object()->activeSelf());
    EXPECT_EQ(list->itemName->text, "魂の欠片");
    ASSERT_EQ(list->entries().size(), 1u);
    EXPECT_FALSE(list->emptyMessage->activeSelf());
    auto cell = Cell(*list, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->title->text, "苔玉退治");
    // A ratio of 500 is below the mark's limit of 1000. The sprite tells the source: soulTexture
    // for roaming enemies, popTexture for a field spot.
    EXPECT_FALSE(cell->dropMarkImage->object()->activeSelf());
    EXPECT_EQ(cell->soulImage->sprite, cell->soulTexture);
    Platform::Tap(list->closeButton->object());
    EXPECT_FALSE(list->object()->activeSelf());
    // 10005: quest 3's field spot at 1000.
    list = OpenList(1);
    ASSERT_EQ(list->entries().size(), 1u);
    cell = Cell(*list, 0);
    EXPECT_EQ(cell->title->text, "鬼の角集め");
    EXPECT_TRUE(cell->dropMarkImage->object()->activeSelf());
    EXPECT_EQ(cell->soulImage->sprite, cell->popTexture);

    // The mark's edge, on a cell of its own.
    for (const auto& [ratio, marked] : {std::pair{1000, true}, {999, false}, {1001, true}}) {
        auto entry = std::make_shared<VO::EnhanceQuestVO>(*list->entries()[0]);
        entry->drop_ratio = ratio;
        cell->Initialize(entry, 0, nullptr);
        EXPECT_EQ(cell->dropMarkImage->object()->activeSelf(), marked) << ratio;
    }

    // Nothing reached: the empty message.
    VO::QuestVOs::Update(json::parse(R"([{"id":1,"quest_code":1}])"));
    Platform::Tap(list->closeButton->object());
    list = OpenList(1);
    EXPECT_TRUE(list->entries().empty());
    EXPECT_TRUE(list->emptyMessage->activeSelf());
}

TEST_F(EnhanceTest, ACellOffersAutomaticBattlesNoTurnsTheFlagOffAndYesOpensThePartyForTheQuest) {
    HoldGrowthResources();
    Init(VO::UnitVOs::FindById(5));
    auto player = VO::PlayerState::MyPlayer();
    // Opens the list for a slot, taps its first cell and returns the question that follows. It
    // uses EXPECT because gtest's ASSERT macros return without a value and can't stand in a lambda
    // that returns one; callers therefore assert on the result. The half second gives the window
    // time before one of its buttons is tapped.
    auto ask = [&](size_t slot) {
        auto list = OpenList(slot);
        Platform::Tap(Cell(*list, 0)->button->object());
        Step();
        auto question = Question();
        EXPECT_TRUE(question);
        if (question) {
            EXPECT_EQ(Text(question->object(), "TitleText"), "確認");
            EXPECT_EQ(Text(question->object(), "MainText"),
                      "自動戦闘を行いますか？\n\n ※自動戦闘は、\n 「封印札を使い切る」か「手動で止める」まで繰り返します。");
        }
        Advance(0.5);
        return question;
    };

    // Switched on beforehand, because otherwise an unchanged flag would look the same as one that
    // No had turned off.
    player->auto_battle_flg = true;
    auto question = ask(0);
    ASSERT_TRUE(question);
    Platform::Tap(Part(question->object(), "NoButton"));
    Advance(0.5);
    EXPECT_FALSE(player->auto_battle_flg);
    EXPECT_TRUE(home->parties.empty());
    EXPECT_TRUE(panel->itemList()->object()->activeSelf()) << "the list stays";
    // No leaves the list open, so it is closed by hand before the next question opens it again.
    Platform::Tap(panel->itemList()->closeButton->object());

    // Roaming enemies: automatic battles for quest 2 collecting the level's 10004 ×2.
    question = ask(0);
    ASSERT_TRUE(question);
    Platform::Tap(Part(question->object(), "YesButton"));
    Advance(0.5);
    EXPECT_EQ(home->parties, std::vector<int>{2});
    EXPECT_EQ(home->closes, 1);
    EXPECT_TRUE(player->auto_battle_flg);
    ASSERT_TRUE(player->auto_collect_item);
    EXPECT_EQ(player->auto_collect_item->item_code, 10004);
    EXPECT_EQ(player->auto_collect_item->num, 2);
    EXPECT_FALSE(panel->itemList()->object()->activeSelf()) << "closed by the offer";

    // A field spot: the party for quest 3, without automatic battles.
    player->auto_battle_flg = false;
    question = ask(1);
    ASSERT_TRUE(question);
    Platform::Tap(Part(question->object(), "YesButton"));
    Advance(0.5);
    EXPECT_EQ(home->parties, (std::vector<int>{2, 3}));
    EXPECT_FALSE(player->auto_battle_flg);
    EXPECT_EQ(player->auto_collect_item->item_code, 10005);
    EXPECT_EQ(player->auto_collect_item->num, 1);
}

// Through the unit menu: after the show the menu opens the points the new level gives,
// and nothing when it gives none.
TEST_F(EnhanceTest, AfterTheShowTheMenuShowsThePointsTheNewLevelGives) {
    // The promise is never resolved, so the menu has to work through the whole test without a unit
    // model.
    Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
        return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
    };
    auto masters = VoranthTest::SampleMasters();
    // Fixes the points whatever the sample holds. The row of the level reached counts: going from
    // 0 to 1 gives the 3 of level 1, and going from 1 to 2 gives 0.
    for (auto& row : masters["unit_enhancement_masters"].as_array())
        if (row.at("level").as_int64() == 1) row.as_object()["awake_point"] = 3;
        else if (row.at("level").as_int64() == 2) row.as_object()["awake_point"] = 0;
    VO::MasterVO::Instance()->BuildMasters(masters);
    HoldGrowthResources();
    auto menu = UnitMenuSceneController::Build(canvas);
    menu->object()->SetActive(true);
    menu->InitializeAtUnitIcon(VO::UnitVOs::FindById(5));
    Step();
    menu->OnClickEnhancementButton();
    Step();
    auto enhance = menu->_EnhanceContoroller;
    auto result = menu->_GradeUpContoroller->_gradeUpResultObject;
    struct Case {
        int level;
        bool shown;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        // Switched off by hand, so that finding the result shown afterwards can only come from
        // this round's enhancement.
        result->SetActive(false);
        ASSERT_TRUE(enhance->_executeButton->interactable) << c.level;
        Platform::Tap(enhance->_executeButton->object());
        ASSERT_TRUE(PumpUntil([&] { return VO::UnitVOs::FindById(5)->enhancement_level == c.level; })) << c.level;
        Advance(1.5);
        Step(3);
        EXPECT_EQ(result->activeInHierarchy(), c.shown) << c.level;
        // The status page slid in with the totals and the marks played their show.
        ASSERT_TRUE(menu->_unitParamatorController->animator && menu->_UpDownContoroller->_anim);
        EXPECT_TRUE(menu->_unitParamatorController->animator->GetCurrentAnimatorStateInfo(0).IsName("Status_in"));
        EXPECT_TRUE(menu->_UpDownContoroller->_anim->GetCurrentAnimatorStateInfo(0).IsName("Status_Levelup"));
        if (c.shown) {
            EXPECT_EQ(menu->_GradeUpContoroller->_gradeUpResult->_titleText->text, "能力ポイント獲得");
            EXPECT_EQ(menu->_GradeUpContoroller->_gradeUpResult->_p_pointText->text, "+3");
        }
        // Leaves the after-growth state in both cases, with or without points, so that the next
        // round can use the enhancement button again.
        menu->OnClickAfterLvUpButton();
        Step();
    }
}

// A growth show the player's own tap cuts short: a page tapped during the level-up or the
// enhancement show stays the page shown, with no result over it, while the level gauge and
// the list follow the growth; another unit taken during the show stays the unit shown.
TEST_F(EnhanceTest, AGrowthShowCutByThePlayersTapLeavesThePageAndTheUnitThePlayerChose) {
    Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
        return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
    };
    enum class Growth { Level, Enhancement };
    enum class Cut { Page, Unit };
    struct Case {
        const char* name;
        Growth growth;
        Cut cut;
    } cases[] = {{"level up, the status page", Growth::Level, Cut::Page},
                 {"enhancement, the status page", Growth::Enhancement, Cut::Page},
                 {"enhancement, another unit", Growth::Enhancement, Cut::Unit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnitMenuSceneController::ResetStatics();
        server->Control("POST", "reset", "{}");
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        VO::UnitVOs::CreateAndUpdate(StandInUnits());
        HoldGrowthResources();
        VO::PlayerState::MyPlayer()->money = 500;
        auto menu = UnitMenuSceneController::Build(canvas);
        menu->object()->SetActive(true);
        auto unit = VO::UnitVOs::FindById(5);
        menu->InitializeAtUnitIcon(unit);
        Step();
        // Kept as numbers because the unit's record is changed in place by the reply; the waits
        // below compare against them.
        const int level = unit->level, enhancement = unit->enhancement_level;
        if (c.growth == Growth::Level) {
            ASSERT_EQ(Platform::Tap(menu->_lvUpButton->object()), Platform::PointerResult::Delivered);
            Step();
            auto panel = menu->_levelUpController;
            // The level-up button is held down: the level shown on the panel climbs while the
            // pointer is down, and the unit's own level rises only after the release. The loop
            // stops at the first level gained, or after 600 frames, where the assertion then
            // fails. The local panel hides the fixture's member of the same name.
            ASSERT_EQ(Platform::EventSystem::Current().PointerDown(panel->_executeButton->object()),
                      Platform::PointerResult::Delivered);
            for (int i = 0; i < 600 && panel->currentLevel() == level; ++i) Step();
            ASSERT_GT(panel->currentLevel(), level);
            Platform::EventSystem::Current().PointerUp();
            ASSERT_TRUE(PumpUntil([&] { return unit->level > level; }));
        } else {
            menu->OnClickEnhancementButton();
            Step();
            ASSERT_TRUE(menu->_EnhanceContoroller->_executeButton->interactable);
            ASSERT_EQ(Platform::Tap(menu->_EnhanceContoroller->_executeButton->object()), Platform::PointerResult::Delivered);
            ASSERT_TRUE(PumpUntil([&] { return unit->enhancement_level > enhancement; }));
        }
        Step();  // the show runs
        std::shared_ptr<VO::UnitVO> other;
        if (c.cut == Cut::Page) {
            ASSERT_EQ(Platform::Tap(menu->_statusButton->object()), Platform::PointerResult::Delivered);
        } else {
            const auto& list = menu->_SortMainController->SortUnitList();
            int index = -1;
            // Takes the first entry that holds a unit other than 5, skipping empty ones. The index
            // stays -1 if there is none, which the assertion catches before it is used.
            for (size_t i = 0; i < list.size() && index < 0; ++i)
                if (list[i] && list[i]->id != 5) index = static_cast<int>(i);
            ASSERT_GE(index, 0);
            other = list[static_cast<size_t>(index)];
            menu->onClickUnitIcon(index);
        }
        // Longer than the 1.5 seconds the other tests give the show, so a step of the cut show
        // that still came late would already have changed the page or the unit.
        Advance(2.0);
        Step(3);
        if (c.cut == Cut::Page) {
            EXPECT_EQ(UnitMenuSceneController::menuState(), UnitMenuSceneController::MenuState::status_menu);
            EXPECT_EQ(menu->_lvNum->text, std::to_string(unit->level)) << "the level gauge follows";
        } else {
            // Taking another unit does not leave the enhancement page; the page stays and both the
            // menu and its panel move to that unit.
            EXPECT_EQ(UnitMenuSceneController::menuState(), UnitMenuSceneController::MenuState::enhancement_up);
            EXPECT_EQ(menu->selectedUnit(), other) << "the menu's record stays on the unit taken";
            EXPECT_EQ(menu->_EnhanceContoroller->unit(), other);
        }
        EXPECT_FALSE(menu->_afterLvUpFullButton->object()->activeSelf()) << "no result over the page";
        EXPECT_FALSE(menu->_GradeUpContoroller->_gradeUpResultObject->activeSelf());
        // Each case builds its own menu on the shared canvas, so this one is removed before the
        // next is built.
        Platform::DestroyImmediate(menu->object());
        Step();
    }
}

}  // namespace
