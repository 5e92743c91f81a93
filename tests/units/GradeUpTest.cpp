/*
 * Drives the grade-up panel, its result window and the list picker with pointer events against a
 * local test server, and checks the daily reset calculation directly. SetUp loads masters, units
 * and items and builds the panel, but each test calls Init itself, so it can change counts, items
 * or masters first. A dedication runs from a drop on the zone to a request, and its reply reaches
 * the callback given in Init, which records the number it receives and passes the unit to
 * GradeUpExecute. Tests therefore pump until replies is no longer empty before they check the unit
 * or the result window.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterTestData.h"
#include "model/master/ServerDate.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/DragObject.h"
#include "units/GradeUpControlloer.h"
#include "units/GradeUpListController.h"
#include "units/GradeUpResultController.h"
#include "windows/icons/ProductionItemDetail.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::UnitMenu::DragObject;
using Quillmere::Voranth2::Scenes::UnitMenu::DropObject;
using Quillmere::Voranth2::Scenes::UnitMenu::GradeUpControlloer;
using Quillmere::Voranth2::Scenes::UnitMenu::GradeUpListController;
using Platform::SceneObject;

// Reads the whole file into memory before parsing. If it cannot be opened the text stays empty and
// parse throws, so a wrong source directory shows up as a failure here and not as missing units
// later.
json::object StandInScenario() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

// The grade-up panel on its own for the stand-in's unit 5 (grade 1, needing 10): its
// present items are 10001 (held) and 10003 (not held); the daily cap is 5.
class GradeUpTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        auto scenario = StandInScenario();
        VO::UnitVOs::CreateAndUpdate(scenario.at("units"));
        VO::ItemVOs::Update(scenario.at("items"));
        unit = VO::UnitVOs::FindById(5);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        panel = GradeUpControlloer::Build(canvas);
        Step();
    }
    void TearDown() override {
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // Kept out of SetUp because the panel has to see what a test changed beforehand, such as the
    // day's present count. It can be called again on the same panel, as the server time test does
    // for each case.
    void Init() {
        panel->initilize(unit, [this](std::shared_ptr<VO::UnitVO> u, int diff) {
            // The number is stored before GradeUpExecute runs, so a non-empty list means that a
            // dedication was answered, and its size tells how many were.
            replies.push_back(diff);
            panel->GradeUpExecute(u);
        });
        Step();
    }
    // The slot is a zero-based index into Slots() and is not range-checked; the tests pass 0 or 1.
    std::shared_ptr<SceneObject> Picture(int slot) {
        return SceneObjectExtensions::FindDeep(panel->Slots()[static_cast<size_t>(slot)], "GradeItemIcon", true);
    }
    // The label has to be found even while it is hidden, since tests dereference it to assert that
    // it is inactive.
    std::shared_ptr<Platform::Text> Num(int slot) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(panel->Slots()[static_cast<size_t>(slot)], "GradeItemNum", true);
    }

    std::shared_ptr<VO::UnitVO> unit;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<GradeUpControlloer> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
    std::vector<int> replies;
};

TEST_F(GradeUpTest, AtTheDailyCapEverySlotIsGreyTheZoneTakesNoDropAndTheCentreSaysSo) {
    // Equal to the cap of 5, so this is the first count at which dedicating is refused. It is set
    // before Init because the panel is checked straight after it.
    unit->todays_present_count = 5;
    Init();
    ASSERT_EQ(panel->presentItems().size(), 2u);
    EXPECT_TRUE(panel->_circleCenterText->object()->activeSelf());
    EXPECT_EQ(panel->_circleCenterText->text, "本日の奉納上限です");
    // About 0.502. The colours are compared for equality, so the value is written as the same
    // division and not as a rounded decimal.
    const float grey = 128.0f / 255.0f;
    for (int slot : {0, 1}) {
        EXPECT_TRUE(panel->Slots()[static_cast<size_t>(slot)]->activeSelf());
        EXPECT_EQ(Picture(slot)->GetComponent<Platform::RawImage>()->color, (Platform::Color{grey, grey, grey, 1}));
        // Slot 0 holds an item the player owns, and it is disabled all the same: the cap outranks
        // possession.
        EXPECT_FALSE(Picture(slot)->GetComponent<DragObject>()->effectiveFlg);
    }
    EXPECT_FALSE(panel->Slots()[2]->activeSelf()) << "two rows, the third slot hidden";
    EXPECT_FALSE(panel->_dropTarget->effectiveFlg);
    EXPECT_FALSE(panel->_gradeupExeButton->object()->activeSelf());
}

TEST_F(GradeUpTest, AnItemHeldTwiceShowsItsCountAndItsPictureDroppedOnTheZoneDedicatesIt) {
    // Raises item 10001 to two before the panel is initialised, because a count label appears for
    // two or more but not for a single item.
    VO::ItemVOs::Update(json::parse(R"([{"id":1,"item_code":10001,"num":2}])"));
    Init();
    EXPECT_FALSE(panel->_circleCenterText->object()->activeSelf());
    EXPECT_EQ(panel->_circleCenterText->text, "奉納してください");
    ASSERT_TRUE(Num(0)->object()->activeSelf());
    EXPECT_EQ(Num(0)->text, "×2");
    EXPECT_FALSE(Num(1)->object()->activeSelf()) << "not held";
    EXPECT_TRUE(Picture(0)->GetComponent<DragObject>()->effectiveFlg);

    auto& events = Platform::EventSystem::Current();
    // Both positions are read before the press, so the two half moves below add up to exactly the
    // distance from the picture to the zone.
    const auto from = Platform::EventSystem::ScreenPositionOf(*Picture(0));
    const auto to = Platform::EventSystem::ScreenPositionOf(*panel->_dropTarget->object());
    ASSERT_EQ(events.PointerDown(Picture(0)), Platform::PointerResult::Delivered);
    // PointerMove takes an offset, not a position. Stopping halfway leaves the drag in progress,
    // which is when the guide arrow has to be visible.
    events.PointerMove((to - from) * 0.5f);
    EXPECT_TRUE(panel->_arrowAnim->activeSelf()) << "the guide while dragging";
    events.PointerMove((to - from) * 0.5f);
    events.PointerUp();
    EXPECT_FALSE(panel->_arrowAnim->activeSelf());
    // The drop only starts the request; the unit and the result window are checked once the reply
    // has been handled.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !replies.empty(); }));
    const auto sent = server->Requests();
    auto it = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.path == "/api/units/5/present_item.json"; });
    ASSERT_NE(it, sent.end());
    // The request names the present row by its own code, 1, and not by the item code 10001.
    EXPECT_EQ(json::parse(it->body).at("unit_present_item_code"), 1);
    // A dedication reports 0 here, and exactly one entry shows that the callback ran once for the
    // drop.
    EXPECT_EQ(replies, std::vector<int>{0});
    // The stand-in's row gives 100 grade experience and 1 awake point.
    EXPECT_EQ(unit->grade_exp, 100);
    // The 100 experience is far above the 10 that grade 1 needs, which is why the grade-up button
    // is expected further down.
    ASSERT_TRUE(panel->_gradeUpResultObject->activeSelf());
    EXPECT_EQ(panel->_gradeUpResult->_titleText->text, "奉納結果");
    EXPECT_TRUE(panel->_gradeUpResult->_p_pointObject->activeSelf());
    EXPECT_EQ(panel->_gradeUpResult->_p_pointText->text, "+1");
    EXPECT_EQ(panel->_gradeUpResult->_e_pointText->text, "+100");
    // The full gauge now offers the grade up.
    EXPECT_TRUE(panel->_gradeupExeButton->object()->activeSelf());
    // Two were held and one was dedicated, so 2 - 1 = 1 remains and the label goes without another
    // Init.
    EXPECT_EQ(Num(0)->object()->activeSelf(), false) << "one left: no count label";
}

// Inherits the panel fixture and adds a failure as parameter, so each kind of failure runs against
// a newly built panel and server.
class GradeUpFailureTest : public GradeUpTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    // Drags the first slot's picture onto the zone in a single move. A failed assertion in here
    // returns from this helper and not from the calling test, which goes on to its own checks.
    void Dedicate() {
        auto& events = Platform::EventSystem::Current();
        const auto from = Platform::EventSystem::ScreenPositionOf(*Picture(0));
        const auto to = Platform::EventSystem::ScreenPositionOf(*panel->_dropTarget->object());
        ASSERT_EQ(events.PointerDown(Picture(0)), Platform::PointerResult::Delivered);
        events.PointerMove(to - from);
        events.PointerUp();
    }
};

// A failed dedication or grade up leaves the panel as it was, with nothing over it, and the
// next try against the stand-in's own answer goes through.
TEST_P(GradeUpFailureTest, AFailedDedicationOrGradeUpLeavesThePanelReadyForAnotherTry) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    // Three are held so that stock cannot run out over the two dedications, and the picture stays
    // draggable for the second.
    VO::ItemVOs::Update(json::parse(R"([{"id":1,"item_code":10001,"num":3}])"));
    Init();
    // The failure is scripted just before the drag it is meant for; the second Dedicate gets the
    // server's usual answer without any further setup.
    FailingReplies::Script(*server, "/api/units/5/present_item.json", GetParam());
    Dedicate();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // The callback must not run for a failed dedication, otherwise GradeUpExecute would be called
    // with nothing gained.
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(unit->grade_exp, 0);
    Dedicate();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(unit->grade_exp, 100);
    ASSERT_TRUE(panel->_gradeupExeButton->object()->activeSelf());
    // The dedication's result closed with a tap.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        // The tap sits inside the polled condition, so it is repeated until the result window has
        // closed. The grade-up part starts only after that.
        Platform::Tap(panel->_gradeUpResult->_backGround->object());
        return !panel->_gradeUpResultObject->activeSelf();
    }));

    FailingReplies::Script(*server, "/api/units/5/grade_up.json", GetParam());
    ASSERT_EQ(Platform::Tap(panel->_gradeupExeButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_FALSE(panel->_GradeUpEffect->activeSelf()) << "no grade up: the effect goes";
    // Still the starting grade: a failed request must not raise it locally.
    EXPECT_EQ(unit->grade, 1);
    ASSERT_EQ(Platform::Tap(panel->_gradeupExeButton->object()), Platform::PointerResult::Delivered);
    // Waits for the grade and for the effect to finish, since either could come first and the
    // panel is done only when both hold.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return unit->grade == 2 && !panel->_GradeUpEffect->activeSelf(); }));
    // The failed attempt and the successful one, with no hidden retry in between.
    EXPECT_EQ(server->CountHttp("/api/units/5/grade_up.json"), 2);
}

// The list is used unfiltered, unlike in the favourite toggle's test, because here the replies'
// contents matter: experience and grade are checked after them.
INSTANTIATE_TEST_SUITE_P(Failures, GradeUpFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

// A held picture dragged away and let go, then the grey one (not held) dropped on the zone:
// the zone took drops only during the first drag, so nothing is dedicated.
// A tap anywhere on a slot, its draggable picture included, opens the item's popup with the
// item's name; the popup's background closes it. A held and a grey slot alike.
TEST_F(GradeUpTest, ATapOnASlotsPictureOrRimOpensTheItemPopupWhichItsBackgroundCloses) {
    Init();
    ASSERT_EQ(panel->presentItems().size(), 2u);
    auto popup = panel->_presentItemDescription;
    ASSERT_TRUE(popup);
    auto detail = popup->GetComponent<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>();
    ASSERT_TRUE(detail);
    // Looked up once, while the popup is still closed, and reused in every round below.
    auto background = SceneObjectExtensions::FindDeep(popup, "GradeUpItemDetailBackGround", true);
    ASSERT_TRUE(background);
    for (int slot : {0, 1}) {
        const auto name = panel->presentItems()[static_cast<size_t>(slot)]->item_master()->name;
        auto rim = SceneObjectExtensions::FindDeep(panel->Slots()[static_cast<size_t>(slot)], "GradeItemButton", true);
        // Two slots with two targets each make four rounds. The picture is tested besides the rim
        // because it also handles drags, which must not swallow a plain tap.
        for (const auto& target : {Picture(slot), rim}) {
            SCOPED_TRACE(std::to_string(slot) + " " + target->name());
            // Each round has to start with the popup closed; otherwise one left open by the
            // previous round would make the check after the tap pass by itself.
            ASSERT_FALSE(popup->activeInHierarchy());
            ASSERT_EQ(Platform::Tap(target), Platform::PointerResult::Delivered);
            Step();
            ASSERT_TRUE(popup->activeInHierarchy());
            EXPECT_TRUE(detail->itemDescriptionObejct->activeInHierarchy());
            EXPECT_EQ(detail->itemName->text, name);
            EXPECT_EQ(Platform::Tap(background), Platform::PointerResult::Delivered);
            Step();
            EXPECT_FALSE(popup->activeInHierarchy());
        }
    }
    // Dragging the picture still dedicates nothing by itself and opens no popup.
    ASSERT_EQ(Platform::EventSystem::Current().Drag(Picture(0), {0.0f, 60.0f}, 3), Platform::PointerResult::Delivered);
    Step();
    EXPECT_FALSE(popup->activeInHierarchy());
}

TEST_F(GradeUpTest, AGreyPictureDroppedOnTheZoneAfterAHeldOneWasDraggedAwaySendsNothing) {
    Init();
    ASSERT_TRUE(Picture(0)->GetComponent<DragObject>()->effectiveFlg);
    ASSERT_FALSE(Picture(1)->GetComponent<DragObject>()->effectiveFlg);
    auto& events = Platform::EventSystem::Current();
    const auto zone = Platform::EventSystem::ScreenPositionOf(*panel->_dropTarget->object());
    // Takes the whole offset and covers it in two halves, so (0, -40) becomes two moves of (0,
    // -20). An assertion failing inside ends the lambda, not the test.
    auto drag = [&](int slot, glm::vec2 by) {
        ASSERT_EQ(events.PointerDown(Picture(slot)), Platform::PointerResult::Delivered);
        events.PointerMove(by * 0.5f);
        events.PointerMove(by * 0.5f);
        events.PointerUp();
    };
    drag(0, {0.0f, -40.0f});
    // The zone must be switched off again on release. If it stayed on after the held item's drag,
    // the grey picture dropped next could be accepted.
    EXPECT_FALSE(panel->_dropTarget->effectiveFlg) << "the drag has ended";
    // The offset is measured from the second picture's own position, so the drop lands on the zone
    // and a refusal cannot be put down to a miss.
    drag(1, zone - Platform::EventSystem::ScreenPositionOf(*Picture(1)));
    // There is no event to wait for when nothing should happen, so the loop is pumped for a fixed
    // time in which a wrongly sent request could arrive.
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    for (const auto& r : server->Requests()) EXPECT_NE(r.path, "/api/units/5/present_item.json");
    EXPECT_TRUE(replies.empty());
}

TEST_F(GradeUpTest, TheResultShowsOnlyRowsAboveZeroAndAnEnhancementWithoutPointsOpensNothing) {
    Init();
    auto& result = *panel->_gradeUpResult;
    // The first argument is the point gain and the second the experience gain. With 0 and 30 the
    // point row is hidden and the other reads +30.
    result.SetGradeUpResult(0, 30);
    EXPECT_EQ(result._titleText->text, "奉納結果");
    EXPECT_FALSE(result._p_pointObject->activeSelf());
    EXPECT_TRUE(result._e_pointObject->activeSelf());
    EXPECT_EQ(result._e_pointText->text, "+30");
    // Filling in the result does not open its window; showing it is a separate step.
    ASSERT_FALSE(panel->_gradeUpResultObject->activeSelf());
    // Zero points must leave the window closed, while 3 in the call below opens it with its own
    // title and no experience row.
    panel->EnhanceResultDisplay(0);
    EXPECT_FALSE(panel->_gradeUpResultObject->activeSelf());
    panel->EnhanceResultDisplay(3);
    ASSERT_TRUE(panel->_gradeUpResultObject->activeSelf());
    EXPECT_EQ(result._titleText->text, "能力ポイント獲得");
    EXPECT_EQ(result._p_pointText->text, "+3");
    EXPECT_FALSE(result._e_pointObject->activeSelf());
    Platform::Tap(result._backGround->object());
    EXPECT_FALSE(panel->_gradeUpResultObject->activeSelf());
}

TEST_F(GradeUpTest, AUnitWithoutPresentRowsOrGradeRowSendsNothingAndOffersNoGradeUp) {
    auto masters = VoranthTest::SampleMasters();
    // Both tables are emptied and the masters rebuilt before Init, so the panel finds neither
    // items to offer nor a requirement for the next grade.
    masters["unit_present_item_masters"] = json::array{};
    masters["unit_grade_masters"] = json::array{};
    VO::MasterVO::Instance()->BuildMasters(masters);
    Init();
    for (const auto& slot : panel->Slots()) EXPECT_FALSE(slot->activeSelf());
    EXPECT_FALSE(panel->_gradeupExeButton->object()->activeSelf());
    // With no grade row there is no requirement to measure against, and the gauge is expected
    // full; the grade-up button must stay hidden even so.
    EXPECT_EQ(panel->_guage->fillAmount(), 1.0f);
    auto dedication = SceneObjectExtensions::FindDeep(panel->_guageRoot, "DedicationButton", true);
    Platform::Tap(dedication);
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server->CountHttp("/api/units/5/present_item.json"), 0);
}

// The two cases lie on either side of the 04:00 reset. At 03:59:00 it is 60 seconds away on the
// same day; at exactly 04:00:00 the next one is a full day off, 24 * 3600 = 86400 seconds.
TEST_F(GradeUpTest, TheServerTimeTheStandInGivesSetsTheNextReset) {
    struct Case {
        const char* serverTime;
        const char* reset;
        float seconds;
    } cases[] = {
        {"2026-01-02T03:59:00+09:00", "2026-01-02 04:00:00", 60.0f},
        {"2026-01-02T04:00:00+09:00", "2026-01-03 04:00:00", 86400.0f},
    };
    for (const auto& c : cases) {
        server->Control("POST", "game", std::string(R"({"config": {"server_time": ")") + c.serverTime + "\"}}");
        // Taken before Init because the server outlives each round: the second case must wait for
        // a new sync and not be satisfied by the first one's.
        const int before = server->CountHttp("/api/games/sync_server_time.json");
        Init();
        ASSERT_TRUE(VoranthTest::PumpUntil(
            [&] { return server->CountHttp("/api/games/sync_server_time.json") > before && panel->diffSeconds() != 0.0f; }))
            << c.serverTime;
        // A higher request count shows that the server was asked, not that its answer has been
        // applied, so the loop runs a little longer before the values are read.
        VoranthTest::PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(panel->offsetTime(), VO::ServerDate::Parse(c.reset)) << c.serverTime;
        EXPECT_FLOAT_EQ(panel->diffSeconds(), c.seconds) << c.serverTime;
    }
}

// The list form of the picker: only the held present items, nothing chosen until a cell is
// tapped, and the offer sends the chosen row.
TEST_F(GradeUpTest, TheListPickerOffersOnlyHeldItemsAndSendsTheChosenOne) {
    auto list = GradeUpListController::Build(canvas);
    Step();
    std::vector<std::shared_ptr<VO::UnitVO>> done;
    // The callback writes to a local vector by reference, so it must not run after this test
    // returns. The later Initilize call passes null in its place.
    list->Initilize(unit, [&](std::shared_ptr<VO::UnitVO> u) { done.push_back(std::move(u)); });
    Step();
    ASSERT_EQ(list->items().size(), 1u) << "10003 is not held";
    EXPECT_EQ(list->items()[0]->item_code, 10001);
    auto description = SceneObjectExtensions::FindDeep<Platform::Text>(list->_property, "Description", true);
    auto name = SceneObjectExtensions::FindDeep<Platform::Text>(list->_property, "Text", true);
    EXPECT_EQ(description->text, "ルミヴェインへ奉納するアイテムを選択してください。");
    EXPECT_EQ(name->text, "無し");
    EXPECT_FALSE(list->_exeButton->interactable);
    const float grey = 128.0f / 255.0f;
    EXPECT_EQ(list->_buttonText->color, (Platform::Color{grey, grey, grey, 1}));
    // Tapped although it is not interactable: the count checked after the wait proves that the
    // disabled state really stops the request and is not just a colour.
    Platform::Tap(list->_exeButton->object());
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server->CountHttp("/api/units/5/present_item.json"), 0) << "nothing chosen";

    const auto cells = list->Cells();
    ASSERT_EQ(cells.size(), 1u);
    Platform::Tap(SceneObjectExtensions::FindDeep(cells[0], "SelectingBase", true));
    EXPECT_NE(name->text, "無し");
    EXPECT_TRUE(list->_exeButton->interactable);
    EXPECT_EQ(list->_buttonText->color, (Platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(SceneObjectExtensions::FindDeep(cells[0], "SelectFrame", true)->activeSelf());
    Platform::Tap(list->_exeButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !done.empty(); }));
    const auto sent = server->Requests();
    // No such request had been sent before a cell was chosen, so the first match is the one caused
    // by this tap.
    auto it = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.path == "/api/units/5/present_item.json"; });
    ASSERT_NE(it, sent.end());
    EXPECT_EQ(json::parse(it->body).at("unit_present_item_code"), 1);
    EXPECT_EQ(done[0]->grade_exp, 100);

    // Nothing held: an empty list, the detail cleared.
    VO::ItemVOs::Update(json::parse(R"([{"id":1,"item_code":10001,"num":0}])"));
    // The same list is initialised again, which has to drop the old cell and the earlier choice:
    // the name label showed an item and must return to its placeholder.
    list->Initilize(unit, nullptr);
    Step();
    EXPECT_TRUE(list->items().empty());
    EXPECT_TRUE(list->Cells().empty());
    EXPECT_EQ(name->text, "無し");
}

// NextReset is called directly with a time and the reset hour, so this needs neither panel nor
// server. The hour itself counts as past: 03:59:59 gives 04:00 the same day, 04:00:00 gives the
// next day, and 23:00 on 31 December has to carry over into the new month and year.
TEST(GradeUpReset, TheNextDailyResetIsTodayBeforeTheHourAndTomorrowFromIt) {
    using VO::ServerDate;
    struct Case {
        const char* now;
        const char* reset;
    } cases[] = {
        {"2026-01-02 03:59:59", "2026-01-02 04:00:00"},
        {"2026-01-02 04:00:00", "2026-01-03 04:00:00"},
        {"2026-12-31 23:00:00", "2027-01-01 04:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeUpControlloer::NextReset(ServerDate::Parse(c.now), 4), ServerDate::Parse(c.reset)) << c.now;
}

}  // namespace
