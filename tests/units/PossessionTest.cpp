/*
 * Exercises the possession screen, where one unit is chosen to possess another, against a test
 * server. A test owns some units, initialises the panel with the unit to be possessed and a
 * success callback, chooses a possessor or the empty choice, and presses the button. It then
 * checks the button, the window, the order of the requests and the resulting possessor id. One
 * test takes the same path through the unit menu, and a parameterised one makes a request fail and
 * expects the next tap to finish the change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/CurrentData.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/PossessionController.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"
#include "units/SortMainController.h"
#include "units/UnitMenuSceneController.h"
#include "units/UnitModelStage.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowServices.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::UnitMenu::PossessionController;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
using Platform::SceneObject;

// The possession screen on the stand-in: unit 12 is possessed by 14; the units of the
// scenario and, per test, more of them.
class PossessionTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        VO::PartyVOs::Reset();
        // The promise is never settled, so model loading stays pending and the tests do not wait
        // for an actor.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
            return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
        };
        server = std::make_unique<VoranthTest::TestServer>();
        // The address is held by a process-wide instance and has to point at this test's own
        // server before the first request.
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        // Built under an active canvas. Tests on this fixture press the button by calling
        // OnClickPossesion; the failure fixture builds the panel again while hidden, where real
        // taps are needed.
        panel = PossessionController::Build(canvas, nullptr);
    }
    void TearDown() override {
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        UnitMenuSceneController::ResetStatics();
        // Set by the unit menu test and static, so it is cleared here, where it is reached even
        // when that test stops at an assertion.
        Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO() = nullptr;
        VO::PartyVOs::Reset();
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // An owned unit; `possessor` is the id of the unit that possesses it, `awake` whether it
    // learned the possession awakening (row 3 of the sample).
    static std::shared_ptr<VO::UnitVO> Own(int id, int possessor = 0, bool awake = true) {
        // Stays empty when `awake` is false, which is sent as an empty list and leaves the unit
        // without the awakening.
        json::array learned;
        if (awake) learned.push_back(json::object{{"id", id * 10}, {"unit_id", id}, {"awake_ability_code", 3}});
        // All these units share code 1010. A test in which the party rule matters therefore has to
        // give its unit a code of its own.
        return VO::UnitVOs::CreateAndUpdate(json::object{{"id", id}, {"unit_code", 1010}, {"level", 1}, {"grade", 1},
                                                         {"unit_grade_code", 1}, {"possession_unit_id", possessor},
                                                         {"all_awake_abilities", learned}});
    }
    static bool ShowsText(const std::string& text) {
        // Looks for an exact text on an object that is active together with its parents, so the
        // label of a closed window does not count.
        for (const auto& t : Platform::SceneManager::Instance().FindObjectsOfType<Platform::Text>())
            if (t->text == text && t->object()->activeInHierarchy()) return true;
        return false;
    }
    void CloseWindows() {
        // A window that is still opening is not closed by CloseAllWindow, so the opening is played
        // out first; the second wait lets the closing finish.
        Advance(0.3);
        Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();
        Advance(0.5);
    }
    int Sent(const std::string& path) { return server->CountHttp(path); }

    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<PossessionController> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(PossessionTest, EachRuleDisablesTheButtonAndTheFirstOneItBreaksIsToldWithoutARequest) {
    auto unit = Own(1);
    Own(2);
    Own(3, 2);   // 2 possesses 3
    Own(4, 0);   // 4 will possess the unit
    Own(5, 6);   // 5 is possessed by 6
    Own(6);
    Own(7);      // its code will be in a party
    Own(8, 0, false);  // without the possession awakening
    // The party holds another unit of 7's code, which no other unit here has.
    VO::UnitVOs::FindById(7)->unit_code = 4010;
    VO::UnitVOs::CreateAndUpdate(json::object{{"id", 9}, {"unit_code", 4010}, {"level", 1}, {"unit_grade_code", 1}});
    VO::PartyVOs::Create(json::array{json::object{{"kind", 0}, {"index", 0},
                                                  {"party_units", json::array{json::object{{"unit_id", 9}, {"unit_index", 0}}}}}});
    struct Case {
        int source;
        int unitPossessor;  // the unit's own possessor for the case
        const char* message;  // null: no window, the button only
    };
    // 2 possesses 3, 4 possesses the unit itself, 5 is possessed by 6, and 7 shares its code with
    // a party member. 8 breaks none of these but lacks the awakening, which disables the button
    // without having a message.
    const Case cases[] = {
        {2, 0, PossessionController::kPossessesAnother},
        {4, 4, PossessionController::kPossessesThis},
        {5, 0, PossessionController::kIsPossessed},
        {7, 0, PossessionController::kInParty},
        {8, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Written for each case before the panel reads it, so the possessor 4 of the second case
        // does not carry over into the third.
        unit->possession_unit_id = c.unitPossessor;
        // The callback reports a failure, so a possession that went through by mistake would show
        // even if the other checks missed it.
        panel->Initilize(unit, [] { ADD_FAILURE() << "nothing succeeds here"; });
        panel->OnClickUnitList(VO::UnitVOs::FindById(c.source));
        EXPECT_FALSE(panel->_executeButton->interactable) << c.source;
        // With a unit chosen the button reads "possess" even while disabled; the text changes for
        // the empty choice and not for a broken rule.
        EXPECT_EQ(panel->_executeText->text, "憑依") << c.source;
        const float grey = 128.0f / 255.0f;
        EXPECT_EQ(panel->_executeText->color, (Platform::Color{grey, grey, grey, 1})) << c.source;
        // The disabled button takes no tap; the screen's own check tells the rule.
        EXPECT_EQ(Platform::Tap(panel->_executeButton->object()), Platform::PointerResult::NotInteractable);
        if (c.message) panel->OnClickPossesion();
        Step();
        if (c.message) {
            EXPECT_TRUE(ShowsText("情報")) << c.source;
            EXPECT_TRUE(ShowsText(c.message)) << c.source;
        }
        // The window has to be gone before the next case, whose text search would otherwise find
        // the title left by this one.
        CloseWindows();
    }
    // Leaves time for a request sent by mistake to arrive before the counts are taken.
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Sent("/api/units/1/possession.json") + Sent("/api/units/1/unpossession.json"), 0);
}

// A possessor chosen shows what it adds, each change on its own row beside the unit's twelve
// totals: the stand-in's enhancement row 1 adds HP 30 and AGI 2, so the zero DEF leaves the
// panel shown. The totals slide in and the marks play their show.
TEST_F(PossessionTest, AChosenPossessorShowsEachChangeOnItsOwnRowAndThePanelsPlayTheirStates) {
    auto unit = Own(1);
    auto source = Own(2);
    // Level 1 selects the enhancement row whose values are expected below; the units are otherwise
    // alike, so the change shown comes from this row.
    source->enhancement_level = 1;
    panel->Initilize(unit, nullptr);
    Step();
    auto params = panel->_unitParamatorController;
    for (const auto& text : {params->_totalText, params->_HpText, params->_MpText, params->_AtkText, params->_MagicAtkText,
                             params->_DefText, params->_MagicDefText, params->_MindText, params->_AgilityText,
                             params->_DoubleRatioText, params->_CriticalRatioText, params->_CounterRatioText}) {
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text.empty()) << text->object()->name();
    }
    ASSERT_TRUE(params->animator);
    // The slide-in state has to be playing after initialisation, before a possessor is chosen.
    EXPECT_TRUE(params->animator->GetCurrentAnimatorStateInfo(0).IsName("Status_in"));
    auto upDown = panel->_upDownParamator;
    panel->OnClickUnitList(source);
    Step();
    ASSERT_TRUE(upDown->object()->activeInHierarchy()) << "a stat without change hides only its own row";
    ASSERT_TRUE(upDown->_anim);
    EXPECT_TRUE(upDown->_anim->GetCurrentAnimatorStateInfo(0).IsName("Status_Levelup"));
    // The order matters: the visible marks are collected in this order, so HP comes before AGI in
    // the expected list.
    const std::shared_ptr<Platform::Text> marks[] = {
        upDown->_HpText,          upDown->_MpText,           upDown->_AtkText,          upDown->_MagicAtkText,
        upDown->_DefText,         upDown->_MagicDefText,     upDown->_MindText,         upDown->_AgilityText,
        upDown->_DoubleRatioText, upDown->_CriticalRatioText, upDown->_CounterRatioText, upDown->_BlowText,
        upDown->_DarkText,        upDown->_FireText,         upDown->_WindText,         upDown->_WaterText,
        upDown->_HolyText};
    std::vector<std::string> shown;
    std::vector<float> heights;
    for (const auto& mark : marks) {
        ASSERT_TRUE(mark);
        // A mark placed directly on the panel would have no row of its own to hide, and hiding its
        // parent would take the whole panel away.
        ASSERT_NE(mark->object()->parent(), upDown->object()) << "each mark on its own row";
        if (mark->object()->activeInHierarchy()) shown.push_back(mark->text);
        // Measures the row and not the mark, and includes rows that are hidden, as these have to
        // keep a place of their own for when their stat changes.
        heights.push_back(Platform::EventSystem::ScreenPositionOf(*mark->object()->parent()).y);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+30", "+2"}));
    std::sort(heights.begin(), heights.end());
    // After sorting, two rows at the same height would be neighbours with equal values, so finding
    // no such pair means that no two rows share a height.
    EXPECT_EQ(std::adjacent_find(heights.begin(), heights.end()), heights.end()) << "the rows lie apart";
    panel->object()->SetActive(false);
    EXPECT_TRUE(params->animator->GetCurrentAnimatorStateInfo(0).IsName("Status_out"));
}

TEST_F(PossessionTest, ChangingThePossessorReleasesThenPossessesAndTheEmptyChoiceReleases) {
    // The stand-in's own units: 12 possessed by 14; 9 is free of both.
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    VO::UnitVOs::CreateAndUpdate(json::parse(text.str()).at("units"));
    auto unit = VO::UnitVOs::FindById(12);
    auto nine = VO::UnitVOs::FindById(9);
    // Cleared first so that the list holds just the awakening added next. The update has to reach
    // the object `nine` already points to, since that pointer is handed to the panel later.
    nine->all_awake_abilities.clear();
    VO::UnitVOs::CreateAndUpdate(json::object{{"id", 9}, {"all_awake_abilities", json::array{json::object{
                                                                {"id", 90}, {"unit_id", 9}, {"awake_ability_code", 3}}}}});
    int done = 0;
    panel->Initilize(unit, [&] { ++done; });
    ASSERT_EQ(panel->fromUnitVO(), VO::UnitVOs::FindById(14)) << "the current possessor is chosen first";
    EXPECT_FALSE(panel->_executeButton->interactable) << "it already possesses this unit";
    panel->OnClickUnitList(nine);
    ASSERT_TRUE(panel->_executeButton->interactable);
    // One press sends two requests: unit 12 still has possessor 14, which has to be released
    // before 9 can take its place. The callback runs once, after both.
    panel->OnClickPossesion();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(unit->possession_unit_id, 9);
    std::vector<std::string> order;
    // "unpossession.json" contains "possession.json", so one search picks up both requests and
    // keeps the order in which they arrived.
    for (const auto& r : server->Requests())
        if (r.path.find("possession.json") != std::string::npos) order.push_back(r.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/api/units/12/unpossession.json", "/api/units/12/possession.json"}));
    // Kept as one copy, so that the iterators used below belong to the same list.
    const auto possess = server->Requests();
    auto it = std::find_if(possess.begin(), possess.end(), [](const auto& r) { return r.path == "/api/units/12/possession.json"; });
    ASSERT_NE(it, possess.end());
    // The address names the possessed unit, 12; the possessor travels in the body.
    EXPECT_EQ(json::parse(it->body).at("from_unit_id"), 9);

    // The empty choice: "解除", usable, and the release is sent.
    panel->OnClickUnitList(nullptr);
    EXPECT_EQ(panel->_executeText->text, "解除");
    EXPECT_TRUE(panel->_executeButton->interactable);
    panel->OnClickPossesion();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(unit->possession_unit_id, 0);
}

TEST_F(PossessionTest, FromTheUnitMenuAChangeOfPossessorGoesOutInTurnAndTheMenuReturnsToItsDefaultView) {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    VO::UnitVOs::CreateAndUpdate(json::parse(text.str()).at("units"));
    const json::array awake{json::object{{"id", 120}, {"unit_id", 12}, {"awake_ability_code", 3}}};
    // An update with two keys: unit 12 keeps its possessor 14 from the scenario, which the panel
    // is expected to show later.
    VO::UnitVOs::CreateAndUpdate(json::object{{"id", 12}, {"all_awake_abilities", awake}});
    // Unit 9, free on the stand-in, as another ring unit with the possession awakening.
    auto b = VO::UnitVOs::CreateAndUpdate(json::object{
        {"id", 9}, {"unit_code", 3010},
        {"all_awake_abilities", json::array{json::object{{"id", 90}, {"unit_id", 9}, {"awake_ability_code", 3}}}}});
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = std::make_shared<VO::FieldMasterVO>();
    // The cast takes its type from the field itself, so the enum need not be named here.
    field->masterVO->kind = static_cast<decltype(field->masterVO->kind)>(2);  // the town
    // Set before the menu is built and initialised, so that the menu finds the town as the current
    // field from the start.
    Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO() = field;
    auto menu = UnitMenuSceneController::Build(canvas);
    menu->object()->SetActive(true);
    menu->Initilize();
    Step();
    // The index of a unit in the menu's sorted list. It is looked up anew for each tap, because
    // the order can differ from one view to the next.
    auto at = [&](const std::shared_ptr<VO::UnitVO>& u) {
        const auto& list = menu->_SortMainController->SortUnitList();
        return static_cast<int>(std::find(list.begin(), list.end(), u) - list.begin());
    };
    auto unit = VO::UnitVOs::FindById(12);
    // In the default view the list has no leading empty cell, so the index is used as it is.
    menu->onClickUnitIcon(at(unit));
    ASSERT_EQ(menu->selectedUnit(), unit);
    Platform::Tap(menu->_strengthButton->object());
    // Reached through the strength button tapped just before; the assertion on the delivered tap
    // also proves that this first tap opened the way.
    ASSERT_EQ(Platform::Tap(menu->_menuPossessionButton->object()), Platform::PointerResult::Delivered);
    ASSERT_EQ(UnitMenuSceneController::menuState(), UnitMenuSceneController::MenuState::possession_menu);
    auto& possession = *menu->_possessionController;
    EXPECT_EQ(possession.fromUnitVO(), VO::UnitVOs::FindById(14)) << "possessed by 14";
    menu->onClickUnitIcon(0);  // the leading empty cell
    EXPECT_EQ(possession._executeText->text, "解除");
    // With the empty cell at index 0 each unit moves one place back, hence the + 1 that the
    // default view does not need.
    menu->onClickUnitIcon(at(b) + 1);
    ASSERT_EQ(possession.fromUnitVO(), b);
    ASSERT_TRUE(possession._executeButton->interactable);
    Platform::Tap(possession._executeButton->object());
    // The menu returns to its default view once the change has succeeded, so waiting for that
    // state covers both requests.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        return UnitMenuSceneController::menuState() == UnitMenuSceneController::MenuState::default_menu;
    }));
    EXPECT_EQ(unit->possession_unit_id, 9);
    std::vector<std::string> order;
    for (const auto& r : server->Requests())
        if (r.path.find("possession.json") != std::string::npos) order.push_back(r.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/api/units/12/unpossession.json", "/api/units/12/possession.json"}));
    EXPECT_FALSE(menu->possessionMode());
}

// Each request of the possession screen failing in every way, on the stand-in's unit 12
// possessed by 14: the release chosen alone, or a change of possessor whose release or whose
// possession fails. After the sender's window the panel stays with nothing over it, its
// button taking a tap, and the next tap ends where the first would have.
struct PossessionStep {
    const char* name;
    // The request that is made to fail. For a failing possession, the release sent before it goes
    // through.
    const char* path;
    bool release;  // the empty choice, else unit 9 as the new possessor
};
struct PossessionCase {
    PossessionStep step;
    FailingReplies::Failure failure;
};
// Found by googletest through the parameter's namespace, so that a failing case is printed by name
// and not as bytes.
void PrintTo(const PossessionCase& c, std::ostream* os) { *os << c.step.name << "/" << c.failure.name; }

std::vector<PossessionCase> PossessionCases() {
    // The first two steps fail on the same path. They differ in what follows: the first ends with
    // no possessor, while the second still has to send the possession.
    const PossessionStep steps[] = {{"Release", "/api/units/12/unpossession.json", true},
                                    {"ChangeRelease", "/api/units/12/unpossession.json", false},
                                    {"ChangePossess", "/api/units/12/possession.json", false}};
    std::vector<PossessionCase> cases;
    // Neither request reads its reply: one short of keys is no failure.
    for (const auto& step : steps)
        for (const auto& f : FailingReplies::All())
            if (!f.unusable) cases.push_back({step, f});
    return cases;
}

// Adds the parameter to a fixture that is already a googletest fixture, which is why the plain
// parameter interface is used.
class PossessionFailureTest : public PossessionTest, public testing::WithParamInterface<PossessionCase> {
protected:
    void SetUp() override {
        PossessionTest::SetUp();
        // Built while hidden, as the unit menu builds it, so that it wires its button on waking.
        Platform::DestroyImmediate(panel->object());
        auto holder = SceneObject::Create("PossessionHolder", canvas);
        holder->AddComponent<Platform::RectTransform>();
        holder->SetActive(false);
        panel = PossessionController::Build(holder, nullptr);
        // Waking the holder wakes the panel inside it. The panel has to be complete by then, as
        // its button is wired at this moment.
        holder->SetActive(true);
        // The request sender shows its failure window through this service, and the test answers
        // that window.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    }
};

TEST_P(PossessionFailureTest, AFailedRequestLeavesThePanelAndTheNextTapEndsTheChange) {
    const auto& c = GetParam();
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    VO::UnitVOs::CreateAndUpdate(json::parse(text.str()).at("units"));
    VO::UnitVOs::CreateAndUpdate(json::object{{"id", 9}, {"all_awake_abilities", json::array{json::object{
                                                                {"id", 90}, {"unit_id", 9}, {"awake_ability_code", 3}}}}});
    auto unit = VO::UnitVOs::FindById(12);
    int done = 0;
    panel->Initilize(unit, [&] { ++done; });
    // Null is the empty choice, which releases; otherwise unit 9, given the awakening above,
    // becomes the new possessor.
    panel->OnClickUnitList(c.step.release ? nullptr : VO::UnitVOs::FindById(9));
    ASSERT_TRUE(panel->_executeButton->interactable);
    // Scripted after the panel is set up and before the tap, so the failure meets the request of
    // this tap.
    FailingReplies::Script(*server, c.step.path, c.failure);
    ASSERT_EQ(Platform::Tap(panel->_executeButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // A change that failed at either request is not finished, so the callback must not have run,
    // even when the release before it succeeded.
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(panel->_executeButton->interactable);
    ASSERT_EQ(Platform::Tap(panel->_executeButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return done == 1; }));
    // The second tap has to end in the state the first one aimed for: no possessor after a
    // release, unit 9 after a change.
    EXPECT_EQ(unit->possession_unit_id, c.step.release ? 0 : 9);
    // One failed request and one that succeeded. A higher count would mean that the panel had
    // repeated the request without a tap.
    EXPECT_EQ(Sent(c.step.path), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, PossessionFailureTest, testing::ValuesIn(PossessionCases()),
                         [](const testing::TestParamInfo<PossessionCase>& info) {
                             // The parts are joined without a separator because test names may
                             // hold just letters, digits and underscores.
                             return std::string(info.param.step.name) + info.param.failure.name;
                         });

}  // namespace
