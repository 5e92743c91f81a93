/*
 * Drives the hair colour panel of a fully built unit menu with simulated taps and checks the
 * preview material, the confirming windows, the requests and the resulting unit and dye counts.
 * The fixture fills the masters, units and items, points the client at a test server and replaces
 * the model factory with one whose promise is already resolved. A test opens the panel, picks a
 * dye or the natural colour and executes; the reply is applied while PumpUntil runs, and the
 * return to default_menu marks the end of a change. The parameterised fixture at the end repeats
 * that path with a scripted failure before the first execution.
 */
#include "net/NetEnvironment.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "windows/core/WindowServices.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/util/SceneObjectExtensions.h"
#include "game/GameEnvironment.h"
#include "model/master/MasterTestData.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/ChangeHairColorController.h"
#include "units/HairColorNoticeWindow.h"
#include "units/UnitMenuModelLoader.h"
#include "units/UnitMenuSceneController.h"
#include "units/UnitModelStage.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/HairColorIconController.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Common::UnitActor;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowManager;
using Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow;
using Quillmere::Voranth2::Scenes::UnitMenu::ChangeHairColorController;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
using State = UnitMenuSceneController::MenuState;
using Platform::SceneObject;

// A file that cannot be opened leaves the text empty, and json::parse throws on empty text, so
// SetUp stops here and no test runs on an empty scenario.
json::object StandInScenario() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

// The unit menu on the stand-in's units and items, its models arriving at once with one
// hair material each, so the preview can be read off them.
class HairColorTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        UnitMenuSceneController::ResetStatics();
        // The factory sits in a static and captures this fixture, so it must not be called once
        // the fixture is gone; that is why TearDown resets UnitModelStage before anything else. It
        // notes the colour code at the moment of the request, which lets a test tell a load made
        // before a change from one made after it.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [this](const VO::UnitVO& vo) {
            auto o = SceneObject::Create(vo.asset_name() + "(Clone)");
            auto actor = o->AddComponent<UnitActor>();
            loads.push_back(vo.unit_hair_color_code);
            auto hair = std::make_shared<Platform::Material>("hair");
            actor->adjustMaterials.push_back(hair);
            materials.push_back(hair);
            Platform::Promise<std::shared_ptr<UnitActor>> p;
            p.Resolve(actor);
            return p;
        };
        server = std::make_unique<VoranthTest::TestServer>();
        // The server has to exist first, since its own URL becomes the client's base address.
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        // Masters come before the units and items, and those before the menu, so that Build and
        // Initilize find the data in place.
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        auto scenario = StandInScenario();
        VO::UnitVOs::CreateAndUpdate(scenario.at("units"));
        VO::ItemVOs::Update(scenario.at("items"));
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        menu = UnitMenuSceneController::Build(canvas);
        menu->object()->SetActive(true);
        menu->Initilize();
        Step();
        panel = menu->_ChangeHairColorController;
    }
    // The statics and the player state are dropped while the server still exists; the server goes
    // next and the base fixture's own teardown runs last.
    void TearDown() override {
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        UnitMenuSceneController::ResetStatics();
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // The hair colour button is reached by way of the equipment button. The fatal assertions in
    // this and the other helpers leave only the helper, not the calling test, so a failed opening
    // shows up again in the lines after the call.
    void OpenHairColor() {
        Platform::Tap(menu->_equipmentButton->object());
        ASSERT_EQ(Platform::Tap(menu->_hairColorButton->object()), Platform::PointerResult::Delivered);
        Step(3);
        ASSERT_EQ(UnitMenuSceneController::menuState(), State::hair_color_menu);
    }
    // A tap that something else catches, or that reaches a button not ready for it, fails here
    // with the button's name instead of surfacing later as a wrong state.
    void Tap(const std::shared_ptr<Platform::Button>& button) {
        ASSERT_EQ(Platform::Tap(button->object()), Platform::PointerResult::Delivered) << button->object()->name();
        Step();
    }
    // The hair material of the panel's own model.
    std::shared_ptr<Platform::Material> Hair() {
        // The actor is looked up on each call, so after a model is replaced the new one's material
        // is read. The factory gives a model exactly one material, which makes front() the hair;
        // without a model or material the result is null.
        auto actor = panel->_modelLoader->actor();
        return actor && !actor->adjustMaterials.empty() ? actor->adjustMaterials.front() : nullptr;
    }
    // Takes the last question window in child order, or null when there is none, so callers check
    // the result before pressing a button in it.
    static std::shared_ptr<YesNoWindow> Question() {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<YesNoWindow>();
        return all.empty() ? nullptr : all.back();
    }
    static void Press(const std::shared_ptr<YesNoWindow>& w, const std::string& name) {
        Platform::Tap(SceneObjectExtensions::FindDeep(w->object(), name, true));
    }

    std::vector<std::shared_ptr<Platform::Material>> materials;
    // The hair colour code of each unit whose model was asked for, in order.
    std::vector<int> loads;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<UnitMenuSceneController> menu;
    std::shared_ptr<ChangeHairColorController> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(HairColorTest, OneCellPerDyeInMasterOrderAndADyeNotOwnedPreviewsButCannotBeUsed) {
    OpenHairColor();
    const auto dyes = ChangeHairColorController::Dyes();
    auto cells = panel->Cells();
    // Comparing with Dyes() ties the cells to the panel's own list, and the literal 2 below keeps
    // the test from passing with both of them empty.
    ASSERT_EQ(cells.size(), dyes.size());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->_name->text, "紅の髪染め") << "a name without its mark, whole";
    EXPECT_EQ(cells[0]->_numText->text, "×0");
    EXPECT_EQ(cells[1]->_name->text, "黒");
    EXPECT_EQ(cells[1]->_numText->text, "×2");
    auto red = VO::MasterVO::GetUnitHairColorMasterVO(3)->color;
    EXPECT_EQ(cells[0]->_iconColor->color, red);

    ASSERT_TRUE(Hair());
    Tap(cells[0]->_button);
    // The index counts dyes from 1 because 0 means the natural colour: cell 0 gives 1 and cell 1
    // gives 2.
    EXPECT_EQ(panel->nowIndex(), 1);
    // The preview consists of three settings on the material: the adjust value at 1, the shader
    // keyword on, and the colour itself. Going back to the natural colour has to undo the first
    // two.
    EXPECT_EQ(Hair()->GetFloat(UnitActor::AdjustColor), 1.0f);
    EXPECT_TRUE(Hair()->IsKeywordEnabled(UnitActor::AdjustColorKeyWord));
    EXPECT_EQ(Hair()->GetColor(UnitActor::HairColor), red);
    // The count is ×0, so the colour may be looked at but not applied.
    EXPECT_FALSE(panel->_executeButton->interactable);
    // The disabled label is dimmed in all four channels, alpha included, so it turns half
    // transparent as well as darker.
    const float half = 128.0f / 255.0f;
    EXPECT_EQ(panel->_executeText->color, (Platform::Color{half, half, half, half}));
    EXPECT_TRUE(cells[0]->_selectFrame->activeSelf());

    // The natural colour: its frame, the model reset, execute usable.
    Tap(panel->_normalizeButton);
    EXPECT_FALSE(cells[0]->_selectFrame->activeSelf());
    // The natural colour's frame is a sibling of its button, hence the search from the parent.
    EXPECT_TRUE(panel->_normalizeButton->object()->parent()->FindChild("SelectingFrame")->activeSelf());
    EXPECT_EQ(Hair()->GetFloat(UnitActor::AdjustColor), 0.0f);
    EXPECT_FALSE(Hair()->IsKeywordEnabled(UnitActor::AdjustColorKeyWord));
    EXPECT_TRUE(panel->_executeButton->interactable);
    EXPECT_EQ(panel->_executeText->color, (Platform::Color{1, 1, 1, 1}));
}

TEST_F(HairColorTest, AnOwnedDyeGoesThroughTheNoticeToTheServerAndTheMenuComesBack) {
    OpenHairColor();
    auto unit = menu->selectedUnit();
    ASSERT_EQ(unit->id, 5);
    auto cells = panel->Cells();
    Tap(cells[1]->_button);
    ASSERT_TRUE(panel->_executeButton->interactable);
    Tap(panel->_executeButton);
    auto& notice = *panel->_noticeWindow;
    ASSERT_TRUE(notice.object()->activeSelf());
    EXPECT_EQ(notice._icon->_name->text, "黒");
    EXPECT_EQ(notice._icon->_numText->text, "×2");
    EXPECT_EQ(notice._icon->_iconColor->color, VO::MasterVO::GetUnitHairColorMasterVO(1)->color);
    // Cancel only hides it.
    Tap(notice._cancelButton);
    EXPECT_FALSE(notice.object()->activeSelf());
    // A count of zero at this point means that the request found further down can only come from
    // the second execution.
    EXPECT_EQ(server->CountHttp("/api/units/5/change_hair_color.json"), 0);
    Tap(panel->_executeButton);
    Tap(notice._executeButton);
    EXPECT_FALSE(notice.object()->activeSelf());
    // The menu changes state after the reply, so once this wait succeeds the unit, the dye count
    // and the new model can be read without further pumping.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return UnitMenuSceneController::menuState() == State::default_menu; }));
    const auto sent = server->Requests();
    auto it = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.path == "/api/units/5/change_hair_color.json"; });
    ASSERT_NE(it, sent.end());
    // The request names the dye by its item code, 85001, while the unit afterwards carries the
    // colour code, 1.
    EXPECT_EQ(json::parse(it->body).at("item_code"), 85001);
    EXPECT_EQ(unit->unit_hair_color_code, 1);
    // One dye is used up: 2 before, 1 now.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(85001)->num, 1);
    // The menu's model asked for again, now with the new colour.
    ASSERT_FALSE(loads.empty());
    // The factory recorded code 1, so the unit was already updated when its model was requested; a
    // reload made too early would have recorded 0.
    EXPECT_EQ(loads.back(), 1);
    EXPECT_TRUE(menu->_UnitMenuModeLoader->actor());
}

TEST_F(HairColorTest, TheNaturalColourAsksFirstAndNoSendsNothing) {
    OpenHairColor();
    Tap(panel->_normalizeButton);
    Tap(panel->_executeButton);
    // The window gets time to come up before its text is read and a button in it is pressed.
    Advance(0.3);
    auto question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(question->object(), "MainText", true)->text,
              ChangeHairColorController::kResetQuestion);
    Press(question, "NoButton");
    Advance(0.5);
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::hair_color_menu);
    EXPECT_FALSE(Hair()->IsKeywordEnabled(UnitActor::AdjustColorKeyWord)) << "the preview stays";
    // A unit already natural can still be reset.
    ASSERT_EQ(menu->selectedUnit()->unit_hair_color_code, 0);
    Tap(panel->_executeButton);
    Advance(0.3);
    Press(Question(), "YesButton");
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return UnitMenuSceneController::menuState() == State::default_menu; }));
    // Exactly one request covers both answers: the earlier No sent nothing and the Yes sent one.
    EXPECT_EQ(server->CountHttp("/api/units/5/reset_hair_color.json"), 1);
}

TEST_F(HairColorTest, ADyeChosenForOneUnitIsNotExecutedForTheNextOne) {
    OpenHairColor();
    Tap(panel->Cells()[1]->_button);
    ASSERT_EQ(panel->nowIndex(), 2);
    // Another unit shown: the panel is set up again for it.
    auto other = VO::UnitVOs::FindById(9);
    panel->Initilize(other, nullptr);
    // Initilize has to clear both the index and the item. A leftover index of 2 would send the
    // next execution to the dye's notice for a unit it was not chosen for.
    EXPECT_EQ(panel->nowIndex(), 0);
    EXPECT_EQ(panel->itemVO(), nullptr);
    Tap(panel->_executeButton);
    Advance(0.3);
    // Index 0 leads to the question, so the notice must stay hidden.
    EXPECT_FALSE(panel->_noticeWindow->object()->activeSelf());
    auto question = Question();
    ASSERT_TRUE(question) << "the natural-colour question, not the dye";
    Press(question, "NoButton");
    Advance(0.5);
    EXPECT_EQ(server->CountHttp("/api/units/9/change_hair_color.json"), 0);
}

// A dye and the natural colour failing in every way: after the sender's window the hair
// colour panel stays with nothing over it, the unit and its dyes as they were, and the next
// execution goes through to the menu.
struct HairCase {
    bool natural;
    FailingReplies::Failure failure;
};
// GoogleTest finds this by argument-dependent lookup and uses it when it prints a parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const HairCase& c, std::ostream* os) { *os << (c.natural ? "Natural/" : "Dye/") << c.failure.name; }

// Pairs both kinds of change with the failures. With F failures, U of them unusable replies, that
// makes F dye cases and F - U natural ones.
std::vector<HairCase> HairCases() {
    std::vector<HairCase> cases;
    // The natural colour reads nothing of its reply: one short of keys is no failure there.
    for (bool natural : {false, true})
        for (const auto& f : FailingReplies::All())
            if (!(natural && f.unusable)) cases.push_back({natural, f});
    return cases;
}

class HairColorFailureTest : public HairColorTest, public testing::WithParamInterface<HairCase> {
protected:
    void SetUp() override {
        HairColorTest::SetUp();
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
        // The modal's raycast is turned off so that it does not catch the taps meant for the panel
        // and the windows.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    }
    // Through the notice for a dye, through the question for the natural colour.
    void Execute() {
        Tap(panel->_executeButton);
        if (!GetParam().natural) {
            Tap(panel->_noticeWindow->_executeButton);
            return;
        }
        Advance(0.3);
        Press(Question(), "YesButton");
    }
};

TEST_P(HairColorFailureTest, AFailedChangeLeavesThePanelAndTheNextExecutionGoesThrough) {
    const auto& c = GetParam();
    const std::string path = c.natural ? "/api/units/5/reset_hair_color.json" : "/api/units/5/change_hair_color.json";
    OpenHairColor();
    auto unit = menu->selectedUnit();
    Tap(c.natural ? panel->_normalizeButton : panel->Cells()[1]->_button);
    // The failure has to be scripted before the execution that is to meet it; the second execution
    // finds the server answering normally.
    FailingReplies::Script(*server, path, c.failure);
    Execute();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::hair_color_menu);
    // Neither half of the change may be applied on a failure: the code stays 0 and both dyes are
    // still there.
    EXPECT_EQ(unit->unit_hair_color_code, 0);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(85001)->num, 2);
    // The same choice is still usable, so the second execution needs no new tap on a cell.
    ASSERT_TRUE(panel->_executeButton->interactable);
    Execute();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return UnitMenuSceneController::menuState() == State::default_menu; }));
    // One request failed and one succeeded; a silent resend by the client would raise this count.
    EXPECT_EQ(server->CountHttp(path), 2);
    EXPECT_EQ(unit->unit_hair_color_code, c.natural ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, HairColorFailureTest, testing::ValuesIn(HairCases()),
                         [](const testing::TestParamInfo<HairCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores; the prefix keeps a dye case and a natural case with
                             // the same failure apart.
                             return std::string(info.param.natural ? "Natural" : "Dye") + info.param.failure.name;
                         });

}  // namespace
