#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/support/ProxyFixture.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "support/PumpUntil.h"
#include "units/AccessoryController.h"
#include "units/AccessoryListController.h"
#include "units/AccessoryPropertyController.h"
#include "units/LoadoutParts.h"
#include "units/RuneListController.h"
#include "units/RuneSetController.h"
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

// The accessory and rune pages on the executable's windows, against the stand-in: unit 5
// wears rune 201 (position 2); rune 202 of that position is free; accessory 103 is free.
class AccessoryRuneTest : public VoranthTest::ProxyTest {
protected:
    // The order matters: the master rows are changed before BuildMasters() reads them, and the
    // windows are put into NetEnvironment after Start().
    void SetUp() override {
        ProxyTest::SetUp();
        // Accessory levels up to 10; the level-3 passive asks for skill group 101 (unit 5's 一閃),
        // the level-1 one for 401, which no skill carries.
        auto masters = VoranthTest::SampleMasters();
        // Group 1 for the top level, group 2 (the accessory's rarity) for each level's size.
        json::array levels;
        // Codes are group * 100 + level, so group 2 at level 3 is 203. The experience to the next
        // level is 40 times the level, 120 at level 3, and 0 at level 10, where no further level
        // exists. The detail test expects these numbers as "7/120" and "7/0".
        for (int group = 1; group <= 2; ++group)
            for (int l = 1; l <= 10; ++l)
                levels.push_back(json::object{{"code", group * 100 + l}, {"level", l}, {"level_group", group},
                                              {"next_exp", l == 10 ? 0 : 40 * l}});
        masters["equipment_level_masters"] = levels;
        auto& passives = masters["equipment_level_passive_masters"].as_array();
        // A copy of the second row, so fields not set below keep that row's values. Being a copy,
        // it also stays valid when push_back moves the array's elements.
        json::object third = passives[1].as_object();
        third["code"] = 3;
        third["level"] = 3;
        third["ability_groups"] = json::array{101};
        third["active_ability_damage_ratio"] = 10;
        third["active_ability_rt_ratio"] = -5;
        passives.push_back(third);
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        Quillmere::Voranth2::Startup::Start();
        Quillmere::Voranth2::NetEnvironment::Instance().windows = windows;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::RectTransform>()->sizeDelta = {1280, 720};
    }
    // Runs even when SetUp() failed, so the canvas may still be null. Pages and windows go before
    // the singletons are reset, and the base class comes last, mirroring SetUp().
    void TearDown() override {
        if (canvas) Platform::DestroyImmediate(canvas);
        WindowManager::CloseAllWindow();
        Quillmere::Voranth2::AppMain::ResetStatics();
        Quillmere::Voranth2::NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        ProxyTest::TearDown();
    }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
    std::shared_ptr<SceneObject> Page(const char* name) { return Loadout::Box(name, canvas, {0, 0}, {1280, 720}); }
    static std::shared_ptr<VO::UnitVO> Unit(int id) { return VO::UnitVOs::FindById(id); }
    // Gives the object itself by default, or its component of type T. Parts that are switched off
    // must be found too, since tests look them up to check that activeSelf() is false.
    template <class T = SceneObject>
    static std::shared_ptr<T> Part(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return SceneObjectExtensions::FindDeep(root, name, true);
        else
            return SceneObjectExtensions::FindDeep<T>(root, name, true);
    }
    // Registers an accessory with 7 experience points. A unit_id of 0 makes it free; otherwise
    // that unit wears it at the given position.
    static std::shared_ptr<VO::EquipmentVO> Accessory(int id, int level, int unit_id, int position) {
        auto piece = VO::EquipmentVO::CreateAndUpdate(
            json::object{{"id", id}, {"equipment_code", 5003}, {"level", level}, {"exp", 7}, {"unit_id", unit_id},
                         {"position", position}},
            nullptr);
        VO::EquipmentVOs::Add(piece);
        return piece;
    }
    // The last question window in the manager's tree, or null when there is no manager or no such
    // window. Tests also use null as proof that nothing was asked.
    static std::shared_ptr<YesNoWindow> Question() {
        auto manager = WindowManager::instance();
        auto all = manager ? manager->object()->GetComponentsInChildren<YesNoWindow>() : std::vector<std::shared_ptr<YesNoWindow>>{};
        return all.empty() ? nullptr : all.back();
    }
    // Lets half a second of loop time pass before the tap and again after it. A failed ASSERT
    // leaves only this helper, not the calling test, which goes on with its next line.
    void Answer(const char* button) {
        auto question = Question();
        ASSERT_TRUE(question);
        Advance(0.5);
        Platform::Tap(Part(question->object(), button));
        Advance(0.5);
    }
    // The condition never holds, so the 20 calls run to their 15 ms limit, about 0.3 seconds
    // together. This gives a request that should not exist the time to show up before a test
    // checks that none was sent.
    void Settle() {
        for (int i = 0; i < 20; ++i) PumpUntil([] { return false; }, std::chrono::milliseconds(15));
    }

    // Parent of the pages made by Page(); destroying it in TearDown() takes them along.
    std::shared_ptr<SceneObject> canvas;
};

// Three different numberings meet here: a worn position of 1 is slot index 1, which is the object
// "IconAccessory2", and a tap on it reports 3.
TEST_F(AccessoryRuneTest, AccessorySlotsShowWhatIsWornUnlockTheirCountAndReportSlotPlusTwo) {
    auto unit = Unit(5);
    unit->unit_enhancement_code = 3;  // three slots
    VO::EquipmentVOs::FindByID(103)->unit_id = 5;
    VO::EquipmentVOs::FindByID(103)->position = 1;
    Accessory(150, 1, 5, 9);  // a position beyond the six: shown nowhere
    auto panel = AccessoryController::Build(Page("AccessoryDisplay"));
    Step();
    std::vector<int> taps;
    panel->initialize(unit, [&](int i) { taps.push_back(i); });
    Settle();
    Step(3);
    auto slot = [&](int s) { return Part(panel->_accessaryInfo, "IconAccessory" + std::to_string(s + 1)); };
    EXPECT_EQ(panel->_keyRingUnitVOs.at(1)->id, 103);
    EXPECT_EQ(Part<Platform::Text>(slot(1), "Name")->text, "木の数珠");
    EXPECT_TRUE(Part(slot(1), "Name")->activeSelf());
    // Open but empty slots: the empty picture and no lock.
    for (int s : {0, 2}) {
        EXPECT_EQ(slot(s)->GetComponent<Platform::RawImage>()->texture, panel->_emptyEquip) << s;
        EXPECT_FALSE(Part(slot(s), "LockText")->activeSelf()) << s;
    }
    for (int s : {3, 4, 5}) {
        EXPECT_TRUE(Part(slot(s), "LockText")->activeSelf()) << s;
        EXPECT_EQ(slot(s)->GetComponent<Platform::RawImage>()->texture, panel->_lockEquip) << s;
    }
    for (int s = 0; s < 6; ++s) Platform::Tap(slot(s));
    // Six taps but three reports, as the locked slots 3 to 5 stay silent. The open indexes 0, 1
    // and 2 report 2, 3 and 4.
    EXPECT_EQ(taps, (std::vector<int>{2, 3, 4}));
    // Another unit, without an enhancement row: no slot takes a tap any more.
    auto other = Unit(9);
    other->unit_enhancement_code = 0;
    // Both callbacks write to the same list, so a tap action left over from the first unit would
    // be noticed as well.
    panel->initialize(other, [&](int i) { taps.push_back(i); });
    taps.clear();
    for (int s = 0; s < 6; ++s) Platform::Tap(slot(s));
    EXPECT_TRUE(taps.empty()) << "unit 9 has no enhancement row: every slot locked";
}

// The three accessories share one equipment code and differ in level, which decides the passive
// that applies: level 1 asks for a skill group unit 5 lacks, level 3 for one it has.
TEST_F(AccessoryRuneTest, TheDetailDimsWhatTheUnitMayNotWearAndSetsWithTheQuestionWhenWorn) {
    auto unit = Unit(5);
    auto dimmed = Accessory(151, 1, 0, 0);     // its passive asks for group 401
    auto allowed = Accessory(152, 3, 9, 4);    // group 101, worn by unit 9
    auto top = Accessory(153, 10, 0, 0);
    auto list = AccessoryListController::Build(Page("SelectAccessoryDisplay"));
    Step();
    int done = 0;
    // The 2 is the position that must turn up in the request body. The 0 says that no accessory is
    // worn in this slot.
    list->Initilize({dimmed, allowed, top}, unit, [&] { ++done; }, 2, 0);
    auto& detail = *list->_property;
    EXPECT_EQ(detail._name->text, "無し");
    EXPECT_TRUE(Part(list->_enEquipIcon, "SelectingFrame")->activeSelf());
    // Counts from 1 and only over children with "Clone" in their name, so other children of the
    // list root do not shift the numbers. The icons follow the order of the vector given to
    // Initilize().
    auto tapIcon = [&](int n) {
        int k = 0;
        for (const auto& c : list->_listRoot->children())
            if (c->name().find("Clone") != std::string::npos && ++k == n) Platform::Tap(Part(c, "SelectingBase"));
    };
    tapIcon(1);
    EXPECT_EQ(detail._name->color, Loadout::kRed);
    EXPECT_FALSE(detail._setButton->interactable);
    EXPECT_EQ(detail._setText->color, Loadout::kGreyLabel);
    EXPECT_EQ(detail._conditionText->text, "装備条件：対応スキルの所持");
    // A negative MP figure carries the gain mark, while a damage figure of 0% carries the loss
    // mark rather than none.
    EXPECT_EQ(detail.skillMpRatio->text, "-5%");
    EXPECT_EQ(detail.MpBrush->color, Loadout::kGainMark);
    EXPECT_EQ(detail.skillDamageRatio->text, "0%");
    EXPECT_EQ(detail.DamageBrush->color, Loadout::kLossMark);
    EXPECT_FALSE(detail.skillName->object()->activeSelf()) << "no active skill of group 401";
    // The remove entry has no skill condition, so choosing it must enable the button that the
    // dimmed accessory had disabled.
    Platform::Tap(Part(list->_enEquipIcon, "SelectingBase"));
    EXPECT_TRUE(detail._setButton->interactable);
    EXPECT_EQ(detail._setText->color, Loadout::kWhite);

    tapIcon(2);
    EXPECT_EQ(detail._equipmentLevel->text, "3/10");
    EXPECT_EQ(detail._equipmentExp->text, "7/120");
    EXPECT_EQ(detail._name->color, Loadout::kWhite);
    EXPECT_TRUE(detail._setButton->interactable);
    EXPECT_EQ(detail.skillName->text, "一閃");
    EXPECT_EQ(detail.skillDamageRatio->text, "+10%");
    EXPECT_EQ(detail.skillCtRatio->text, "+5%");
    EXPECT_EQ(detail.CTBrush->color, Loadout::kLossMark);
    EXPECT_TRUE(Part(detail._equipmentStatus, "SelectingStatusMind")->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(Part(detail._equipmentStatus, "SelectingStatusMind"), "Num")->text, "+10");
    // Unit 9 wears this accessory, so the set asks first and sends its request only after the
    // answer.
    Platform::Tap(detail._setButton->object());
    Answer("YesButton");
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    const auto sent = RequestsTo("/api/units/5/equip.json");
    ASSERT_EQ(sent.size(), 1u);
    auto body = json::parse(sent[0].body).as_object();
    EXPECT_EQ(body.at("position").as_int64(), 2);
    EXPECT_EQ(body.at("equipment_id").as_int64(), 152);
    // The same object that was worn by unit 9 at position 4 has moved, so holders of the pointer
    // see the change.
    EXPECT_EQ(allowed->unit_id, 5);
    EXPECT_EQ(allowed->position, 2);

    // At the top level the bar is full.
    tapIcon(3);
    EXPECT_EQ(detail._equipmentLevel->text, "10/10");
    // With 0 points to the next level, 7/0 gives no usable ratio, so the full bar checked below
    // has to be a case of its own.
    EXPECT_EQ(detail._equipmentExp->text, "7/0");
    EXPECT_FLOAT_EQ(detail._expBar->fillAmount(), 1.0f);
    // The remove entry on an empty slot calls back without a request.
    Platform::Tap(Part(list->_enEquipIcon, "SelectingBase"));
    Platform::Tap(detail._setButton->object());
    // Checked without pumping: the callback has to come within the tap itself.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(RequestsTo("/api/units/5/unequip.json").size(), 0u);
}

// Covers the way a rune is lost: taking one off destroys it, so the picker has to ask, and only a
// yes may send the break request.
TEST_F(AccessoryRuneTest, RuneSlotsReportTheirPositionsAndThePickerBreaksOnlyAfterTheQuestion) {
    auto unit = Unit(5);
    auto slots = RuneSetController::Build(Page("RuneDisplay"));
    Step();
    std::vector<int> taps;
    slots->initialize(unit, [&](int p) { taps.push_back(p); });
    slots->initialize(unit, [&](int p) { taps.push_back(p); });  // again: still one action each
    for (int p = 1; p <= 5; ++p) {
        auto slot = Part(slots->_runeObjectRoot, "IconRune" + std::to_string(p));
        // Of the five positions only 2 is filled, by rune 201, so only its name is shown.
        EXPECT_EQ(Part(slot, "Name")->activeSelf(), p == 2) << p;
        Platform::Tap(Part(slot, "Icon"));
    }
    // The slots were initialized twice, so an action added rather than replaced would put numbers
    // in here twice.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Part<Platform::Text>(Part(slots->_runeObjectRoot, "IconRune2"), "Name")->text, "紅の符");

    auto picker = RuneListController::Build(Page("SelectRuneDisplay"));
    Step();
    int done = 0;
    auto free202 = VO::RuneVOs::FindByID(202);
    free202->level = 3;
    // The list offers rune 202, while the last argument names the worn rune 201, the one a removal
    // breaks.
    picker->Initilize({free202}, unit, [&] { ++done; }, 201);
    auto name = Part<Platform::Text>(Part(picker->_property, "RuneName"), "Text");
    EXPECT_EQ(name->text, "無し");
    for (const auto& child : picker->_scrollContent->object()->children())
        if (child->name().find("Clone") != std::string::npos) Platform::Tap(Part(child, "SelectingBase"));
    EXPECT_EQ(name->text, "紅の符");
    EXPECT_EQ(Part<Platform::Text>(picker->_property, "AdditionNum")->text, "+2");
    EXPECT_TRUE(Part(picker->_property, "AdditionBrush")->activeSelf());
    // The remove entry with a rune worn asks; いいえ sends nothing, はい breaks it.
    Platform::Tap(Part(picker->_enEquipIcon, "SelectingBase"));
    Platform::Tap(picker->_exeButton->object());
    auto question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(Part<Platform::Text>(question->object(), "MainText")->text, "勾玉を外すと勾玉は破壊されますが\nよろしいですか？");
    Answer("NoButton");
    // Waits before the check, since an empty request list right after the answer would prove
    // little.
    Settle();
    EXPECT_TRUE(RequestsTo("/api/runes/break.json").empty());
    // The remove entry is still chosen after the no, so the same button asks again.
    Platform::Tap(picker->_exeButton->object());
    Answer("YesButton");
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    const auto sent = RequestsTo("/api/runes/break.json");
    ASSERT_EQ(sent.size(), 1u);
    // The worn rune is broken, not rune 202, which was tapped earlier in the list.
    EXPECT_EQ(json::serialize(json::parse(sent[0].body).at("ids")), "[201]");
    // A broken rune leaves the player's data altogether, whereas one that is merely replaced stays
    // there with unit_id 0.
    EXPECT_EQ(VO::RuneVOs::FindByID(201), nullptr);
    // The slots are initialized again before the position is read as empty.
    slots->initialize(unit, [&](int p) { taps.push_back(p); });
    EXPECT_FALSE(Part(Part(slots->_runeObjectRoot, "IconRune2"), "Name")->activeSelf()) << "the position is empty";
    // With nothing worn the remove entry does nothing.
    picker->Initilize({free202}, unit, [&] { ++done; }, 0);
    Platform::Tap(picker->_exeButton->object());
    Settle();
    // Still 1: unlike the accessory list, which calls back for an empty slot, the rune picker does
    // not report anything here.
    EXPECT_EQ(done, 1);
}

// Replacing destroys nothing, so the picker must send the request without asking, although rune
// 201 is worn at that position.
TEST_F(AccessoryRuneTest, APutOnRuneTakesTheEarlierOneOfItsPositionOffWithoutAQuestion) {
    auto unit = Unit(5);
    auto picker = RuneListController::Build(Page("SelectRuneDisplay"));
    Step();
    int done = 0;
    picker->Initilize({VO::RuneVOs::FindByID(202)}, unit, [&] { ++done; }, 201);
    for (const auto& child : picker->_scrollContent->object()->children())
        if (child->name().find("Clone") != std::string::npos) Platform::Tap(Part(child, "SelectingBase"));
    Platform::Tap(picker->_exeButton->object());
    // Looked at right after the tap, before the loop is pumped for the reply.
    EXPECT_FALSE(Question()) << "no question";
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // Compares the whole trace, so an extra request to take off or break rune 201 would fail the
    // test too. The reload names only unit 5.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"POST /api/units/5/equip_rune.json", "GET /api/units.json?&ids[]=5"}));
    EXPECT_EQ(VO::RuneVOs::FindByID(202)->unit_id, 5);
    EXPECT_EQ(VO::RuneVOs::FindByID(201)->unit_id, 0) << "free again, offered like any other";
}

// The accessory set and the rune picker's put-on and break failing in every way: after the
// sender's window the picker stays on its choice with nothing over it, and the next execute
// goes through. A set or put-on reads nothing of its own reply: short of a key is the units'
// reload after it.
class AccessoryRuneFailureTest : public AccessoryRuneTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    void SetUp() override {
        AccessoryRuneTest::SetUp();
        // Replaces the windows set by the base fixture, so a failed request opens a window that
        // AnswerWindow() can close.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
        // An existing modal must not catch the taps meant for the picker.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    }
};

// Runs two rounds on one picker, first putting on rune 202 and then breaking it. In both the
// action fails once, the callback count must not move, and a repeated tap has to finish the job.
TEST_P(AccessoryRuneFailureTest, AFailedPutOnOrBreakKeepsThePickerAndTheNextExecuteGoesThrough) {
    auto unit = Unit(5);
    auto picker = RuneListController::Build(Page("SelectRuneDisplay"));
    Step();
    int done = 0;
    picker->Initilize({VO::RuneVOs::FindByID(202)}, unit, [&] { ++done; }, 201);
    for (const auto& child : picker->_scrollContent->object()->children())
        if (child->name().find("Clone") != std::string::npos) Platform::Tap(Part(child, "SelectingBase"));
    // An unusable reply to the put-on itself would go unnoticed because its content is not read,
    // so that kind of failure is scripted on the reload instead.
    const bool reload = GetParam().unusable;
    FailingReplies::Script(*server, reload ? "/api/units.json" : "/api/units/5/equip_rune.json", GetParam());
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(picker->object()->activeInHierarchy());
    // The choice is not tapped again: the picker must still hold rune 202 from before the failure.
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(VO::RuneVOs::FindByID(202)->unit_id, 5);

    // The break of the rune now worn, asked again after the failure.
    picker->Initilize({VO::RuneVOs::FindByID(201)}, unit, [&] { ++done; }, 202);
    ASSERT_TRUE(FailingReplies::NothingLeftOver());  // the put-on's overlay gone
    Platform::Tap(Part(picker->_enEquipIcon, "SelectingBase"));
    // The break is scripted on its own path for all kinds of failure, with no switch to the
    // reload.
    FailingReplies::Script(*server, "/api/runes/break.json", GetParam());
    // Requiring Delivered reports an overlay that swallows the tap at this line, rather than later
    // as a missing question.
    ASSERT_EQ(Platform::Tap(picker->_exeButton->object()), Platform::PointerResult::Delivered);
    Answer("YesButton");
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(done, 1);
    // After the failed break the rune must still be in the player's data; only the retry below may
    // remove it.
    EXPECT_TRUE(VO::RuneVOs::FindByID(202));
    ASSERT_EQ(Platform::Tap(picker->_exeButton->object()), Platform::PointerResult::Delivered);
    Answer("YesButton");
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(VO::RuneVOs::FindByID(202), nullptr);
}

// Goes through the question on both attempts, as the accessory still belongs to unit 9 after the
// first one.
TEST_P(AccessoryRuneFailureTest, AFailedAccessorySetKeepsTheDetailAndTheNextSetGoesThrough) {
    auto unit = Unit(5);
    auto worn = Accessory(152, 3, 9, 4);  // worn by unit 9: set after the question
    auto list = AccessoryListController::Build(Page("SelectAccessoryDisplay"));
    Step();
    int done = 0;
    list->Initilize({worn}, unit, [&] { ++done; }, 2, 0);
    for (const auto& child : list->_listRoot->children())
        if (child->name().find("Clone") != std::string::npos) Platform::Tap(Part(child, "SelectingBase"));
    auto& detail = *list->_property;
    ASSERT_TRUE(detail._setButton->interactable);
    // Shared by the failing and the successful attempt. Its ASSERTs end only the lambda, so a
    // failure here does not stop the test at once.
    auto set = [&] {
        ASSERT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_EQ(Platform::Tap(detail._setButton->object()), Platform::PointerResult::Delivered);
        Answer("YesButton");
    };
    FailingReplies::Script(*server, GetParam().unusable ? "/api/units.json" : "/api/units/5/equip.json", GetParam());
    set();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // The failure must not count as done, or the page's owner would be told of a set that did not
    // finish.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(list->object()->activeInHierarchy());
    set();
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // Only the second attempt is followed by checks of the owner and position, once the callback
    // has come.
    EXPECT_EQ(worn->unit_id, 5);
    EXPECT_EQ(worn->position, 2);
}

// Runs both parameterized tests once for each entry of FailingReplies::All(), with the test names
// made by FailingReplies::Name.
INSTANTIATE_TEST_SUITE_P(Failures, AccessoryRuneFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

}  // namespace
