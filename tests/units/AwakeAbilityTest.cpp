/*
 * Checks the awake-ability panel of the unit menu: which rows its two tabs list, how cells and the
 * detail window show price and grade limits, and how a learning travels to the server and back. A
 * test puts ability rows into the master tables, creates a unit, opens the panel through the unit
 * menu and then taps cells. The fixture holds the canvas, menu, panel and an optional test server,
 * and clears the global player and menu state before and after a test. Learning runs against the
 * server, with good replies or with scripted failures followed by a second try.
 */
#include "net/NetEnvironment.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "windows/core/WindowServices.h"
#include <gtest/gtest.h>

#include "windows/icons/PassiveIconController.h"
#include "windows/icons/SkillIconController.h"

#include <fstream>
#include <sstream>

#include "game/GameEnvironment.h"
#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitTestData.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/AwakeAbilityController.h"
#include "units/AwakeAbilityDetail.h"
#include "units/AwakeAbilityIcon.h"
#include "units/UnitMenuSceneController.h"
#include "units/UnitModelStage.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::UnitMenu::AwakeAbilityController;
using Quillmere::Voranth2::Scenes::UnitMenu::AwakeAbilityIcon;
using Quillmere::Voranth2::Scenes::UnitMenu::AwakeAbilityLook;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
using Platform::SceneObject;

// Builds one awake_ability_masters row. All rows share group 1, so tests vary just the grade,
// kind, price and prerequisite. A prerequisite of 0 stands for none: such rows are listed without
// anything learned first.
json::object Row(int code, int grade, int kind, int kindCode, int points, int prerequisite) {
    return json::object{{"code", code},
                        {"ability_group", 1},
                        {"grade", grade},
                        {"kind", kind},
                        {"kind_code", kindCode},
                        {"required_awake_point", points},
                        {"required_awake_ability_code", prerequisite}};
}

// Player state, menu statics and the actor factory are global, so they are reset on both sides of
// a test. Otherwise a unit or a selection made in one test could show up in the next.
class AwakeAbilityTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        UnitMenuSceneController::ResetStatics();
        // The promise is handed out unresolved, so the model stage keeps waiting and the panel can
        // be checked without loading an actor.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const VO::UnitVO&) {
            return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
        };
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        UnitMenuSceneController::ResetStatics();
        VO::ResetPlayerState();
        // Tests that send nothing leave this pointer empty, and resetting an empty unique_ptr does
        // nothing, so they can share this teardown.
        server.reset();
        ShellFixture::TearDown();
    }
    // Call this once the masters and the unit are in place. A failed ASSERT returns from this
    // helper only, before `panel` is set, and does not end the calling test by itself.
    void OpenAbilities() {
        menu = UnitMenuSceneController::Build(canvas);
        menu->object()->SetActive(true);
        menu->Initilize();
        Step();
        ASSERT_EQ(Platform::Tap(menu->_abilityButton->object()), Platform::PointerResult::Delivered);
        Step();
        panel = menu->_awakeAbilityController;
    }
    // Reads the panel's data list and not its cells, so rows the scroller has no view for are
    // covered too.
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (const auto& r : panel->list()) codes.push_back(r->code);
        return codes;
    }
    // The index counts rows of the tab shown now and is not an ability code: with codes 1, 3, 4, 5
    // listed, index 2 is code 4. The result is null when there is no view at that index or it is
    // of another type.
    std::shared_ptr<AwakeAbilityIcon> Cell(int index) {
        return std::dynamic_pointer_cast<AwakeAbilityIcon>(panel->m_scroller->GetCellViewAtDataIndex(index));
    }
    // Taps the cell's own button and demands delivery, so a cell that cannot be reached fails here
    // with its index. The step afterwards lets the panel react before the caller looks at the
    // detail.
    void TapCell(int index) {
        auto cell = Cell(index);
        ASSERT_TRUE(cell) << "cell " << index;
        ASSERT_EQ(Platform::Tap(cell->_button->object()), Platform::PointerResult::Delivered);
        Step();
    }

    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<UnitMenuSceneController> menu;
    std::shared_ptr<AwakeAbilityController> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(AwakeAbilityTest, TheTabsListRowsByLearnedAndPrerequisiteAndShowWhatCanBeLearned) {
    auto masters = VoranthTest::SampleMasters();
    masters["awake_ability_masters"] = json::array{
        Row(1, 1, 21, 0, 1, 0),    // a passive slot, usable
        Row(2, 1, 20, 402, 1, 1),  // needs 1 learned
        Row(3, 3, 1, 0, 1, 0),     // possession, grade 3
        Row(4, 1, 10, 201, 5, 0),  // one point short
        Row(5, 1, 10, 999, 0, 0),  // its ability row is missing
        Row(6, 1, 21, 0, 1, 0),    // learned
    };
    VO::MasterVO::Instance()->BuildMasters(masters);
    // The numbers are set against the rows above: grade 2 is below row 3's grade 3, 4 points are
    // below row 4's price of 5, and row 1 meets both limits. Ability 6 is already learned, so it
    // belongs to the other tab.
    VO::UnitVOs::CreateAndUpdate(json::object{
        {"id", 5}, {"unit_code", 1010}, {"level", 1}, {"grade", 2}, {"unit_grade_code", 1}, {"awake_point", 4},
        {"all_awake_abilities", json::array{json::object{{"id", 1}, {"unit_id", 5}, {"awake_ability_code", 6}}}}});
    OpenAbilities();
    EXPECT_EQ(panel->listStatus(), 0);
    // Row 2 is left out because its prerequisite, ability 1, is not learned, and row 6 because it
    // is learned itself. Rows 3 and 4 stay: a missing grade or point colours a row but does not
    // hide it.
    EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(panel->_awakePoint->text, "4");
    struct Seen {
        std::string name, point;
        bool red;
    };
    // In list order, so codes 1, 3, 4, 5. One failed limit is enough for red: code 3 costs 1 of 4
    // points but wants grade 3, code 4 has a fitting grade but wants 5 points. Code 5 finds no
    // ability and so has no name, yet it costs 0 and stays white.
    const Seen seen[] = {{"特性枠追加", "1pt", false}, {"憑依解放", "1pt", true}, {"癒しの雫", "5pt", true}, {"", "0pt", false}};
    for (int i = 0; i < 4; ++i) {
        auto cell = Cell(i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->skillName->text, seen[i].name) << i;
        EXPECT_EQ(cell->point->text, seen[i].point) << i;
        EXPECT_EQ(cell->skillName->color, seen[i].red ? AwakeAbilityLook::Red : AwakeAbilityLook::White) << i;
        EXPECT_EQ(cell->point->color, seen[i].red ? AwakeAbilityLook::Red : AwakeAbilityLook::White) << i;
        EXPECT_EQ(cell->icon->color, seen[i].red ? AwakeAbilityLook::Grey : AwakeAbilityLook::White) << i;
    }
    // The active ability 201 of the sample, 4: its picture comes from a copy under the root.
    ASSERT_FALSE(Cell(2)->iconRoot->children().empty());
    // The copy carries the level stars and the empty picture of the template the panel made.
    auto copy = Cell(2)->iconRoot->children().front()->GetComponent<Quillmere::Voranth2::Scenes::Shared::SkillIconController>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->_starRoot && copy->_star5Root && copy->_n_star && copy->_l_star && copy->_emptyImage);
    const auto& passive = *panel->AbilityDetail->PassiveIcon;
    EXPECT_TRUE(passive._starRoot && passive._star5Root && passive._emptyImage && passive._lifeFrame &&
                passive._passiveFrame);
    EXPECT_TRUE(Cell(3)->iconRoot->children().empty()) << "no ability row, no picture";

    auto& detail = *panel->AbilityDetail;
    TapCell(1);
    ASSERT_TRUE(detail.object()->activeSelf());
    EXPECT_EQ(detail._name->text, "憑依解放");
    EXPECT_EQ(detail._description->text, "憑依能力を解放することができる。");
    EXPECT_EQ(detail._starPoint->text, "3");
    EXPECT_FALSE(detail._exeBtn->interactable) << "grade 3 for a unit of grade 2";
    EXPECT_EQ(detail._name->color, AwakeAbilityLook::Red);
    EXPECT_EQ(Platform::Tap(detail._bg->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(detail.object()->activeSelf());
    TapCell(2);
    EXPECT_FALSE(detail._exeBtn->interactable) << "one point short";
    EXPECT_EQ(Platform::Tap(detail._bg->object()), Platform::PointerResult::Delivered);
    TapCell(0);
    EXPECT_EQ(detail._description->text, "特性スキルにセットできるスキル枠数を増やすことができる。");
    EXPECT_TRUE(detail._exeBtn->interactable);
    EXPECT_TRUE(detail._exeBtn->object()->activeSelf());
    EXPECT_EQ(Platform::Tap(detail._bg->object()), Platform::PointerResult::Delivered);

    // The tab already shown does nothing and plays nothing.
    Advance(1.0);
    // Counted after all the earlier taps, so an equal number below shows that this one tap made no
    // sound.
    const int before = Plays("se_decide");
    Platform::Tap(panel->_tab1button->object());
    EXPECT_EQ(Plays("se_decide"), before);
    EXPECT_EQ(Platform::Tap(panel->_tab2button->object()), Platform::PointerResult::Delivered);
    Step();
    EXPECT_EQ(panel->listStatus(), 1);
    EXPECT_EQ(Codes(), std::vector<int>{6});
    ASSERT_TRUE(Cell(0));
    EXPECT_FALSE(Cell(0)->point->object()->activeSelf()) << "no price on the learned tab";
    EXPECT_EQ(Cell(0)->skillName->color, AwakeAbilityLook::White);
    TapCell(0);
    EXPECT_FALSE(detail._exeBtn->object()->activeSelf()) << "nothing to learn there";
}

// The copied skill picture in an active-ability cell ignores taps, its level stars included:
// wherever the player taps on it, the cell's button takes the tap and opens the detail.
TEST_F(AwakeAbilityTest, ATapAnywhereOnAnActiveCellsCopiedIconOpensItsDetail) {
    auto masters = VoranthTest::SampleMasters();
    masters["awake_ability_masters"] = json::array{Row(4, 1, 10, 201, 1, 0)};
    VO::MasterVO::Instance()->BuildMasters(masters);
    VO::UnitVOs::CreateAndUpdate(json::object{
        {"id", 5}, {"unit_code", 1010}, {"level", 1}, {"grade", 2}, {"unit_grade_code", 1}, {"awake_point", 4}});
    OpenAbilities();
    ASSERT_TRUE(Cell(0));
    ASSERT_FALSE(Cell(0)->iconRoot->children().empty());
    auto copy = Cell(0)->iconRoot->children().front();
    std::vector<std::shared_ptr<SceneObject>> spots{copy};
    // Inactive stars are skipped, as they cannot be tapped. The copy itself is already in the
    // list, so a size above 1 proves that at least one star is tested.
    copy->Walk([&](const std::shared_ptr<SceneObject>& o) {
        if (o->name() == "Star" && o->activeInHierarchy()) spots.push_back(o);
        return true;
    });
    ASSERT_GT(spots.size(), 1u) << "the copy shows its level stars";
    auto& detail = *panel->AbilityDetail;
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot->name());
        ASSERT_FALSE(detail.object()->activeSelf());
        const auto at = Platform::EventSystem::ScreenPositionOf(*spot);
        // Looks at all hits under the point and not just the top one, so a part of the copy that
        // still catches rays is found even when something else lies over it.
        for (const auto& hit : Platform::EventSystem::Current().RaycastAll(at))
            EXPECT_FALSE(hit == copy || hit->IsChildOf(*copy)) << hit->name() << " of the copy takes taps";
        EXPECT_EQ(Platform::EventSystem::Current().TapAt(at), Platform::PointerResult::Delivered);
        Step();
        EXPECT_TRUE(detail.object()->activeSelf());
        // Closing the detail restores the state the next pass starts from. If it stayed open, the
        // check that a tap opens it would prove nothing for the second spot.
        ASSERT_EQ(Platform::Tap(detail._bg->object()), Platform::PointerResult::Delivered);
    }
}

// Reads the test server's own scenario, so the client starts with the same units the server
// answers for. If the file cannot be opened the text is empty and json::parse throws, which fails
// the test.
json::object StandInScenario() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

TEST_F(AwakeAbilityTest, LearningSendsTheCodeAndTheReplyRebuildsTheSameTabWithTheNewPoints) {
    server = std::make_unique<VoranthTest::TestServer>();
    Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
    VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    VO::UnitVOs::CreateAndUpdate(StandInScenario().at("units"));
    OpenAbilities();
    ASSERT_EQ(menu->selectedUnit()->id, 5);
    // The sample's tree: 1 (1 pt), then 2 (grade 2) after it, then 3 after 2.
    ASSERT_EQ(Codes(), std::vector<int>{1});
    TapCell(0);
    Platform::Tap(panel->AbilityDetail->_exeBtn->object());
    // The detail closes on the tap itself, before the reply has been waited for.
    EXPECT_FALSE(panel->AbilityDetail->object()->activeSelf());
    // The reply arrives while the loop is pumped, so the wait is for its effect on the unit and
    // not for a fixed time.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return menu->selectedUnit()->awake_abilities().size() == 1; }));
    Advance(1.0);  // the connection overlay goes
    const auto sent = server->Requests();
    auto it = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.path == "/api/units/5/add_awake_ability.json"; });
    ASSERT_NE(it, sent.end());
    EXPECT_EQ(json::parse(it->body).at("awake_ability_code"), 1);
    EXPECT_EQ(panel->listStatus(), 0);
    EXPECT_EQ(panel->_awakePoint->text, "2");
    EXPECT_EQ(Codes(), std::vector<int>{2}) << "the row after it is listed now";
    ASSERT_TRUE(Cell(0));
    EXPECT_EQ(Cell(0)->skillName->color, AwakeAbilityLook::Red) << "grade 2 for a unit of grade 1";
    EXPECT_EQ(Platform::Tap(panel->_tab2button->object()), Platform::PointerResult::Delivered);
    // There is no step after the tap, so the list has to be rebuilt within the tap itself.
    EXPECT_EQ(Codes(), std::vector<int>{1});
}

// A learning that fails in every way: after the sender's window the panel stays on its tab
// with the unit as it was and nothing over it; the row takes a tap again and its learning
// goes through.
class AwakeAbilityFailureTest : public AwakeAbilityTest, public testing::WithParamInterface<FailingReplies::Failure> {};

TEST_P(AwakeAbilityFailureTest, AFailedLearningLeavesThePanelAndTheNextLearningGoesThrough) {
    server = std::make_unique<VoranthTest::TestServer>();
    Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
    Quillmere::Voranth2::NetEnvironment::Instance().windows =
        std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
    // The modal may not exist yet, hence the null check. Its raycast is turned off before the
    // panel opens, so that it does not catch the taps meant for the panel.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    VO::UnitVOs::CreateAndUpdate(StandInScenario().at("units"));
    OpenAbilities();
    // This pointer is kept through both tries. The last wait reads the learned ability from it, so
    // a good reply must update this same unit object and not put a new one in its place.
    auto unit = menu->selectedUnit();
    ASSERT_EQ(unit->id, 5);
    const std::string path = "/api/units/5/add_awake_ability.json";
    // The failure has to be scripted before the tap that sends the request.
    FailingReplies::Script(*server, path, GetParam());
    TapCell(0);
    ASSERT_EQ(Platform::Tap(panel->AbilityDetail->_exeBtn->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(unit->awake_abilities().empty());
    EXPECT_EQ(Codes(), std::vector<int>{1});
    TapCell(0);
    ASSERT_TRUE(panel->AbilityDetail->object()->activeSelf());
    ASSERT_EQ(Platform::Tap(panel->AbilityDetail->_exeBtn->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return unit->awake_abilities().size() == 1; }));
    // One request from the failed try and one from the second. A higher count would mean that
    // something was sent without a tap.
    EXPECT_EQ(server->CountHttp(path), 2);
}

// Runs the test once for each failure in FailingReplies::All(), and Name supplies the suffix that
// tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Failures, AwakeAbilityFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

}  // namespace
