/*
 * Exercises the loadout pages of the unit menu: the skill slots, the shared picker, the equipment
 * panel, drag and drop, the separate equipment picker and the grid of owned pieces. A test builds
 * a page on a canvas of fixed size, opens it through its initialise call, taps entries and the
 * execute button, then compares the server's request log, a callback counter and the model
 * objects. Replies are applied while PumpUntil or Settle runs, whereas question windows need loop
 * time through Advance. Much of the state lives in singletons, which the fixture's teardown resets
 * so that changed masters, units and windows do not reach the next test.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/proxies/UnitProxy.h"
#include "net/support/ProxyFixture.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "support/PumpUntil.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "units/DragObject.h"
#include "units/EquipListController.h"
#include "units/EquipmentController.h"
#include "units/EquipmentsListScrollView.h"
#include "units/LoadoutParts.h"
#include "units/SelectListController.h"
#include "units/SkillSetController.h"
#include "scenes/FailingReplies.h"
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

// The unit menu's loadout pages on the executable's windows, against the stand-in, whose
// unit 5 has a free skill 503, skill 501 in slot 1, the limit break 502 and two free
// passives (511, 512); it wears weapon 104 and armour 102, unit 9 wears weapon 101.
class LoadoutTest : public VoranthTest::ProxyTest {
protected:
    // The order matters: Startup::Start runs first and the recording windows are put in
    // afterwards, so the recorder is what the sender finds when a request fails.
    void SetUp() override {
        ProxyTest::SetUp();
        Quillmere::Voranth2::Startup::Start();
        // Failures of the sender are recorded; the loadout's own questions are real windows.
        Quillmere::Voranth2::NetEnvironment::Instance().windows = windows;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        // The fixed size gives pages and pointer positions a known coordinate space, which the
        // drag test relies on.
        canvas->AddComponent<Platform::RectTransform>()->sizeDelta = {1280, 720};
    }
    // The canvas goes first, so the pages are destroyed while the managers they may use still
    // exist. The check covers a SetUp that ended before the canvas was made.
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
    // Lays a page of the canvas's full size at its centre for a controller to be built on.
    std::shared_ptr<SceneObject> Page(const char* name) {
        auto o = Loadout::Box(name, canvas, {0, 0}, {1280, 720});
        return o;
    }
    // Step counts frames and Advance counts seconds; layout and input need a frame or so, window
    // animations need time.
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
    static std::shared_ptr<VO::UnitVO> Unit(int id) { return VO::UnitVOs::FindById(id); }
    // With the default type this returns the named descendant itself, otherwise the component of
    // type T on it. The two lookups return different types, hence if constexpr, which drops the
    // branch that would not compile.
    template <class T = SceneObject>
    static std::shared_ptr<T> Part(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return SceneObjectExtensions::FindDeep(root, name, true);
        else
            return SceneObjectExtensions::FindDeep<T>(root, name, true);
    }
    // The n-th entry (from 0) the picker listed.
    static std::shared_ptr<SceneObject> Entry(const SelectListController& picker, int n) {
        // Entries are recognised by "Clone" in their name. The counter moves only for those,
        // because && stops at the first false operand: for the children Base, A(Clone), B(Clone)
        // and n = 1, k becomes 0 at A and 1 at B, so B is returned. With too few entries the
        // result is null.
        int k = -1;
        for (const auto& child : picker._scrollContent->object()->children())
            if (child->name().find("Clone") != std::string::npos && ++k == n) return child;
        return nullptr;
    }
    // n must be the position of an entry that is listed; the remove tile is not among them and is
    // tapped through _enEquipIcon.
    static void Choose(const SelectListController& picker, int n) {
        Platform::Tap(Part(Entry(picker, n), "SelectingBase"));
    }
    // Keeps the order of the trace, so a test can compare the sequence of requests and not just
    // their number.
    std::vector<std::string> UnitRequests() {
        std::vector<std::string> lines;
        for (const auto& line : Trace())
            if (line.find("/api/units/") != std::string::npos || line.find("/api/units.json") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    // The manager may not exist yet when no window has been opened, and that counts as no
    // question. With several windows the last child is returned.
    static std::shared_ptr<YesNoWindow> Question() {
        auto manager = WindowManager::instance();
        auto all = manager ? manager->object()->GetComponentsInChildren<YesNoWindow>() : std::vector<std::shared_ptr<YesNoWindow>>{};
        return all.empty() ? nullptr : all.back();
    }
    // Pumps until the server has answered and the loop has had time to apply it.
    void Settle() {
        // The condition is false throughout, so each round runs to its limit: 20 rounds of 15 ms,
        // about 300 ms. It is meant for checks that something does not happen, where there is no
        // event to wait for.
        for (int i = 0; i < 20; ++i) PumpUntil([] { return false; }, std::chrono::milliseconds(15));
    }

    std::shared_ptr<SceneObject> canvas;
};

// --- the skill page -----------------------------------------------------------------------

TEST_F(LoadoutTest, SkillSlotsReportTheirFramesAndAFilledLimitBreakOpensItsDetail) {
    auto master = VO::MasterVO::GetUnitMasterVO(1010);
    ASSERT_TRUE(master);
    // The slot counts come from the unit's master, so they are set before the panel is
    // initialised.
    master->normal_active_ability_slot = 3;  // L = 1, A = 3, P = 2
    master->passive_ability_slot = 2;
    auto unit = Unit(5);
    auto page = Page("SkillDisplay");
    auto panel = SkillSetController::Build(page);
    // A minimal detail panel with just a name label. It starts inactive, so its active flag shows
    // whether a tap opened it.
    auto detailObject = Loadout::Box("Detail", canvas, {}, {1280, 720});
    detailObject->SetActive(false);
    panel->_skillDetail = detailObject->AddComponent<Quillmere::Voranth2::Scenes::Shared::SkillDetailController>();
    panel->_skillDetail->_skillName = Loadout::Label("SkillName", detailObject);
    Step();
    std::vector<int> frames;
    auto record = [&](int f) { frames.push_back(f); };
    // The limit break 502 in its slot: tapping it opens the detail, with no frame number.
    panel->initialize(unit, record);
    Step();
    Platform::Tap(Part(Part(panel->_LimitBrekeRoot, "IconLimitBreak"), "LimitButton"));
    // A filled limit break slot leads to the detail and does not report; the frame number is
    // reserved for an empty slot, which the next part checks.
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(detailObject->activeSelf());
    EXPECT_EQ(panel->_skillDetail->_skillName->text, "灯火繚乱");
    EXPECT_FALSE(Part(panel->_LimitBrekeRoot, "IconLimitBreakPossession")->activeSelf()) << "no possession unit";
    detailObject->SetActive(false);
    // Without it, the empty slot reports L - 1; normal slots L + i; passives L + A + 2 + k.
    unit->all_active_abilities[2]->is_set = false;
    panel->initialize(unit, record);
    panel->initialize(unit, record);  // twice: still one set of passive entries
    Step();
    Platform::Tap(Part(Part(panel->_LimitBrekeRoot, "IconLimitBreak"), "NormalButton"));
    // The slot objects are numbered from 1, as the reported frames L + i are.
    for (int i = 1; i <= 3; ++i) Platform::Tap(Part(Part(panel->_NormalSkillRoot, "IconSkill" + std::to_string(i)), "NormalButton"));
    int entries = 0;
    for (const auto& child : panel->_scrollContent->object()->children()) {
        if (child->name().find("Clone") == std::string::npos) continue;
        // Counted as well as tapped: the second initialise must replace the passive entries, and
        // leaving the old ones would give 4.
        ++entries;
        Platform::Tap(Part(child, "Icon"));
    }
    EXPECT_EQ(entries, 2);
    // With L = 1 and A = 3 the limit break reports 1 - 1 = 0, the normal slots 2, 3 and 4, and the
    // two passives 1 + 3 + 2 + 0 = 6 and 7.
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 3, 4, 6, 7}));
    EXPECT_FALSE(detailObject->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(Part(panel->_NormalSkillRoot, "IconSkill1"), "Name")->text, "一閃");
    // An empty slot hides its name label, so no name from an earlier unit can stay on it.
    EXPECT_FALSE(Part(Part(panel->_NormalSkillRoot, "IconSkill2"), "Name")->activeSelf());

    // A possession unit lends its limit break: the second icon shows it.
    auto lender = Unit(9);
    // The ability is added to unit 9, not to unit 5. Unit 5 reaches it only through
    // possession_unit_id, so the icon proves that the lender's abilities are searched.
    auto lent = std::make_shared<VO::ActiveAbilityVO>();
    lent->id = 901;
    lent->active_ability_code = 301;
    lent->is_set = true;
    lent->slot_num = 1;
    lender->all_active_abilities.push_back(lent);
    unit->possession_unit_id = 9;
    panel->initialize(unit, record);
    auto lentIcon = Part(panel->_LimitBrekeRoot, "IconLimitBreakPossession");
    EXPECT_TRUE(lentIcon->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(lentIcon, "Name")->text, "灯火繚乱");
    // Index 1 holds the lender's ability. The comparison is by pointer, so it has to be the very
    // object and not one with an equal name.
    EXPECT_EQ(panel->_limitBreakList.at(1), lent);
}

TEST_F(LoadoutTest, ASetAbilityOutsideItsSlotsIsLeftOut) {
    auto unit = Unit(5);
    // Slots count from 1, so 7 lies past the last slot and the passive's 0 lies before the first.
    // Used unchecked as positions, both would reach outside their lists.
    unit->all_active_abilities[1]->slot_num = 7;  // skill 501, with two normal slots
    unit->all_passive_abilities[0]->is_set = true;
    unit->all_passive_abilities[0]->slot_num = 0;
    auto panel = SkillSetController::Build(Page("SkillDisplay"));
    Step();
    panel->initialize(unit, nullptr);
    ASSERT_EQ(panel->_skillList.size(), 3u);
    // The limit break 502 is still set on this unit, so a list of nulls also shows that it is not
    // kept among the normal skills.
    for (const auto& a : panel->_skillList) EXPECT_EQ(a, nullptr);
    ASSERT_EQ(panel->_passiveList.size(), 1u);
    EXPECT_EQ(panel->_passiveList[0], nullptr);
}

// --- the picker ---------------------------------------------------------------------------------

TEST_F(LoadoutTest, MovingASkillIntoAnOccupiedSlotFreesBothFirstEachAfterTheReplyBefore) {
    auto unit = Unit(5);
    bool ready = false;
    auto free503 = unit->all_active_abilities[0];
    auto in1 = unit->all_active_abilities[1];
    // Slot 2 is filled by a real request and not by editing the object, so the server and the
    // client agree on the starting state.
    Quillmere::Voranth2::Proxy::UnitProxy().SetActiveAbility(*unit, free503, 2, [&] { ready = true; });
    ASSERT_TRUE(PumpUntil([&] { return ready; }));
    // Clears the request made for the setup, so that the sequence compared below belongs to the
    // picker alone.
    server->Reset();
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    int done = 0;
    // Slot 1 (index 0) holds 501; 503 sits in slot 2.
    picker->Initilize({free503, in1}, in1, unit, 0, [&] { ++done; }, false);
    // Entry 0 is 503, the first of the list passed in. The third and fourth arguments are the unit
    // and the slot index, the second is the ability now in that slot.
    Choose(*picker, 0);
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // First 503 leaves slot 2, then 501 leaves slot 1, and only then is 503 set into slot 1.
    // Skipping an unset would ask the server to fill an occupied slot or to hold one skill twice.
    EXPECT_EQ(UnitRequests(), (std::vector<std::string>{"POST /api/units/5/unset_active_ability.json",
                                                         "POST /api/units/5/unset_active_ability.json",
                                                         "POST /api/units/5/set_active_ability.json"}));
    const auto requests = RequestsTo("/api/units/5/set_active_ability.json");
    ASSERT_EQ(requests.size(), 1u);
    auto body = json::parse(requests[0].body).as_object();
    EXPECT_EQ(body.at("active_ability_id").as_int64(), 503);
    // The request counts slots from 1, so the picker's index 0 becomes 1.
    EXPECT_EQ(body.at("slot_num").as_int64(), 1);
    EXPECT_TRUE(free503->is_set);
    EXPECT_EQ(free503->slot_num, 1);
    // The displaced skill ends up free; it is not moved into the slot that 503 left.
    EXPECT_FALSE(in1->is_set);
    EXPECT_TRUE(windows->windows.empty()) << "the server agreed with each step";
}

TEST_F(LoadoutTest, AFailedStepStopsTheChainKeepsWhatWasDoneAndLeavesThePickerOpen) {
    auto unit = Unit(5);
    bool ready = false;
    auto free503 = unit->all_active_abilities[0];
    auto in1 = unit->all_active_abilities[1];
    Quillmere::Voranth2::Proxy::UnitProxy().SetActiveAbility(*unit, free503, 2, [&] { ready = true; });
    ASSERT_TRUE(PumpUntil([&] { return ready; }));
    server->Reset();
    // The second unset fails.
    Envelope({{"path", "/api/units/5/unset_active_ability.json"}, {"skip", 1}, {"status", 1}, {"message", "失敗"}});
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    int done = 0;
    picker->Initilize({free503, in1}, in1, unit, 0, [&] { ++done; }, false);
    Choose(*picker, 0);
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return !windows->windows.empty(); }));
    // Gives a wrongly continued chain time to send its third request before the log is compared.
    Settle();
    EXPECT_EQ(UnitRequests(), (std::vector<std::string>{"POST /api/units/5/unset_active_ability.json",
                                                         "POST /api/units/5/unset_active_ability.json"}));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(free503->is_set) << "the first change stays";
    // 501 keeps its slot, because a change is applied to the model only after the server has
    // accepted it.
    EXPECT_TRUE(in1->is_set);
    EXPECT_TRUE(picker->object()->activeInHierarchy());
    // Selection counts entries from 1, with 0 for the remove tile, so the player's choice of the
    // first entry is still there.
    EXPECT_EQ(picker->selection(), 1);

    // Passives the same way: 511 in slot 1, 512 moved into it.
    server->Reset();
    windows->windows.clear();
    // The passives are taken by position: 511 first and 512 second, which makes 512 entry 1 in the
    // picker.
    auto p511 = unit->all_passive_abilities[0], p512 = unit->all_passive_abilities[1];
    ready = false;
    Quillmere::Voranth2::Proxy::UnitProxy().SetPassiveAbility(*unit, p511, 1, [&] { ready = true; });
    ASSERT_TRUE(PumpUntil([&] { return ready; }));
    picker->Initilize(unit->all_passive_abilities, p511, unit, 0, [&] { ++done; });
    Choose(*picker, 1);
    Platform::Tap(picker->_exeButton->object());
    // The counter was still 0 after the failed chain, so 1 stands for this change alone.
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // The first line is the setup's own set of 511, which this time comes after the reset. The
    // picker adds two: 512 sits in no slot, so only 511 has to be taken out first.
    EXPECT_EQ(UnitRequests(), (std::vector<std::string>{"POST /api/units/5/set_passive_ability.json",
                                                         "POST /api/units/5/unset_passive_ability.json",
                                                         "POST /api/units/5/set_passive_ability.json"}));
    EXPECT_TRUE(p512->is_set);
    EXPECT_FALSE(p511->is_set);
}

TEST_F(LoadoutTest, TheLimitBreakListIsForViewingAndEveryOpeningStartsOnTheRemoveTile) {
    auto unit = Unit(5);
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    auto unique = Part<Platform::Text>(picker->_property, "UniqueName");
    auto removeFrame = Part(picker->_enEquipIcon, "SelectingFrame");
    // The last argument opens the list for viewing only, which hides both the remove tile and the
    // execute button.
    picker->Initilize({unit->all_active_abilities[2]}, unit->all_active_abilities[2], unit, 0, nullptr, true);
    EXPECT_FALSE(picker->_enEquipIcon->activeSelf());
    EXPECT_FALSE(picker->_exeButton->object()->activeSelf());
    EXPECT_EQ(unique->text, "無し");
    Choose(*picker, 0);
    EXPECT_EQ(unique->text, "灯火繚乱");
    // The same picker is opened again for skills, passives and equipment, which are three
    // overloads of Initilize. Each has to bring back what the viewing mode hid and drop the choice
    // of the round before.
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        if (kind == 0)
            picker->Initilize({unit->all_active_abilities[0], unit->all_active_abilities[1]}, nullptr, unit, 1, nullptr,
                              false);
        else if (kind == 1)
            picker->Initilize(unit->all_passive_abilities, nullptr, unit, 0, nullptr);
        else
            picker->Initilize(VO::EquipmentVOs::List(), unit, nullptr, 0, VO::Role::sword, 104);
        EXPECT_TRUE(picker->_enEquipIcon->activeSelf());
        EXPECT_TRUE(picker->_exeButton->object()->activeSelf());
        EXPECT_EQ(picker->selection(), 0);
        EXPECT_TRUE(removeFrame->activeSelf());
        EXPECT_EQ(unique->text, "無し");
        // Choosing an entry here also makes the next round meaningful, since its opening has a
        // real selection to clear.
        Choose(*picker, 0);
        EXPECT_NE(unique->text, "無し");
        EXPECT_FALSE(removeFrame->activeSelf());
        EXPECT_TRUE(Part(Entry(*picker, 0), "SelectingFrame")->activeSelf());
    }
}

class LoadoutFailureTest : public LoadoutTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        // The sender's own windows, answered as the player would.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
        // The modal's raycast is turned off so that it does not swallow the taps on the picker and
        // the windows.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    }
};

// A skill set and an equip that fail keep the picker open on the same choice with nothing
// over it; its next execute goes through.
TEST_P(LoadoutFailureTest, AFailedSetOrEquipKeepsThePickerAndTheNextExecuteGoesThrough) {
    auto unit = Unit(5);
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    int done = 0;
    // The free skill 503 into the empty slot 2.
    auto free503 = unit->all_active_abilities[0];
    // Index 1 is slot 2. The null says that nothing sits there, so the chain is a single set
    // request and the scripted failure hits it directly.
    picker->Initilize({free503}, nullptr, unit, 1, [&] { ++done; }, false);
    Choose(*picker, 0);
    FailingReplies::Script(*server, "/api/units/5/set_active_ability.json", GetParam());
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // A callback now would tell the page of a change that was not made.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(free503->is_set);
    EXPECT_TRUE(picker->object()->activeInHierarchy());
    // Execute is tapped again without choosing an entry, so this passes only if the picker kept
    // its choice.
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_TRUE(free503->is_set);

    // Unit 9's weapon 101, taken over after the question, on the equipment's own picker.
    Platform::DestroyImmediate(picker->object()->parent());
    picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    // This overload has no worn-by-slot ability but the slot's position, the role and the id of
    // the piece now worn, 104 for unit 5's weapon.
    picker->Initilize({VO::EquipmentVOs::FindByID(101)}, unit, [&] { ++done; }, 0, VO::Role::sword, 104);
    Choose(*picker, 0);
    // Runs one complete attempt, from the execute button to the Yes. The assertions inside return
    // from the lambda only, so a failed attempt is also noticed by the checks after the call.
    auto execute = [&] {
        // Once no request holds the connection overlay up.
        ASSERT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_EQ(Platform::Tap(picker->_exeButton->object()), Platform::PointerResult::Delivered);
        auto question = Question();
        ASSERT_TRUE(question);
        // The question is there at once, but it gets half a second before its button is tapped.
        Advance(0.5);
        Platform::Tap(Part(question->object(), "YesButton"));
    };
    // The equip's own reply carries nothing the picker reads: short of a key is the units' reload.
    const bool reload = std::string(GetParam().name) == "NoKeys";
    // Equipping is followed by a reload of the units, and the picker depends on both. For the
    // reply without keys the reload is scripted to fail, for the other failures the equip itself.
    FailingReplies::Script(*server, reload ? "/api/units.json" : "/api/units/5/equip.json", GetParam());
    execute();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // Still 1 from the skill part above; the failed equip must not add to it.
    EXPECT_EQ(done, 1);
    // Holds for a failed reload too: the wearer seen by the client does not change until the units
    // have been loaded.
    EXPECT_EQ(VO::EquipmentVOs::FindByID(101)->unit_id, 9);
    EXPECT_TRUE(picker->object()->activeInHierarchy());
    execute();
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    // The second attempt goes through the question again, and only then does the piece move from
    // unit 9 to unit 5.
    EXPECT_EQ(VO::EquipmentVOs::FindByID(101)->unit_id, 5);
}

INSTANTIATE_TEST_SUITE_P(Failures, LoadoutFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(LoadoutTest, APieceSomeUnitWearsIsTakenOverOnlyAfterYesAtPositionZero) {
    auto unit = Unit(5);
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    int done = 0;
    struct Case {
        int slot;
        int piece;  // 101: unit 9's weapon; 102: this unit's own armour
    };
    // The question depends on the piece having a wearer, not on who it is: the second case offers
    // unit 5 the armour it already wears and is asked the same.
    for (const auto& c : {Case{0, 101}, Case{1, 102}}) {
        SCOPED_TRACE(c.piece);
        server->Reset();
        // The unit menu opens weapon and armour alike at position 0, the slot of the piece's type.
        picker->Initilize({VO::EquipmentVOs::FindByID(c.piece)}, unit, [&] { ++done; }, 0, VO::Role::sword,
                          c.slot == 0 ? 104 : 102);
        Choose(*picker, 0);
        // The counter runs on over both cases, so each one compares with its own start.
        const int before = done;
        Platform::Tap(picker->_exeButton->object());
        auto question = Question();
        ASSERT_TRUE(question);
        EXPECT_EQ(Part<Platform::Text>(question->object(), "TitleText")->text, "確認");
        EXPECT_EQ(Part<Platform::Text>(question->object(), "MainText")->text,
                  "他のルミヴェインが装備していますが\n付け替えてよろしいですか？");
        Advance(0.5);
        Platform::Tap(Part(question->object(), "NoButton"));
        Advance(0.5);
        // Leaves time for a request that should not come before the log is found empty.
        Settle();
        EXPECT_TRUE(RequestsTo("/api/units/5/equip.json").empty()) << "いいえ sends nothing";
        Platform::Tap(picker->_exeButton->object());
        question = Question();
        ASSERT_TRUE(question);
        Advance(0.5);
        Platform::Tap(Part(question->object(), "YesButton"));
        ASSERT_TRUE(PumpUntil([&] { return done == before + 1; }));
        const auto sent = RequestsTo("/api/units/5/equip.json");
        ASSERT_EQ(sent.size(), 1u);
        auto body = json::parse(sent[0].body).as_object();
        // The position is 0 for the armour as well as for the weapon; the two requests differ in
        // the equipment id.
        EXPECT_EQ(body.at("position").as_int64(), 0);
        EXPECT_EQ(body.at("equipment_id").as_int64(), c.piece);
        EXPECT_EQ(VO::EquipmentVOs::FindByID(c.piece)->unit_id, 5);
        // Lets the question close before the next round, so that Question() does not pick up the
        // old window there.
        Advance(0.5);
    }
    // A unit_id of 0 means that no unit wears the piece.
    EXPECT_EQ(VO::EquipmentVOs::FindByID(104)->unit_id, 0) << "the earlier weapon is freed";
}

TEST_F(LoadoutTest, PickerStatRowsShowTenthsOfAPercentAndSignedWholeNumbers) {
    struct Case {
        int value;
        bool ratio;
        const char* text;
        bool gain;
    };
    auto row = Loadout::Box("SelectingStatusDoubleRatio", canvas);
    row->AddComponent<Platform::Image>();
    auto num = Loadout::Label("Num", row);
    // Ratios are given in tenths of a percent: 15 reads +1.5% and 20 reads +2%, without a trailing
    // zero. Other values are shown as they are, -3 as -3, and gains get an explicit plus sign.
    for (const auto& c : {Case{5, true, "+0.5%", true}, Case{15, true, "+1.5%", true}, Case{20, true, "+2%", true},
                          Case{-5, true, "-0.5%", false}, Case{-3, false, "-3", false}, Case{30, false, "+30", true}}) {
        SCOPED_TRACE(c.text);
        Loadout::FillPickerRow(row, c.value, c.ratio);
        EXPECT_TRUE(row->activeSelf());
        EXPECT_EQ(num->text, c.text);
        // The sign also picks the background: red for a gain, blue for a loss, both at 0.6 alpha.
        const auto colour = row->GetComponent<Platform::Image>()->color;
        EXPECT_EQ(colour, c.gain ? Platform::Color(162 / 255.0f, 46 / 255.0f, 46 / 255.0f, 0.6f)
                                 : Platform::Color(47 / 255.0f, 92 / 255.0f, 147 / 255.0f, 0.6f));
    }
    // A value of zero hides the whole row instead of showing +0.
    Loadout::FillPickerRow(row, 0, true);
    EXPECT_FALSE(row->activeSelf());

    // Through the picker: weapon 104 brings physical offense 30; the others are hidden.
    auto picker = SelectListController::Build(Page("SelectDisplay"));
    Step();
    picker->Initilize({VO::EquipmentVOs::FindByID(104)}, Unit(5), nullptr, 0, VO::Role::sword, 104);
    Choose(*picker, 0);
    auto offense = Part(picker->_property, "SelectingStatusPhysicalOffense");
    EXPECT_TRUE(offense->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(offense, "Num")->text, "+30");
    // The same row filler runs behind the picker, so an attribute the weapon does not have is
    // hidden by the zero rule above.
    EXPECT_FALSE(Part(picker->_property, "SelectingStatusHP")->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(Part(picker->_property, "ConditionsName"), "ConditionsName")->text, "装備条件");
    EXPECT_TRUE(Part(picker->_property, "IconRoleSword")->activeSelf());
    EXPECT_FALSE(Part(picker->_property, "IconRoleBow")->activeSelf());
    // A role the piece is not made for: red name, disabled execute with a grey label.
    picker->Initilize({VO::EquipmentVOs::FindByID(104)}, Unit(5), nullptr, 0, VO::Role::bow, 104);
    // The role is an argument of its own, so the weapon that was fine for a sword is now refused
    // for a bow with no change to the unit.
    Choose(*picker, 0);
    EXPECT_EQ(Part<Platform::Text>(picker->_property, "UniqueName")->color, Loadout::kRed);
    EXPECT_FALSE(picker->_exeButton->interactable);
    EXPECT_EQ(picker->_exeText->color, Loadout::kGreyLabel);
    // Taking a piece off has no role condition, so moving to the remove tile has to enable execute
    // again and restore the label's colour.
    Platform::Tap(Part(picker->_enEquipIcon, "SelectingBase"));
    EXPECT_TRUE(picker->_exeButton->interactable);
    EXPECT_EQ(picker->_exeText->color, Loadout::kWhite);
}

// --- the weapon and armour page -------------------------------------------------------------

TEST_F(LoadoutTest, TheEquipmentPanelShowsWholePercentsHidesWhatComesToZeroAndKeepsOneTapEach) {
    auto masters = VoranthTest::SampleMasters();
    auto& rows = masters["equipment_masters"].as_array();
    auto& base = rows[0].as_object()["equipment_base_attr_master"].as_object();  // 5001, weapon 104
    // In tenths of a percent this is 2.5. The panel cuts it to 2%, unlike the picker, which would
    // show the half.
    base["double_ratio"] = 25;
    base["hp"] = -30;
    base["critical_ratio"] = 15;
    rows[1].as_object()["equipment_base_attr_master"].as_object()["counter_ratio"] = 5;  // 5002, armour 102
    // Without level attributes the totals are just the base values set above, so the expected
    // texts can be read straight from them.
    masters["equipment_level_attr_masters"] = json::array{};
    // The instance is replaced first, so the masters built by the fixture do not mix with the
    // changed ones.
    VO::MasterVO::ResetInstance();
    VO::MasterVO::Instance()->BuildMasters(masters);
    auto panel = EquipmentController::Build(Page("EquipmentDisplay"));
    Step();
    std::vector<int> taps;
    // The weapon and armour areas use the same row names, so the search has to start from one
    // area's own viewport.
    auto row = [&](const std::shared_ptr<SceneObject>& area, const char* name) { return Part(Part(area, "Viewport"), name); };
    auto text = [&](const std::shared_ptr<SceneObject>& r) { return Part<Platform::Text>(r, "Num")->text; };
    // Unit 9 first: its weapon 101 shows the critical ratio's 1 %.
    panel->initialize(Unit(9), [&](int i) { taps.push_back(i); });
    // 15 tenths are 1.5 percent, cut to 1.
    EXPECT_EQ(text(row(panel->_weaponInfo, "SingleUpdownCriticalRatio")), "+1%");
    // Several units are shown one after another before anything is tapped. A panel that added a
    // listener at each setup without removing the old one would be caught by the listener count
    // and the taps at the end.
    panel->initialize(Unit(12), [&](int i) { taps.push_back(i); });
    panel->initialize(Unit(5), [&](int i) { taps.push_back(i); });
    auto ratio = row(panel->_weaponInfo, "SingleUpdownDoubleRatio");
    EXPECT_TRUE(ratio->activeSelf());
    EXPECT_EQ(text(ratio), "+2%");
    EXPECT_EQ(Part<Platform::RawImage>(ratio, "StatusUpDown")->color, Platform::Color(162 / 255.0f, 46 / 255.0f, 46 / 255.0f, 1.0f));
    auto hp = row(panel->_weaponInfo, "SingleUpdownHP");
    EXPECT_EQ(text(hp), "-30");
    EXPECT_EQ(Part<Platform::RawImage>(hp, "StatusUpDown")->color,
              Platform::Color(47 / 255.0f, 92 / 255.0f, 46 / 255.0f, 147 / 255.0f));
    // 5 tenths come to 0 whole percent, and what comes to zero is hidden although the attribute
    // itself is not zero.
    EXPECT_FALSE(row(panel->_armorInfo, "SingleUpdownCounterRatio")->activeSelf()) << "half a percent is hidden";
    EXPECT_EQ(Part<Platform::Text>(panel->_armorInfo, "Name")->text, "革の胴着");
    // The panel keeps the pieces it shows, so it can be checked that 104 went to the weapon slot
    // and 102 to the armour slot.
    EXPECT_EQ(panel->_weaponUnitVO->id, 104);
    EXPECT_EQ(panel->_armorUnitVO->id, 102);

    // Unit 12 wears nothing: both slots read 無し, hide their rows, and still report 0 and 1.
    panel->initialize(Unit(12), [&](int i) { taps.push_back(i); });
    for (const auto& area : {panel->_weaponInfo, panel->_armorInfo}) {
        EXPECT_EQ(Part<Platform::Text>(area, "Name")->text, "無し");
        EXPECT_FALSE(Part(area, "Viewport")->activeSelf());
    }
    // An empty slot gets the placeholder texture, so the picture of the previous unit's weapon
    // cannot stay on it.
    EXPECT_EQ(Part<Platform::RawImage>(panel->_weaponInfo, "IconWeapon")->texture, panel->_emptyEquip);
    auto weaponButton = Part<Platform::Button>(panel->_weaponInfo, "IconWeapon");
    EXPECT_EQ(weaponButton->onClick.listenerCount(), 1u);
    Platform::Tap(weaponButton->object());
    Platform::Tap(Part(panel->_armorInfo, "IconArmor"));
    // One report for each tap, in spite of four setups: 0 for the weapon and 1 for the armour.
    EXPECT_EQ(taps, (std::vector<int>{0, 1}));
}

// --- dragging ---------------------------------------------------------------------------------

TEST_F(LoadoutTest, ADragDroppedOverTheTargetCallsTheZoneOnceAndSpringsBack) {
    auto stage = Loadout::Box("Stage", canvas, {0, 0}, {1280, 720});
    // The zone lies to the right of the centre and the picture to the left, so they do not overlap
    // at rest and only a drag can bring them together.
    auto zone = Loadout::Box("DropZone", stage, {300, 0}, {300, 300});
    zone->AddComponent<Platform::Image>();
    auto drop = zone->AddComponent<DropObject>();
    // The target that the picture must be over is a child of the zone and has an image of its own,
    // as large as the zone.
    Loadout::Box("DropTarget", zone, {}, {300, 300})->AddComponent<Platform::Image>();
    auto pictureObject = Loadout::Box("Gift", stage, {-300, 0}, {80, 80});
    pictureObject->AddComponent<Platform::Image>();
    auto picture = pictureObject->AddComponent<DragObject>();
    Step();
    std::vector<int> begun;
    int ended = 0, dropped = 0;
    // The number given here is handed to the begin callback, which lets one handler serve several
    // pictures.
    picture->SetNumber(3, [&](int n) { begun.push_back(n); }, [&] { ++ended; });
    drop->SetCallback([&] { ++dropped; });
    auto& events = Platform::EventSystem::Current();
    // The position before the first drag; the picture must be back on exactly this point after a
    // drop, a miss and a disabled drag alike.
    const glm::vec2 home = pictureObject->GetComponent<Platform::RectTransform>()->anchoredPosition;

    // Over the zone: once, and the picture comes back.
    events.PointerDown(pictureObject);
    events.PointerMove({300, 0});
    EXPECT_NE(pictureObject->GetComponent<Platform::RectTransform>()->anchoredPosition, home) << "it follows";
    // A second move to the same point keeps the drag over the zone for longer, and still the drop
    // is to be counted once, at the release.
    events.PointerMove({300, 0});
    events.PointerUp();
    EXPECT_EQ(begun, std::vector<int>{3});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(pictureObject->GetComponent<Platform::RectTransform>()->anchoredPosition, home);

    // Elsewhere: nothing.
    events.Drag(pictureObject, {0, 200}, 4);
    // A drag that ends away from the zone still calls the end callback, so ended rises to 2 while
    // dropped stays at 1.
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(ended, 2);
    // A zone that takes no drops; a picture that does not follow still reports and returns.
    drop->SetEffective(false);
    // The two switches are independent: the zone ignores drops, and the picture stays in place
    // while its drag is still reported.
    picture->SetEffective(false);
    events.PointerDown(pictureObject);
    events.PointerMove({300, 0});
    EXPECT_EQ(pictureObject->GetComponent<Platform::RectTransform>()->anchoredPosition, home);
    events.PointerMove({300, 0});
    events.PointerUp();
    EXPECT_EQ(dropped, 1);
    // Three drags began, the disabled one included, and each reported the picture's number once in
    // spite of several moves.
    EXPECT_EQ(begun, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(pictureObject->GetComponent<Platform::RectTransform>()->anchoredPosition, home);
}

// --- the weapon and armour picker of its own and the owned-piece grid ------------------------

TEST_F(LoadoutTest, TheOwnPickerEquipsArmourAtPositionZeroAfterTheQuestionAndRemovesOnlyWhatIsWorn) {
    auto picker = EquipListController::Build(Page("EquipDisplay"));
    Step();
    // Collected anew on each call, because opening the picker again replaces its entries and older
    // pointers would refer to the previous ones.
    auto entries = [&] {
        std::vector<std::shared_ptr<SceneObject>> found;
        for (const auto& child : picker->_scrollContent->object()->children())
            if (child->name().find("Clone") != std::string::npos) found.push_back(child);
        return found;
    };
    auto text = [&](const char* name) { return Part<Platform::Text>(picker->_property, name)->text; };
    auto removeFrame = Part(picker->_enEquipIcon, "SelectingFrame");
    int done = 0;

    // No pieces and nothing worn: only the remove entry, framed; execute closes at once.
    picker->Initilize({}, Unit(12), [&] { ++done; }, 1, 0);
    // The arguments after the callback are the slot, 1 for armour, and the id of the worn piece, 0
    // for none. With nothing to list, the remove entry is the selection.
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(removeFrame->activeSelf());
    EXPECT_EQ(text("UniqueName"), "無し");
    Platform::Tap(picker->_exeButton->object());
    // The count rises without any pumping: removing nothing needs no request, so the callback runs
    // directly from the tap.
    EXPECT_EQ(done, 1);
    Settle();
    EXPECT_TRUE(UnitRequests().empty());

    // Unit 12's armour slot offered unit 5's armour 102 and the weapon 101 (made for swords).
    picker->Initilize({VO::EquipmentVOs::FindByID(102), VO::EquipmentVOs::FindByID(101)}, Unit(12), [&] { ++done; }, 1, 0);
    // The picker lists what it is given, in that order; putting the weapon into the armour list
    // provides an entry with a role condition.
    ASSERT_EQ(entries().size(), 2u);
    Platform::Tap(Part(entries()[1], "SelectingBase"));
    // The second entry has selection 2, as 0 belongs to the remove entry.
    EXPECT_EQ(picker->selection(), 2);
    EXPECT_FALSE(removeFrame->activeSelf());
    auto conditions = Part(picker->_property, "ConditionsName");
    EXPECT_EQ(text("ConditionsName"), "装備条件");
    EXPECT_TRUE(Part(conditions, "IconRoleSword")->activeSelf());
    EXPECT_FALSE(Part(conditions, "IconRoleBow")->activeSelf());
    Platform::Tap(Part(entries()[0], "SelectingBase"));
    EXPECT_EQ(text("UniqueName"), "革の胴着");
    // The armour is open to every role, so the heading says so itself and the strip of role icons
    // is hidden. The level condition stays, with its own number.
    EXPECT_EQ(text("ConditionsName"), "装備条件：無し");
    EXPECT_FALSE(Part(conditions, "Viewport")->activeSelf());
    EXPECT_TRUE(Part(picker->_property, "ConditionsLevelName")->activeSelf());
    EXPECT_EQ(Part<Platform::Text>(Part(picker->_property, "ConditionsLevelName"), "Num")->text, "1");

    Platform::Tap(picker->_exeButton->object());
    // The armour belongs to unit 5, so taking it for unit 12 has to be confirmed.
    auto question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(Part<Platform::Text>(question->object(), "MainText")->text,
              "他のルミヴェインが装備していますが\n付け替えてよろしいですか？");
    Advance(0.5);
    Platform::Tap(Part(question->object(), "NoButton"));
    Advance(0.5);
    Settle();
    EXPECT_TRUE(UnitRequests().empty()) << "いいえ sends nothing";
    // Still 1 from the first part, so the No closed the question without reporting a change.
    EXPECT_EQ(done, 1);
    Platform::Tap(picker->_exeButton->object());
    question = Question();
    ASSERT_TRUE(question);
    Advance(0.5);
    Platform::Tap(Part(question->object(), "YesButton"));
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    const auto sent = RequestsTo("/api/units/12/equip.json");
    // Just one request from two taps on execute, the one confirmed with Yes.
    ASSERT_EQ(sent.size(), 1u);
    auto body = json::parse(sent[0].body).as_object();
    EXPECT_EQ(body.at("position").as_int64(), 0) << "the armour goes as position 0, as the weapon does";
    EXPECT_EQ(body.at("equipment_id").as_int64(), 102);
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102)->unit_id, 12);
    EXPECT_EQ(VO::EquipmentVOs::FindByID(101)->unit_id, 9) << "nothing else of unit 9's is freed";
    Advance(0.5);

    // Removing the worn piece; a failed request leaves the picker open and calls nothing.
    server->Reset();
    // times limits the error to a single reply, so the second attempt below is answered normally.
    Envelope({{"path", "/api/units/12/unequip.json"}, {"status", 1}, {"message", "失敗"}, {"times", 1}});
    // The last argument says that 102 is worn now. The selection starts on the remove entry, so
    // execute means taking this piece off.
    picker->Initilize({}, Unit(12), [&] { ++done; }, 1, 102);
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return !windows->windows.empty(); }));
    Settle();
    EXPECT_EQ(done, 2);
    // The unit keeps the armour until the server has agreed to the removal.
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102)->unit_id, 12);
    Platform::Tap(picker->_exeButton->object());
    ASSERT_TRUE(PumpUntil([&] { return done == 3; }));
    // One request failed and one went through; the picker stayed usable between them without being
    // opened again.
    EXPECT_EQ(RequestsTo("/api/units/12/unequip.json").size(), 2u);
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102)->unit_id, 0);

    // A reply that lands after the next opening calls nothing.
    picker->Initilize({VO::EquipmentVOs::FindByID(102)}, Unit(12), [&] { ++done; }, 1, 0);
    // 102 is on no unit any more, so this execute sends its request at once without a question.
    Platform::Tap(Part(entries()[0], "SelectingBase"));
    Platform::Tap(picker->_exeButton->object());
    // Opens the picker again while that request is still under way. Both openings pass a callback
    // on the same counter, so a call from the outdated one would show just as well.
    picker->Initilize({}, Unit(12), [&] { ++done; }, 1, 0);
    Settle();
    EXPECT_EQ(RequestsTo("/api/units/12/equip.json").size(), 1u);
    // The request did reach the server, but its reply belonged to the earlier opening and must not
    // close the new one.
    EXPECT_EQ(done, 3);
}

class EquipmentGridTest : public LoadoutTest {
protected:
    using Grid = EquipmentsListScrollView;
    // A grid of cells 128 square, four to a row, three rows to a page; each cell has a
    // placeholder that makes its picture and a cursor with its number.
    std::shared_ptr<Grid> Build() {
        // The view is large enough for the layout: four cells take 512 of 560 in width and three
        // rows 384 of 420 in height.
        auto view = Loadout::Box("Grid", canvas, {0, 0}, {560, 420});
        auto scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->horizontal = false;
        auto content = Loadout::Box("Content", view, {}, {560, 420});
        auto contentRect = content->GetComponent<Platform::RectTransform>();
        // Anchors and pivot sit in the upper left corner for content and cell alike, so cell
        // positions count from there and the content can grow downwards.
        contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 1.0f};
        scroll->content = contentRect;
        auto templates = Loadout::Box("Templates", canvas);
        // The template's parent is inactive, so the original picture is not displayed; the cells
        // show copies of it.
        templates->SetActive(false);
        auto picture = Loadout::Box("EquipmentIcon", templates, {}, {120, 120});
        Loadout::Picture("Icon", picture, {}, {120, 120});
        Loadout::Label("StatusText", picture);
        picture->AddComponent<EquipmentIcon>();
        auto cellObject = Loadout::Box("EquipmentsListItem", content, {}, {128, 128});
        auto cellRect = cellObject->GetComponent<Platform::RectTransform>();
        cellRect->anchorMin = cellRect->anchorMax = cellRect->pivot = {0.0f, 1.0f};
        auto cursor = Loadout::Box("Cursor", cellObject, {}, {128, 128});
        Loadout::Label("CursorText", cursor);
        auto placeholder = Loadout::Box("CreateEquipment", cellObject)->AddComponent<CreateEquipment>();
        // The placeholder copies this picture and puts the copy under the cell, which is how a
        // cell gets an icon of its own.
        placeholder->_keyRingTemplate = picture;
        placeholder->_parentTransform = cellObject;
        auto cell = cellObject->AddComponent<EquipmentsListItem>();
        cell->_cursor = cursor;
        cell->_createEquipment = placeholder;
        // Added after the cell is complete, since the grid makes its cells from cellBase. The cell
        // in turn needs the grid, so that link is set last, before the first frame runs.
        auto grid = view->AddComponent<Grid>();
        grid->isGrid = true;
        grid->constraintCount = 4;
        grid->raneNum = 3;
        grid->cellBase = cellObject;
        cell->_keyRingListScrollView = grid;
        Step();
        return grid;
    }
    static std::vector<std::shared_ptr<EquipmentsListItem>> Cells(const Grid& grid) {
        // The cast is not checked at run time; it holds because the grids used here make their
        // cells from an EquipmentsListItem.
        std::vector<std::shared_ptr<EquipmentsListItem>> cells;
        for (const auto& c : grid.cells) cells.push_back(std::static_pointer_cast<EquipmentsListItem>(c));
        return cells;
    }
    // The cell must already have its picture. The comparison is exact, so a different shade would
    // not count as grey.
    static bool Grey(const EquipmentsListItem& cell) {
        return cell.picture()->picture()->color == Platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    // Makes a piece outside the registry, so its level and master code can be chosen freely; the
    // ids from 201 on do not meet those of the scenario.
    static std::shared_ptr<VO::EquipmentVO> Piece(int id, int code, int level) {
        auto piece = std::make_shared<VO::EquipmentVO>();
        piece->id = id;
        piece->equipment_code = code;
        piece->level = level;
        return piece;
    }
};

TEST_F(EquipmentGridTest, CellsNumberTheSelectionInOrderAndGreyByTheScenesRule) {
    auto grid = Build();
    auto pieces = VO::EquipmentVOs::FindByIDs({101, 102, 103, 104});
    ASSERT_EQ(pieces.size(), 4u);
    // The order is what counts: 103 comes first and gets number 1, 101 gets number 2, although the
    // pieces are listed by id.
    auto selected = std::make_shared<std::vector<int>>(std::vector<int>{103, 101});
    grid->_shadowType = Grid::ShadowType::material;
    grid->Init(pieces, true, selected, Grid::ShadowState::set);
    auto cells = Cells(*grid);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(grid->_keyRingsItemList.size(), 4u);
    EXPECT_EQ(grid->CachedScrollView()->content->sizeDelta.y, 0.0f) << "a grid that holds every piece does not scroll";
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell->picture());
        EXPECT_EQ(cell->picture()->object()->parent(), cell->object());
        // Later siblings are drawn over earlier ones, so the cursor has to stay the last child
        // after the picture is added.
        EXPECT_EQ(cell->object()->children().back(), cell->_cursor) << "the cursor is in front of the picture";
    }
    // Captures the vector by reference, so after cells is assigned again further down the same
    // lambda searches the new cells. An unknown id gives null.
    auto at = [&](int id) {
        for (const auto& cell : cells)
            if (cell->keyRingVO() && cell->keyRingVO()->id == id) return cell;
        return std::shared_ptr<EquipmentsListItem>();
    };
    EXPECT_TRUE(at(103)->_cursor->activeSelf());
    EXPECT_EQ(at(103)->cursorNumText()->text, "1");
    EXPECT_EQ(at(101)->cursorNumText()->text, "2");
    EXPECT_FALSE(at(102)->_cursor->activeSelf());
    EXPECT_FALSE(Grey(*at(101)));
    EXPECT_TRUE(Grey(*at(102))) << "a material list greys what is not chosen";
    // The caller's list is the grid's own.
    selected->push_back(102);
    // The grid shares the vector with the caller, so adding 102 is enough and SetCursors merely
    // redraws. The remove state clears the grey from all cells, chosen or not.
    grid->SetCursors(Grid::ShadowState::remove);
    EXPECT_EQ(at(102)->cursorNumText()->text, "3");
    for (const auto& cell : cells) EXPECT_FALSE(Grey(*cell));
    EXPECT_EQ(grid->FindAllSelectedEquipments().size(), 3u);
    // The two lookups follow different orders: this one runs through the registry and starts with
    // 101, while FindSelectedEquipment takes the first chosen, 103.
    EXPECT_EQ(grid->FindAllSelectedEquipments().front()->id, 101) << "registry order";
    EXPECT_EQ(grid->FindSelectedEquipment()->id, 103);
    // Cursor numbers from 100 on are smaller.
    for (auto [n, size] : {std::pair{99, 20}, std::pair{100, 16}}) {
        cells[0]->SetCursor(true, n);
        EXPECT_EQ(cells[0]->cursorNumText()->fontSize, size) << n;
    }
    selected->clear();
    // The result is an object with id 0 and not null, so callers test the id.
    EXPECT_EQ(grid->FindSelectedEquipment()->id, 0) << "nothing chosen: an empty piece";
    EXPECT_TRUE(grid->FindAllSelectedEquipments().empty());

    // Produce: level 5 greys whatever the flag; below, only a material.
    VO::MasterVO::GetEquipmentMasterVO(5002)->material_flg = true;
    grid->_shadowType = Grid::ShadowType::produce;
    // Three pieces for the produce rule: 201 is at level 5, 202 is lower and no material, 203 is
    // lower but its master was just marked as material. No selection is passed, so the grey comes
    // from the rule alone.
    grid->Init({Piece(201, 5001, 5), Piece(202, 5001, 4), Piece(203, 5002, 4)}, true, nullptr, Grid::ShadowState::set);
    cells = Cells(*grid);
    // The list had 4 entries before this second Init and still has 4; registering again would
    // count the reused cells twice.
    EXPECT_EQ(grid->_keyRingsItemList.size(), 4u) << "a cell registers once";
    EXPECT_TRUE(Grey(*at(201)));
    EXPECT_FALSE(Grey(*at(202)));
    EXPECT_TRUE(Grey(*at(203)));

    // Equip: judged for the unit's code, then its tribe; with no unit nothing changes.
    grid->_shadowType = Grid::ShadowType::equip;
    // Clears the grey left by the produce rule. Without a unit the equip rule leaves the colours
    // alone, so old grey would otherwise stay and fail the next two checks.
    grid->SetCursors(Grid::ShadowState::remove);
    grid->Init({Piece(301, 5001, 1), Piece(302, 5003, 1), Piece(303, 5002, 1)}, true, nullptr, Grid::ShadowState::set);
    EXPECT_FALSE(Grey(*at(301)));
    EXPECT_FALSE(Grey(*at(302)));
    grid->SetUnitVO(Unit(5));  // unit code 1010, tribe 1
    // SetCursors applies the rule again to the pieces already shown, so a change of unit needs no
    // new Init.
    grid->SetCursors(Grid::ShadowState::set);
    EXPECT_FALSE(Grey(*at(301))) << "made for tribe 1";
    EXPECT_TRUE(Grey(*at(302))) << "made for unit code 3010";
    // Stays clear for unit 5, in contrast to 302, so the rule does not simply grey whatever lacks
    // a matching unit code.
    EXPECT_FALSE(Grey(*at(303)));
    grid->SetUnitVO(Unit(9));  // unit code 2010, tribe 2
    grid->SetCursors(Grid::ShadowState::set);
    // Tribe 2 does not match a piece made for tribe 1, so the same cell turns grey by the change
    // of unit alone.
    EXPECT_TRUE(Grey(*at(301)));
    grid->SetUnitVO(Unit(12));  // unit code 3010, tribe 6
    grid->SetCursors(Grid::ShadowState::set);
    // Unit 12 has code 3010, the one this piece is made for, so the grey set for unit 5 is taken
    // away again.
    EXPECT_FALSE(Grey(*at(302)));
}

// The grid as its builder makes it: each cell's placeholder makes the picture with its level
// and the wearer's face, whose parts are all found, in front of its cursor.
TEST_F(EquipmentGridTest, TheBuiltGridMakesEachPictureWithItsLevelAndWearersFace) {
    // This grid comes from the production builder and not from the fixture's hand-made cells, so
    // the test covers the wiring of the templates themselves.
    auto grid = Grid::Build("BuiltGrid", canvas, Grid::ShadowType::material);
    Step();
    auto pieces = VO::EquipmentVOs::FindByIDs({101, 102});
    ASSERT_EQ(pieces.size(), 2u);
    grid->Init(pieces, true, std::make_shared<std::vector<int>>(std::vector<int>{102}), Grid::ShadowState::set);
    // A row of four cells; the two past the pieces stay empty.
    std::vector<std::shared_ptr<EquipmentsListItem>> cells;
    // Inactive cells are left out, because the cells without a piece exist but are switched off.
    for (const auto& cell : Cells(*grid))
        if (cell->object()->activeSelf()) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell->picture());
        const auto& icon = *cell->picture();
        EXPECT_EQ(icon.object()->parent(), cell->object());
        EXPECT_EQ(cell->object()->children().back(), cell->_cursor) << "the cursor is in front of the picture";
        // Tested before the parts are used below; a null here would mean that the copied icon did
        // not find one of its children.
        ASSERT_TRUE(icon.picture() && icon.statusText() && icon.face());
        EXPECT_EQ(icon.statusText()->text, "Lv." + std::to_string(cell->keyRingVO()->level));
        ASSERT_TRUE(icon.picture()->material);
        EXPECT_EQ(icon.picture()->material->name(), "alpha");
        const auto& face = *icon.face();
        // The parts of the face are checked together, since a copy that lost one of them would
        // otherwise fail only when the face is filled or tapped.
        EXPECT_TRUE(face._unitIconRawImage && face._rarityStars && face._rankFrameImage && face._jobAttrIcon &&
                    face._statusText && face._statusBar && face._button);
        ASSERT_TRUE(cell->cursorNumText());
    }
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell->keyRingVO()->id);
        // The grid shows every wearer's face.
        const auto& face = *cell->picture()->face();
        // The wearer is looked up from the piece's unit_id; when there is no such unit the result
        // is null and the face has to be hidden.
        const auto wearer = VO::UnitVOs::FindById(cell->keyRingVO()->unit_id);
        EXPECT_EQ(face.object()->activeSelf(), wearer != nullptr);
        if (wearer) {
            // The same unit object as in the registry, so the face shows the unit's current data.
            EXPECT_EQ(face.unitVO(), wearer);
        }
        const bool chosen = cell->keyRingVO()->id == 102;
        EXPECT_EQ(cell->_cursor->activeSelf(), chosen);
        if (chosen) {
            EXPECT_EQ(cell->cursorNumText()->text, "1");
        }
        // The selection holds only 102, so 101 is the grey one, and a cell has either a cursor or
        // the grey but not both.
        EXPECT_EQ(Grey(*cell), !chosen) << "a material list greys what is not chosen";
    }
}

}  // namespace
