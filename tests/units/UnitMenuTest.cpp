/*
 * Drives the unit menu controller against scene objects made in code and checks what a player
 * would see: the menu state, visible panels, titles, gauges, list order and picker contents. The
 * fixture holds the master tables as JSON, so a test edits them first, then calls Load, Own for
 * its units, and Open for a running menu. From there a test acts by Tap, by invoking a button's
 * onClick, or by calling the controller directly, and reads the result from the controller's
 * fields. The menu state, player data, current field and actor factory are statics that outlive a
 * test, so SetUp and TearDown reset them around each one.
 */
#include <gtest/gtest.h>

#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/RuneVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitTestData.h"
#include "net/proxies/CurrentData.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "scenes/ShellFixture.h"
#include "units/FavoriteContlloer.h"
#include "units/SortMainController.h"
#include "units/UnitMenuModelLoader.h"
#include "core/util/SceneObjectExtensions.h"
#include "units/AccessoryController.h"
#include "units/AccessoryListController.h"
#include "units/AccessoryPropertyController.h"
#include "units/EquipmentController.h"
#include "units/RuneListController.h"
#include "units/RuneSetController.h"
#include "units/SelectListController.h"
#include "units/SkillSetController.h"
#include "units/PossessionController.h"
#include "units/UnitMenuSceneController.h"
#include "units/UnitModelStage.h"
#include "windows/icons/ElementalChartController.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"
#include "units/UnitSimpleInfoController.h"
#include "units/UnitIconController.h"
#include "units/UnitListController.h"
#include "units/UnitListScroller.h"
#include "windows/icons/StatusRootController.h"
#include "windows/core/WindowManager.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "support/PumpUntil.h"

namespace {

namespace json = boost::json;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
using Quillmere::Voranth2::VO::UnitVO;
using State = UnitMenuSceneController::MenuState;
using Platform::SceneObject;

// The hub's home as the menu reaches it: only the closing is looked at.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    // Counts the requests to leave the menu. The Back tests read it to tell a return to a panel
    // (0) from a real closing through the hub (1).
    int closes = 0;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override { ++closes; }
    void CloseGuild() override {}
    void CloseGacha() override {}
    void OpenUnitMenuAtField(const std::shared_ptr<Quillmere::Voranth2::VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(Quillmere::Voranth2::VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

// SetUp prepares the masters but does not build them, which leaves each test room to change a row
// before Load. Everything a test owns must exist before it is clicked, and units are owned before
// Open because selectedUnit() is read straight after it.
class UnitMenuTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Player data and the menu state are shared statics. Without these two resets a test would
        // start with the units and the panel that an earlier one left.
        Quillmere::Voranth2::VO::ResetPlayerState();
        UnitMenuSceneController::ResetStatics();
        // The factory is a static slot too. With a promise that stays pending no actor turns up
        // halfway through a test; TearDown resets the statics of the same class, so the
        // replacement does not reach other fixtures.
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ActorFactory() = [](const UnitVO&) {
            return Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>>();  // never arrives
        };
        masters = VoranthTest::SampleMasters();
        // Unit master 1 costs 12 and master 2 costs 7. The header test relies on both: 12 less the
        // 5 that grade 2 takes off gives 7, and 7 less nothing at grade 3 stays 7.
        masters["unit_masters"] = json::array{VoranthTest::UnitMaster(1, 12, VoranthTest::Stats()),
                                              VoranthTest::UnitMaster(2, 7, VoranthTest::Stats())};
        // Role 8 makes master 2 a ring, while master 1 keeps the sword role of the sample. The
        // tests on roles, possession candidates and wearable equipment depend on the two being
        // different.
        masters["unit_masters"].as_array()[1].as_object()["role"] = 8;
        json::array levels, grades;
        // The experience needed is 30, 60, 200, 120 and 150 for levels 1 to 5. Level 3 stands out
        // so that 50 points fill exactly a quarter of the gauge (50 / 200 = 0.25).
        for (int l = 1; l <= 5; ++l)
            levels.push_back(json::object{{"code", l}, {"level_group", 1}, {"level", l}, {"next_exp", l == 3 ? 200 : 30 * l}});
        // The grade experience needed is 10, 20 and 0. A unit at grade 2 with 5 points is a
        // quarter full (5 / 20), and the 0 at grade 3 covers the top grade, where nothing is left
        // to divide by. Only grade 2 lowers the cost.
        for (int g = 1; g <= 3; ++g)
            grades.push_back(json::object{{"code", g}, {"grade_group", 1}, {"grade", g},
                                          {"next_grade_exp", g == 3 ? 0 : 10 * g}, {"dec_cost", g == 2 ? 5 : 0},
                                          {"awake_point", 0}});
        masters["unit_level_masters"] = levels;
        masters["unit_grade_masters"] = grades;
        masters["awake_ability_masters"] = json::array{VoranthTest::AwakeMaster(1, 21, 1), VoranthTest::AwakeMaster(2, 1, 1)};
        home = std::make_shared<RecordingHome>();
        // The fixture keeps its own pointer to the same home, so a test can read the counter after
        // the menu has called the hub.
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    // Undoes the statics before the base class takes its own part down, the reverse of the order
    // in SetUp. The current field is cleared here because Field() sets it for two of the tests
    // only, and the possession button depends on it.
    void TearDown() override {
        Quillmere::Voranth2::Scenes::Shared::UnitModelStage::ResetStatics();
        Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO() = nullptr;
        UnitMenuSceneController::ResetStatics();
        Quillmere::Voranth2::VO::ResetPlayerState();
        ShellFixture::TearDown();
    }
    // Hands the JSON to the shared master object. The tests call it after their last change to the
    // masters and before the first Own, since units refer to master rows by code.
    void Load() { Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(masters); }
    // Adds a unit to the player's collection from a plain level 1, grade 1 row. The fields in
    // extra are written last and replace the defaults, so {"level", 3} gives a level 3 unit with
    // all other values unchanged, and new keys such as "exp" are simply added.
    static std::shared_ptr<UnitVO> Own(int id, int code, json::object extra = {}) {
        json::object o{{"id", id},   {"unit_code", code}, {"level", 1}, {"grade", 1}, {"unit_grade_code", 1},
                       {"enhancement_level", 0}, {"unit_enhancement_code", 1}};
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return Quillmere::Voranth2::VO::UnitVOs::CreateAndUpdate(o);
    }
    // Builds the menu under the fixture's canvas, activates it, initialises it and runs one step,
    // in that order. The caller gets a menu with its list filled and the first unit selected, and
    // must hold the pointer while it uses the controller's fields.
    std::shared_ptr<UnitMenuSceneController> Open() {
        auto menu = UnitMenuSceneController::Build(canvas);
        menu->object()->SetActive(true);
        menu->Initilize();
        Step();
        return menu;
    }
    // Puts the player on a field of the given kind. The cast goes through decltype because the
    // kind is a typed field of the master while the tests pass plain numbers: 2 is the town, 10 a
    // quest field. Call it before Open, as both possession tests do.
    static void Field(int kind) {
        auto field = std::make_shared<Quillmere::Voranth2::VO::FieldVO>();
        field->masterVO = std::make_shared<Quillmere::Voranth2::VO::FieldMasterVO>();
        field->masterVO->kind = static_cast<decltype(field->masterVO->kind)>(kind);
        Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO() = field;
    }
    // A null object counts as hidden. Only the object's own flag is read, so a panel under an
    // inactive parent still counts as shown; that suits the state table, where each panel is
    // switched by itself.
    static bool Shown(const std::shared_ptr<SceneObject>& o) { return o && o->activeSelf(); }
    // Searches the whole scene for a text that equals the given one completely, which finds a
    // window's words without a pointer to the window. Unlike Shown, it asks for activity through
    // all the parents, so a text in a closed window does not count.
    static bool ShowsText(const std::string& text) {
        for (const auto& t : Platform::SceneManager::Instance().FindObjectsOfType<Platform::Text>())
            if (t->text == text && t->object()->activeInHierarchy()) return true;
        return false;
    }
    // Despite its name this also finds the armour slot: any name other than "IconWeapon" is looked
    // up in the armour area, as in WeaponSlot(menu, "IconArmor").
    static std::shared_ptr<Platform::Button> WeaponSlot(const UnitMenuSceneController& menu, const char* name = "IconWeapon") {
        auto area = std::string(name) == "IconWeapon" ? menu._EquipmentController->_weaponInfo
                                                      : menu._EquipmentController->_armorInfo;
        return SceneObjectExtensions::FindDeep<Platform::Button>(area, name, true);
    }
    // The name of the animator's current state on layer 0 tells which way the last slide went:
    // "RightMove" when a panel opened, "LeftMove" on the way back.
    static std::string Slide(const std::shared_ptr<Platform::Animator>& a) { return a->GetCurrentAnimatorStateInfo(0).name; }

    json::object masters;
    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
};

// Walks through a table of states and compares each switchable panel with it. A panel added to the
// menu needs an entry in the list of all panels below, or its visibility goes unchecked; a new
// state needs a row of its own.
TEST_F(UnitMenuTest, EachStateShowsItsPanelsAndLayout) {
    Load();
    Own(1, 1);
    auto menu = Open();
    auto& m = *menu;
    struct Case {
        State state;
        // The panels that must be on. Every other panel in the full list must be off, so a row
        // also checks that the previous state's panels were put away.
        std::vector<std::shared_ptr<SceneObject>> shown;
        // Unit information, list, model and menu: shown, hidden, or left (-1).
        int four;
    };
    const Case cases[] = {
        {State::default_menu, {m._BackGroundCharactor, m._normalBG}, 1},
        {State::status_menu, {m._statusDisplay, m._normalBG}, -1},
        {State::status_lvup, {m._statusDisplay, m._normalBG}, -1},
        {State::skill_menu, {m._skillDisplay, m._normalBG}, 1},
        {State::skill_select, {m._selectBG, m._selectDisplay}, 0},
        {State::equipment_menu, {m._equipmentDisplay, m._normalBG}, 1},
        {State::equipment_acc_menu, {m._accessoryDisplay, m._normalBG}, 1},
        {State::equipment_select, {m._selectBG, m._selectDisplay}, 0},
        {State::equipment_accessory_select, {m._selectBG, m._selectAccessoryDisplay}, 0},
        {State::gradeUp_select, {m._selectBG, m._selectGradeUpDisplay}, 0},
        {State::rune_menu, {m._runeDisplay, m._normalBG}, 1},
        {State::rune_select, {m._selectBG, m._selectRuneDisplay}, 0},
        {State::ability_menu, {m._abilityDisplay, m._normalBG}, -1},
        {State::grade_up, {m._gradeUpDisplay, m._normalBG}, 1},
        {State::level_up, {m._lvUpDisplay, m._normalBG}, -1},
        {State::enhancement_up, {m._enhancementDisplay, m._normalBG}, -1},
        {State::possession_menu, {m._possessionDisplay, m._prossessionBG, m._prossessionModelDisplay}, -1},
        {State::hair_color_menu, {m._selectBG, m._hairColorDisplay}, 0},
    };
    const std::vector<std::shared_ptr<SceneObject>> all{
        m._BackGroundCharactor, m._statusDisplay,     m._skillDisplay,      m._equipmentDisplay,
        m._accessoryDisplay,    m._runeDisplay,       m._abilityDisplay,    m._lvUpDisplay,
        m._gradeUpDisplay,      m._enhancementDisplay, m._possessionDisplay, m._hairColorDisplay,
        m._normalBG,            m._prossessionBG,     m._selectBG,          m._selectDisplay,
        m._selectRuneDisplay,   m._selectAccessoryDisplay, m._selectGradeUpDisplay, m._prossessionModelDisplay};
    const std::vector<std::shared_ptr<SceneObject>> four{m._unitInfomation, m._unitListDisplay, m._normalModelDisplay,
                                                         m._menuButtonsDisplay};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // From a layout that hid the four, so that "left as they were" shows.
        m.setStatus(State::skill_select);
        // For the skill_select row this is the second request in succession, which falls back to
        // default_menu. No pass therefore ends in skill_select, and the preparing call at the
        // start of the next pass opens the picker instead of closing it.
        m.setStatus(c.state);
        EXPECT_EQ(UnitMenuSceneController::menuState(), c.state == State::skill_select ? State::default_menu : c.state);
        if (c.state == State::skill_select) continue;  // the same state twice closes it
        for (const auto& panel : all) {
            const bool wanted = std::find(c.shown.begin(), c.shown.end(), panel) != c.shown.end();
            EXPECT_EQ(Shown(panel), wanted) << panel->name();
        }
        for (const auto& panel : four) {
            // Only used when the row says shown or hidden. For -1 the expectation is fixed: the
            // picker set up before has hidden the four objects, and a state that leaves them alone
            // must still find them hidden.
            const bool expected = c.four == 1;
            if (c.four >= 0)
                EXPECT_EQ(Shown(panel), expected) << panel->name();
            else
                EXPECT_FALSE(Shown(panel)) << panel->name() << " keeps the picker's hiding";
        }
    }
    // The loop ended on the hair_color_menu row, so that is the state this call has to leave in
    // place. If another row is moved to the end of the table, the expectation below must follow
    // it.
    m.setStatus(static_cast<State>(18));
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::hair_color_menu) << "a value outside the table changes nothing";
}

// Follows one path: default to status slides right, status to level-up and back to status slides
// nothing, and the status button pressed while its own panel is open returns to the default and
// slides left.
TEST_F(UnitMenuTest, TheStatusButtonTwiceSlidesBackAndAMoveBetweenPanelsSlidesNothing) {
    Load();
    Own(1, 1);
    auto menu = Open();
    Platform::Tap(menu->_statusButton->object());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::status_menu);
    EXPECT_EQ(Slide(menu->_modelAnimator), "RightMove");
    EXPECT_EQ(Slide(menu->_NameAnimator), "NameRightMove");
    Platform::Tap(menu->_lvUpButton->object());  // the level gauge opens the level-up panel
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::level_up);
    EXPECT_EQ(Slide(menu->_modelAnimator), "RightMove") << "no slide between two panels";
    // The first tap leads from level_up back to status_menu. Only the second repeats the current
    // state and so closes the panel, which is why two taps are needed here.
    Platform::Tap(menu->_statusButton->object());
    Platform::Tap(menu->_statusButton->object());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::default_menu);
    EXPECT_EQ(Slide(menu->_modelAnimator), "LeftMove");
    EXPECT_EQ(Slide(menu->_NameAnimator), "NameLeftMove");
    EXPECT_EQ(menu->_statusImage->texture, menu->_menuBtnOn) << "the image is on after both taps";
}

TEST_F(UnitMenuTest, BackReturnsFromPickersAndElseClosesThroughTheHubKeepingTheState) {
    Load();
    Own(1, 1);
    auto menu = Open();
    struct Case {
        State from, to;
        std::string title;
    };
    // The title expected after Back differs by row. Five rows restore the menu's own title; the
    // grade-up picker keeps whatever stood there, which shows only because a foreign title is
    // planted before each pass.
    const Case cases[] = {
        {State::equipment_select, State::equipment_menu, "ルミヴェイン"},
        {State::skill_select, State::skill_menu, "ルミヴェイン"},
        {State::rune_select, State::rune_menu, "ルミヴェイン"},
        {State::equipment_accessory_select, State::equipment_acc_menu, "ルミヴェイン"},
        {State::gradeUp_select, State::grade_up, "武器選択"},  // the title is kept
        {State::hair_color_menu, State::default_menu, "ルミヴェイン"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        menu->setStatus(State::default_menu);
        WeaponSlot(*menu)->onClick.Invoke();  // the weapon slot: "武器選択"
        ASSERT_EQ(menu->TitleText->text, "武器選択");
        // Needed for the first row: the weapon slot has just opened equipment_select, and asking
        // for that state again would close it. Changing the state does not touch the title, so the
        // planted one is still there when Back is tapped.
        menu->setStatus(State::default_menu);
        menu->setStatus(c.from);
        // Taken just before the tap, so sounds played by earlier passes do not matter and exactly
        // one more is expected.
        const int cancels = Plays("se_cancel");
        Platform::Tap(menu->_backButton->object());
        EXPECT_EQ(UnitMenuSceneController::menuState(), c.to);
        EXPECT_EQ(menu->TitleText->text, c.title);
        EXPECT_EQ(Plays("se_cancel"), cancels + 1);
        EXPECT_EQ(home->closes, 0);
    }
    // Level-up is a panel, not a picker, so Back has nothing inside the menu to return to and asks
    // the hub to close it. The state is not reset on that way out.
    menu->setStatus(State::level_up);
    const int cancels = Plays("se_cancel");
    Platform::Tap(menu->_backButton->object());
    EXPECT_EQ(home->closes, 1);
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::level_up) << "the closed panel keeps its state";
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
}

TEST_F(UnitMenuTest, PossessionOnlyInTownOrHomeAndOnlyForAUnitThatCanTakeOne) {
    Load();
    // The awakening with code 2 is what makes a unit able to take a possession. Unit 3 has the
    // same master but no such entry, so the ability belongs to the owned unit and not to its
    // master.
    auto able = Own(1, 1, {{"all_awake_abilities", json::array{json::object{{"id", 1}, {"unit_id", 1}, {"awake_ability_code", 2}}}}});
    Own(2, 2);  // no possession awakening
    Own(3, 1);
    Field(10);  // a quest field
    ASSERT_FALSE(Quillmere::Voranth2::Proxy::CurrentData::CurrentFieldVO()->IsTown());
    auto menu = Open();
    ASSERT_EQ(menu->selectedUnit(), Quillmere::Voranth2::VO::UnitVOs::FindById(3)) << "by id descending";
    // The list runs 3, 2, 1, so index 2 is unit 1, the able one.
    menu->onClickUnitIcon(2);
    ASSERT_EQ(menu->selectedUnit(), able);
    auto button = menu->_menuPossessionButton;
    EXPECT_TRUE(Shown(button->object()));
    EXPECT_TRUE(Shown(menu->_possessionButtonRoot));
    // A button that cannot be used here is dimmed to about half, alpha included, and its label
    // with it, but it stays visible. Hiding is kept for units that cannot take a possession, as
    // the end of this test checks.
    const float a = 128.0f / 255.0f;
    EXPECT_EQ(button->normalColor, glm::vec4(a, a, a, a));
    EXPECT_EQ(button->object()->FindChild("Text")->GetComponent<Platform::Text>()->color, glm::vec4(a, a, a, a));
    // Calls the handler directly, so the refusal is tested in the handler itself and does not
    // depend on a dimmed button accepting a tap.
    menu->OnClickPossessionButton();
    // Gives the notice window time to open before its texts are searched for.
    Step(30);
    EXPECT_TRUE(Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::IsOpenAnyWindow());
    EXPECT_TRUE(ShowsText("注意"));
    EXPECT_TRUE(ShowsText("当機能は遠征中では使えません。"));
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::default_menu);
    EXPECT_EQ(menu->TitleText->text, "ルミヴェイン");

    // A unit without the awakening shows neither possession button.
    menu->onClickUnitIcon(1);
    // Index 1 is unit 2, which has no awakening. Both objects must go: the button in the menu and
    // the separate root.
    EXPECT_FALSE(Shown(button->object()));
    EXPECT_FALSE(Shown(menu->_possessionButtonRoot));
}

TEST_F(UnitMenuTest, TheHeaderAndGaugesOfTheSelectedUnit) {
    Load();
    // Unit 1 has 50 of 200 experience and 5 of 20 grade experience, so both gauges read 0.25. Unit
    // 2 has no experience at all at level 5, the last level, yet its gauge must be full and not
    // empty.
    Own(1, 1, {{"level", 3}, {"exp", 50}, {"grade", 2}, {"unit_grade_code", 2}, {"grade_exp", 5}});
    Own(2, 2, {{"level", 5}, {"grade", 3}, {"unit_grade_code", 3}});
    auto menu = Open();
    auto header = menu->_unitSimpleInfoContoller->object();
    auto cost = header->FindChild("UnitCost/Num")->GetComponent<Platform::Text>();
    struct Case {
        int index;
        std::string role, cost, level;
        float lvFill, gradeFill;
    };
    // Unit 2 is first (ids descending): a ring at the top level and a grade needing nothing.
    const Case cases[] = {{0, "指輪", "7", "5", 1.0f, 1.0f}, {1, "太刀", "7", "3", 0.25f, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        menu->onClickUnitIcon(c.index);
        EXPECT_EQ(menu->_unitSimpleInfoContoller->_roleText->text, c.role);
        EXPECT_EQ(cost->text, c.cost) << "the current cost";
        EXPECT_EQ(menu->_lvNum->text, c.level);
        EXPECT_FLOAT_EQ(menu->_lvUpAmount->fillAmount(), c.lvFill);
        EXPECT_FLOAT_EQ(menu->_gradeUpGuage->fillAmount(), c.gradeFill);
    }
    // An index the list does not hold keeps the unit.
    menu->onClickUnitIcon(7);
    // With two units index 7 is out of range. The click is ignored and the selection stays at 1,
    // where the last row left it.
    EXPECT_EQ(menu->selectedIndex(), 1);
}

// The same index may hold another unit after a re-sort: the unit being edited stays.
TEST_F(UnitMenuTest, BackFromAPickerAfterANewSortKeyKeepsTheUnitBeingEdited) {
    Load();
    Own(1, 1, {{"level", 2}});
    Own(2, 1, {{"level", 3}});
    Own(3, 1, {{"level", 1}});
    auto menu = Open();
    // Reads the order afresh at each call, so the same helper serves before and after the new sort
    // key.
    auto ids = [&] {
        std::vector<int> order;
        for (const auto& u : menu->_SortMainController->SortUnitList()) order.push_back(u->id);
        return order;
    };
    // The three units share a master and tie on rarity, the starting key, so the higher id comes
    // first.
    ASSERT_EQ(ids(), (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(menu->selectedUnit()->id, 3);
    auto find = [&](const std::string& name) { return SceneObjectExtensions::FindDeep(menu->object(), name, true); };
    Platform::Tap(find("SortKeyButton"));
    Platform::Tap(find("SortKey1"));  // the level
    // By level the order is 3, 2, 1, which are the ids 2, 1, 3. The selected unit 3 moves from
    // index 0 to index 2; a menu that trusted its old index would now take up unit 2.
    ASSERT_EQ(ids(), (std::vector<int>{2, 1, 3}));
    Platform::Tap(menu->_equipmentButton->object());
    Platform::Tap(menu->_weaponButton->object());
    Platform::Tap(WeaponSlot(*menu)->object());
    ASSERT_EQ(UnitMenuSceneController::menuState(), State::equipment_select);
    // Returning from the picker is the point where the selection has to be found again by unit and
    // not by position.
    Platform::Tap(menu->_backButton->object());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::equipment_menu);
    EXPECT_EQ(menu->selectedUnit()->id, 3);
    EXPECT_EQ(menu->selectedIndex(), 2);
    EXPECT_EQ(menu->_EquipmentController->unit()->id, 3) << "the panels show the same unit";
}

// The status page fills the real panels for the selected unit, without change marks.
TEST_F(UnitMenuTest, TheStatusPageShowsTheSelectedUnitsTotalsAndResistances) {
    Load();
    Own(1, 1, {{"level", 3}});
    Own(2, 2, {{"level", 5}});
    auto menu = Open();
    menu->onClickUnitIcon(1);
    auto unit = menu->selectedUnit();
    ASSERT_EQ(unit->id, 1);
    Platform::Tap(menu->_statusButton->object());
    ASSERT_EQ(UnitMenuSceneController::menuState(), State::status_menu);
    const auto& p = *menu->_unitParamatorController;
    EXPECT_TRUE(p.object()->activeInHierarchy());
    EXPECT_EQ(p._totalText->text, std::to_string(unit->power()));
    EXPECT_EQ(p._HpText->text, std::to_string(unit->max_hp()));
    EXPECT_EQ(p._AtkText->text, std::to_string(unit->total_p_offense()));
    // The ratio is held in tenths of a percent and the division is a whole-number one, so 57 would
    // read "5%". The resistance below is shown the same way, without the sign.
    EXPECT_EQ(p._CriticalRatioText->text, std::to_string(unit->total_critical_ratio() / 10) + "%");
    EXPECT_EQ(menu->_elementalChartController->_registFireText->text, std::to_string(unit->total_resistance_fire() / 10));
    // The mark is hidden through the parent of each text, so the parent's flag is read and not
    // that of the text.
    for (auto* text : {&menu->_UpDownContoroller->_HpText, &menu->_UpDownContoroller->_HolyText})
        EXPECT_FALSE((*text)->object()->parent()->activeSelf()) << "no change marks on the status page";
    // The level, experience, cost, power and grade block beside them.
    ASSERT_TRUE(menu->_statusRootController);
    const auto& b = *menu->_statusRootController;
    EXPECT_TRUE(b.object()->activeInHierarchy());
    EXPECT_EQ(b._LvText->text, "3");
    EXPECT_EQ(b._ExpText->text, std::to_string(unit->exp) + "/" + std::to_string(unit->next_exp()));
    EXPECT_EQ(b._CostText->text, std::to_string(unit->currentCost()));
    EXPECT_EQ(b._TotalBattlePointText->text, std::to_string(unit->power()));
    EXPECT_EQ(b._GradeText->text, std::to_string(unit->grade));
    // Uses the controller's own Fill for the expected value, so the check follows that rule and
    // asks whether the bar was given this unit's exp and next_exp.
    EXPECT_FLOAT_EQ(b._ExpBar->fillAmount(), Quillmere::Voranth2::Scenes::Shared::StatusRootController::Fill(unit->exp, unit->next_exp()));
    // Another unit refreshes the open page.
    menu->onClickUnitIcon(0);
    // p and b were taken before the click. The refresh has to refill these same controllers,
    // because a replaced panel would leave the references pointing at the old one.
    EXPECT_EQ(p._HpText->text, std::to_string(menu->selectedUnit()->max_hp()));
    EXPECT_EQ(b._LvText->text, "5");
}

// The strip's cells and the header draw on the pictures the root holds from the sign-in, so
// they show them before the catalog was ever opened; every part a cell reads is made.
TEST_F(UnitMenuTest, TheStripsCellsShowTheirPicturesBeforeAnyCatalogVisit) {
    Load();
    Own(1, 1, {{"bookmark_flg", true}});
    Own(2, 2);
    auto menu = Open();
    auto scroller = menu->_SortMainController->_UnitListController->_scrollContent;
    ASSERT_TRUE(scroller);
    // Two units are owned, so two cells are filled: unit 2, the ring, in the first and unit 1, the
    // sword, in the second. Both role pictures are covered that way.
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        auto cell = scroller->VisibleCell(d);
        ASSERT_TRUE(cell);
        const auto& u = *cell->unitVO();
        // Pairs each part with a readable name, so a failure says which one is missing. The casts
        // are needed because a smart pointer turns into bool only explicitly.
        const std::pair<const char*, bool> parts[] = {
            {"face", static_cast<bool>(cell->_chara_icon)},       {"enhancement", static_cast<bool>(cell->_enhancement)},
            {"its background", static_cast<bool>(cell->_bgEnhancement)}, {"grade", static_cast<bool>(cell->_grade)},
            {"grade star", static_cast<bool>(cell->_gradeStar)},  {"information", static_cast<bool>(cell->_infoText)},
            {"role", static_cast<bool>(cell->_role_icon)},        {"rarity", static_cast<bool>(cell->_rarity)},
            {"bookmark", static_cast<bool>(cell->_bookMark_icon)}, {"frame", static_cast<bool>(cell->_select_frame)},
            {"party 1", static_cast<bool>(cell->_party_main_text)}, {"party 2", static_cast<bool>(cell->_party_sub_text)},
            {"party 3", static_cast<bool>(cell->_party_sub_secound_text)},
            {"possessing", static_cast<bool>(cell->_possession)}, {"possessed", static_cast<bool>(cell->_possession_text)},
            {"notice", static_cast<bool>(cell->_noticeIcon)},     {"grey cover", static_cast<bool>(cell->_grayOut)},
            {"possession caution", static_cast<bool>(cell->_posCautionObject)},
            {"button", static_cast<bool>(cell->_clickBtn)},       {"remove picture", static_cast<bool>(cell->_removeImage)}};
        for (const auto& [name, set] : parts) EXPECT_TRUE(set) << name;
        // Stops the test here if one of these is missing, since the lines below dereference them;
        // the checks in the loop above only report and go on.
        ASSERT_TRUE(cell->_rarity && cell->_role_icon && cell->_enhancement && cell->_bgEnhancement && cell->_gradeStar);
        ASSERT_TRUE(cell->_rarity->texture) << "rarity brush";
        EXPECT_EQ(cell->_rarity->texture->name, "rarity_brush_" + std::to_string(static_cast<int>(u.rarity())));
        ASSERT_TRUE(cell->_role_icon->texture) << "role";
        EXPECT_EQ(cell->_role_icon->texture->name, u.role() == Quillmere::Voranth2::VO::Role::ring ? "IconRoleRing" : "IconRoleSword");
        EXPECT_TRUE(cell->_enhancement->texture) << "enhancement badge";
        EXPECT_TRUE(cell->_bgEnhancement->texture) << "its background";
        EXPECT_TRUE(cell->_gradeStar->activeSelf());
        // The saved key is the rarity: the rarity's name.
        EXPECT_EQ(cell->_infoText->text, "基本");
        // The grade comes from the default row in Own.
        EXPECT_EQ(cell->_grade->text, "1");
    }
    auto role = menu->_unitSimpleInfoContoller->object()->FindChild("Role")->GetComponent<Platform::RawImage>();
    ASSERT_TRUE(role->texture) << "the header's role picture";
}

}  // namespace

namespace {

TEST_F(UnitMenuTest, PossessionInTownListsTheOtherUnitsOfTheRoleAndBackRestoresTheFullList) {
    Load();
    // The same awakening as in the quest-field test, so the two tests differ in the field and not
    // in the unit.
    const json::array node{json::object{{"id", 1}, {"unit_id", 1}, {"awake_ability_code", 2}}};
    auto able = Own(1, 1, {{"all_awake_abilities", node}});
    Own(2, 2);  // a ring: another role
    Own(3, 1);
    Own(4, 1);
    Field(2);  // the town
    auto menu = Open();
    menu->onClickUnitIcon(3);  // ids descending: 4, 3, 2, 1
    ASSERT_EQ(menu->selectedUnit(), able);
    const float one = 1.0f;
    EXPECT_EQ(menu->_menuPossessionButton->normalColor, glm::vec4(one, one, one, one));

    Platform::Tap(menu->_strengthButton->object());
    ASSERT_TRUE(Shown(menu->_strengthGroup));
    Platform::Tap(menu->_menuPossessionButton->object());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::possession_menu);
    EXPECT_EQ(menu->TitleText->text, "憑依");
    EXPECT_TRUE(menu->possessionMode());
    std::vector<int> ids;
    for (const auto& u : menu->_SortMainController->SortUnitList()) ids.push_back(u->id);
    // Unit 2 drops out because it is a ring, and unit 1 because it is the one being possessed. The
    // rest keeps the order by id descending.
    EXPECT_EQ(ids, (std::vector<int>{4, 3}));
    EXPECT_FALSE(Shown(menu->_menuButtonsDisplay));
    EXPECT_FALSE(Shown(menu->_normalModelDisplay));

    // The leading empty icon is no unit; the next one is the first candidate.
    auto& possession = *menu->_possessionController;
    // In possession mode the icons are shifted by one: index 0 is the empty icon, index 1 is unit
    // 4 and index 2 would be unit 3. The click chooses the source unit and leaves the menu's own
    // selection alone.
    menu->onClickUnitIcon(1);
    EXPECT_EQ(possession.fromUnitVO()->id, 4);
    EXPECT_EQ(menu->selectedUnit(), able) << "the menu's own unit stays";
    menu->onClickUnitIcon(0);
    EXPECT_EQ(possession.fromUnitVO(), nullptr);
    // Chooses a source again after the empty icon cleared it, so that Back is tried with a source
    // in place and has something to undo.
    menu->onClickUnitIcon(1);

    Platform::Tap(menu->_backButton->object());
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::default_menu);
    EXPECT_FALSE(menu->possessionMode());
    EXPECT_EQ(menu->TitleText->text, "ルミヴェイン");
    // All four units are listed again, the ring included, so the role filter ended together with
    // the possession mode.
    EXPECT_EQ(menu->_SortMainController->SortUnitList().size(), 4u);
    EXPECT_EQ(possession._UnitMenuModeLoader->model(), nullptr) << "the source's model went";
    EXPECT_TRUE(Shown(menu->_unitSimpleInfoContoller->object())) << "the header is back";
    EXPECT_EQ(menu->selectedUnit(), able);
    EXPECT_EQ(home->closes, 0);
}

}  // namespace

namespace {

TEST_F(UnitMenuTest, ASlotTapOpensItsPickerWithTheWearablePiecesFirst) {
    auto& equipment = masters["equipment_masters"].as_array();
    // A copy, so the sample's weapon stays as it is and the new row does not refer into an array
    // that may move when it grows. This has to happen before Load.
    json::object ring = equipment[0].as_object();  // the sample's weapon, for swords only
    ring["code"] = 5010;
    ring["required_roles"] = json::array{8};
    equipment.push_back(ring);
    Load();
    Own(1, 1);  // a sword
    // Creates a piece of equipment and then adds it to the player's collection as a second step.
    // The pieces are owned before Open, so the pickers have them from the start.
    auto piece = [](int id, int code) {
        auto e = Quillmere::Voranth2::VO::EquipmentVO::CreateAndUpdate(
            json::object{{"id", id}, {"equipment_code", code}, {"level", 1}}, nullptr);
        Quillmere::Voranth2::VO::EquipmentVOs::Add(e);
    };
    piece(11, 5010);
    piece(12, 5001);
    piece(13, 5002);
    piece(14, 5003);
    // Set on the owned unit before Open. The accessory row taps the third slot, which the unit
    // would not have at the enhancement code 1 that Own gives.
    Quillmere::Voranth2::VO::UnitVOs::FindById(1)->unit_enhancement_code = 3;  // three accessory slots
    auto menu = Open();
    struct Case {
        // Frames are numbered across all kinds: 0 is the weapon, 1 the armour, and accessories
        // begin at 2. Frame 4 is thus accessory slot 2, counted from 0.
        int frame;
        std::string title;
        State state;
        // The weapon row holds both weapons: 12 fits a sword and leads, while 11 requires role 8
        // and is still offered, but after it.
        std::vector<int> candidates;
        int slot;
    };
    const Case cases[] = {
        {0, "武器選択", State::equipment_select, {12, 11}, 0},
        {1, "防具選択", State::equipment_select, {13}, 0},
        {4, "装飾品選択", State::equipment_accessory_select, {14}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // The first two rows open the same state. Without going through the default, the second
        // would repeat the current state and close the picker.
        menu->setStatus(State::default_menu);
        if (c.frame < 2) {
            WeaponSlot(*menu, c.frame == 0 ? "IconWeapon" : "IconArmor")->onClick.Invoke();
        } else {
            // The icon names count from 1, so frame 4 is "IconAccessory3" while the picker reports
            // slot 2.
            SceneObjectExtensions::FindDeep<Platform::Button>(menu->_AccessoryController->_accessaryInfo,
                                                              "IconAccessory" + std::to_string(c.frame - 1), true)
                ->onClick.Invoke();
        }
        EXPECT_EQ(menu->TitleText->text, c.title);
        EXPECT_EQ(UnitMenuSceneController::menuState(), c.state);
        if (c.frame < 2) {
            std::vector<int> ids;
            for (const auto& e : menu->_SelectListController->equipList()) ids.push_back(e->id);
            EXPECT_EQ(ids, c.candidates);
            EXPECT_EQ(menu->_SelectListController->frameNum(), c.slot);
        } else {
            std::vector<int> ids;
            for (const auto& e : menu->_AccessoryListController->list()) ids.push_back(e->id);
            EXPECT_EQ(ids, c.candidates);
            EXPECT_EQ(menu->_AccessoryListController->frameNum(), c.slot);
        }
        EXPECT_FALSE(Shown(menu->_menuButtonsDisplay)) << "a picker hides the menu";
    }
    // A finished picker returns to its panel with the title of the menu.
    menu->_AccessoryListController->_property->onClickSet();  // the remove entry on an empty slot
    // The last row left the accessory picker open, so finishing it leads to the accessory panel
    // and not to the weapon and armour one.
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::equipment_acc_menu);
    EXPECT_EQ(menu->TitleText->text, "ルミヴェイン");
}

}  // namespace

namespace {

// A passive entry's frame is decoded with the shown unit's own slot counts: with four
// normal slots the first passive reports 7 and still opens passive slot 0.
TEST_F(UnitMenuTest, ASkillSlotTapOpensThePickerForTheSlotThePanelEncoded) {
    // Changes the slot count before Load. A panel that decoded frames with a fixed count would
    // mistake a passive slot for another one.
    masters["unit_masters"].as_array()[0].as_object()["normal_active_ability_slot"] = 4;
    masters["passive_ability_masters"] = json::array{VoranthTest::PassiveMaster(41, VoranthTest::Stats()),
                                                     VoranthTest::PassiveMaster(42, VoranthTest::Stats())};
    masters["active_ability_masters"] = json::array{VoranthTest::ActiveMaster(31, false), VoranthTest::ActiveMaster(32, true)};
    Load();
    // The slot_num values count from 1 while the picker and the panel count from 0: the active
    // skill in slot_num 4 is found at 3, and the passive in slot_num 2 at 1. Ids 8 and 9 are owned
    // but set nowhere.
    Own(1, 1, {{"all_active_abilities", json::array{json::object{{"id", 7}, {"active_ability_code", 31},
                                                                 {"is_set", true}, {"slot_num", 4}},
                                                    json::object{{"id", 8}, {"active_ability_code", 32}}}},
               {"all_passive_abilities", json::array{json::object{{"id", 9}, {"passive_ability_code", 41}},
                                                     json::object{{"id", 10}, {"passive_ability_code", 42},
                                                                  {"is_set", true}, {"slot_num", 2}}}}});
    auto menu = Open();
    Platform::Tap(menu->_skillButton->object());
    Step();
    auto& panel = *menu->_SkillSetContoroller;
    std::vector<std::shared_ptr<SceneObject>> passives;
    // The entries are copies made from a template, recognised by "Clone" in their name; other
    // children, such as the template itself, are left out.
    for (const auto& child : panel._scrollContent->object()->children())
        if (child->name().find("Clone") != std::string::npos) passives.push_back(child);
    ASSERT_EQ(passives.size(), 2u);
    struct Case {
        std::shared_ptr<SceneObject> tap;
        int kind, slot, current;
    };
    // Looks up the slot first and the button inside it second, because the name "NormalButton"
    // occurs in every slot and also in the limit break icon.
    auto normal = [&](int i) {
        return SceneObjectExtensions::FindDeep(
            SceneObjectExtensions::FindDeep(panel._NormalSkillRoot, "IconSkill" + std::to_string(i), true),
            "NormalButton", true);
    };
    const Case cases[] = {
        {SceneObjectExtensions::FindDeep(passives[0], "Icon", true), 2, 0, 0},
        {SceneObjectExtensions::FindDeep(passives[1], "Icon", true), 2, 1, 10},
        {normal(4), 1, 3, 7},
        {normal(1), 1, 0, 0},
        {SceneObjectExtensions::FindDeep(SceneObjectExtensions::FindDeep(panel._LimitBrekeRoot, "IconLimitBreak", true),
                                         "NormalButton", true),
         1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap->name() + " " + std::to_string(c.slot));
        // The menu is already on skill_menu in the first pass and in the picker in later ones.
        // Going through the default makes the next line open the skill panel in both cases, where
        // a repeated skill_menu would close it.
        menu->setStatus(State::default_menu);
        menu->setStatus(State::skill_menu);
        Step();
        // Demands that the tap was delivered, so a covered or inactive icon fails here and not as
        // a puzzling wrong state below.
        ASSERT_EQ(Platform::Tap(c.tap), Platform::PointerResult::Delivered);
        EXPECT_EQ(UnitMenuSceneController::menuState(), State::skill_select);
        auto& picker = *menu->_SelectListController;
        EXPECT_EQ(picker.selectKind(), c.kind);
        EXPECT_EQ(picker.frameNum(), c.slot);
        if (c.kind == 2) {
            EXPECT_EQ(picker.passiveList().size(), 2u);
        }
    }
    EXPECT_EQ(menu->_SkillSetContoroller->_passiveList.at(1)->id, 10);
    EXPECT_EQ(menu->_SkillSetContoroller->_skillList.at(3)->id, 7);
}

}  // namespace

namespace {

// The rune picker of a position never offers a rune that some unit wears; the one this unit
// wears there is the one "remove" would break.
TEST_F(UnitMenuTest, ARuneSlotOpensThePickerWithTheFreeRunesOfItsPosition) {
    // Two runes for different positions: code 61 belongs to position 2, the slot tapped below, and
    // code 62 to position 3, so it must not be offered there.
    masters["rune_masters"] = json::array{json::object{{"code", 61}, {"rune_position", 2}, {"level_group", 1},
                                                       {"break_item_code", 0}, {"break_item_num", 0}},
                                          json::object{{"code", 62}, {"rune_position", 3}, {"level_group", 1},
                                                       {"break_item_code", 0}, {"break_item_num", 0}}};
    const int runeKind = Quillmere::Voranth2::VO::ItemMasterVO::ITEM_KIND::RUNE;
    // Adds the item row that goes with rune 61. Like the rune rows it has to be in place before
    // Load.
    masters["item_masters"].as_array().push_back(VoranthTest::ItemMaster(9061, runeKind, 61));
    Load();
    Own(1, 1);
    Own(2, 2);
    // Adds a rune to the player's collection; a unit id of 0 means nobody wears it.
    auto rune = [](int id, int code, int unit) {
        Quillmere::Voranth2::VO::RuneVOs::Add(Quillmere::Voranth2::VO::RuneVO::CreateAndUpdate(
            json::object{{"id", id}, {"rune_code", code}, {"level", 1}, {"unit_id", unit}}, nullptr));
    };
    auto menu = Open();
    // Reads which unit the menu shows instead of assuming it. The runes are made only after Open
    // because their wearers depend on this.
    const int shown = menu->selectedUnit()->id, other = shown == 1 ? 2 : 1;
    rune(71, 61, other);
    rune(72, 61, 0);
    rune(73, 61, shown);
    rune(74, 62, 0);
    rune(75, 61, 0);
    Platform::Tap(menu->_equipmentButton->object());
    Platform::Tap(menu->_runeButton->object());
    ASSERT_EQ(UnitMenuSceneController::menuState(), State::rune_menu);
    auto slot = SceneObjectExtensions::FindDeep(menu->_RuneSetContoroller->_runeObjectRoot, "IconRune2", true);
    ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(slot, "Icon", true)), Platform::PointerResult::Delivered);
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::rune_select);
    std::vector<int> offered;
    for (const auto& r : menu->_RuneListController->runes()) offered.push_back(r->id);
    // Of the five, 71 is worn by the other unit, 73 by this one, and 74 belongs to another
    // position. That leaves the free runes 72 and 75.
    EXPECT_EQ(offered, (std::vector<int>{72, 75}));
    EXPECT_EQ(menu->_RuneListController->wornId(), 73);
}

TEST_F(UnitMenuTest, TheStaticLoaderOpensTheMenuSceneAtItsFirstPanel) {
    namespace Scenes = Quillmere::Voranth2::Scenes;
    Load();
    Own(1, 1);
    auto menu = Open();
    // Leaves a state other than the default in the static, so that its reset by LoadScene can be
    // seen.
    menu->setStatus(State::skill_menu);
    ASSERT_EQ(UnitMenuSceneController::menuState(), State::skill_menu);
    // Removes the menu but not its state, which is static and outlives the object.
    Platform::DestroyImmediate(menu->object());
    int built = 0;
    Platform::SceneManager::Instance().Register(UnitMenuSceneController::SceneName, [&](Platform::Scene&) { ++built; });
    // This local hides the fixture's canvas of the same name; from here on it means the shared
    // layers.
    auto canvas = Scenes::CanvasLayers::Instance();
    ASSERT_TRUE(canvas);
    canvas->EnterOverlay();
    auto black = Scenes::CanvasLayers::blackOutInLayer();
    ASSERT_TRUE(black);
    // The loader is expected to end both the overlay and the blackout, so both are put up first.
    // The blackout takes time, hence the advance before it is checked.
    black->BlackOut();
    Advance(1.0);
    ASSERT_TRUE(black->IsBlackOut());

    UnitMenuSceneController::LoadScene();
    // Checked before any frame is pumped: the state is reset and the overlay closed by the call
    // itself, while the scene arrives later.
    EXPECT_EQ(UnitMenuSceneController::menuState(), State::default_menu);
    EXPECT_FALSE(canvas->mainOverlayGO()->activeSelf()) << "the connection overlay is quit";
    // The scene change is not immediate, so frames are run until the name matches. A timeout stops
    // the test, as the build count and the fade make no sense without the scene.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Platform::SceneManager::Instance().activeSceneName() == "UnitMenu"; }));
    EXPECT_EQ(built, 1);
    Advance(1.0);
    EXPECT_FALSE(black->IsBlackOut()) << "blacked in";
}

}  // namespace
