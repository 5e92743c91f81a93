/*
 * Runs the inventory screen with its tabs, sorting, grid, detail panes, selling, rune breaking and
 * accessory strengthening against a local test server. The fixture builds master data from the
 * samples and its own rows, and small helpers put pieces, runes and item stacks into the player's
 * shared stores. A test fills the stores first, then calls `Open()`, since the grid takes its
 * lists when it is opened, reloaded or switched to another tab. Requests go out over HTTP, so the
 * tests pump the loop until the reply has changed the stores or the screen, and then look at the
 * request bodies the server recorded.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "game/GameEnvironment.h"
#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemBoxListManager.h"
#include "items/inventory/ItemListController.h"
#include "items/inventory/ItemListMaker.h"
#include "items/inventory/ItemListPropertyController.h"
#include "items/inventory/ItemListScroller.h"
#include "items/inventory/ItemSortController.h"
#include "items/inventory/SellWindowController.h"
#include "model/master/MasterTestData.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "core/util/SceneObjectExtensions.h"
#include "net/http/ServerConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using namespace Quillmere::Voranth2::Scenes::Inventory;
using Quillmere::Voranth2::Scenes::AccessoryStrengthenController;
using Key = ItemSortController::SORT_STATUS;
using S = LIST_STATUS;
using Platform::SceneObject;

// Stands in for the home the screen goes back to. It counts the calls that close the item list, so
// a test can tell leaving the screen from stepping back inside it; the other overrides do nothing.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    int itemListCloses = 0;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void CloseGuild() override {}
    void CloseItemList() override { ++itemListCloses; }
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

// Builds one item master row. `sellNum` is what one piece brings: with 50, selling 3 raises the
// money by 150. A `limit` left at 0 is the default for rows whose pane isn't checked for a limit.
json::object Item(int code, int sort, int kind, int kindCode = 0, int sellCode = 0, int sellNum = 0, int limit = 0) {
    return {{"code", code},     {"sort_order", sort},           {"name", "item " + std::to_string(code)},
            {"rarity", 1},      {"kind", kind},                 {"kind_code", kindCode},
            {"asset_name", "a"}, {"selling_item_code", sellCode}, {"selling_item_num", sellNum},
            {"description", "d" + std::to_string(code)}, {"limit_quantity", limit}};
}

// Builds one equipment master row, with the level group equal to the rarity. That links rarity 2
// to the level rows the fixture adds, while rarity 3 has none there. The attribute group is 9 for
// each piece.
json::object Equipment(int code, int type, int rarity, json::object base, json::object extra = {}) {
    json::object o{{"code", code},           {"equipment_type", type}, {"weapon_asset_name", ""},
                   {"rarity", rarity},       {"material_flg", false},  {"level_group", rarity},
                   {"level_attr_group", 9},  {"level_passive_group", 0}, {"required_unit_level", 0},
                   {"equipment_base_attr_master", base}};
    // The extra keys are written last so that they can replace a default, as `material_flg` does
    // for 7005 and 7006, as well as add a key such as `required_roles`.
    for (const auto& kv : extra) o[kv.key()] = kv.value();
    return o;
}

// The sample master data with: weapons 7001 (sword) and 7002 (fist and bow, critical 25
// and HP -30), both attack 30; armour 7003; accessory 7004 (rarity 2, levels 1 to 3, 2
// experience a level, a level passive), its material 7005 and a material 7006 of rarity
// 3; a rune master 6001 of the samples.
class InventoryTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        // The rows below are added to this member and not to a local copy, so a test can append
        // its own rows later and build the masters again from the full set.
        masters = VoranthTest::SampleMasters();
        auto& items = masters["item_masters"].as_array();
        const int eq = VO::ItemMasterVO::ITEM_KIND::EQUIPMENT;
        // Each piece of equipment needs an item row too. Its code is the equipment code plus
        // 20000, and `kind_code` leads back to the equipment, so 7001 is item 27001. A piece sells
        // for 100.
        for (int code : {7001, 7002, 7003, 7004, 7005, 7006}) items.push_back(Item(code + 20000, code, eq, code, 1, 100));
        auto& equipment = masters["equipment_masters"].as_array();
        equipment.push_back(Equipment(7001, 1, 1, {{"p_offense", 30}}, {{"required_roles", json::array{1}}}));
        equipment.push_back(Equipment(7002, 1, 1, {{"p_offense", 30}, {"critical_ratio", 25}, {"hp", -30}},
                                      {{"required_roles", json::array{2, 6}}, {"required_unit_level", 12}}));
        equipment.push_back(Equipment(7003, 2, 1, {{"p_defense", 5}}));
        equipment.push_back(Equipment(7004, 3, 2, {{"mind", 4}}, {{"level_passive_group", 7}}));
        equipment.push_back(Equipment(7005, 3, 2, {{"mind", 1}}, {{"material_flg", true}}));
        equipment.push_back(Equipment(7006, 3, 3, {{"mind", 1}}, {{"material_flg", true}}));
        auto& levels = masters["equipment_level_masters"].as_array();
        // Levels 1 and 2 each need 2 experience for the next one, and level 3 needs 0, which marks
        // the top. The strengthening tests count on this: four materials of 1 experience take a
        // piece from level 1 to 3.
        for (int l = 1; l <= 3; ++l)
            levels.push_back(json::object{{"code", 900 + l}, {"level", l}, {"level_group", 2}, {"next_exp", l == 3 ? 0 : 2}});
        masters["equipment_level_passive_masters"].as_array().push_back(
            json::object{{"code", 90}, {"level_passive_group", 7}, {"level", 1}, {"ability_groups", json::array{101}},
                         {"active_ability_use_mp_ratio", 10}, {"active_ability_damage_ratio", -5},
                         {"active_ability_rt_ratio", 0}, {"active_ability_gain_lp_ratio", 0}});
        // The masters are built once the rows are complete, since rows pushed afterwards need
        // another build to be found.
        VO::MasterVO::Instance()->BuildMasters(masters);
        // This is the 100 in the counts such as "18/100". It is set after the player state was
        // reset, which would otherwise discard it.
        VO::PlayerState::MyPlayer()->max_equipment_count = 100;
        home = std::make_shared<RecordingHome>();
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        // With a threshold of 0 a drag counts from its first movement, so the scroll distances in
        // the tests aren't shortened.
        Platform::EventSystem::Current().pixelDragThreshold = 0;
    }
    void TearDown() override {
        // The stores outlive a test, so pieces left here would show up in the next one's lists.
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // Creates a piece from JSON, as a server reply would, and puts it in the shared store. A
    // `unit` of 0 means that nobody wears it. The returned pointer is the stored object, so tests
    // can look for it in the screen's lists.
    static std::shared_ptr<VO::EquipmentVO> Piece(int id, int code, int level = 1, int unit = 0, int exp = 0) {
        auto p = VO::EquipmentVO::CreateAndUpdate(
            json::object{{"id", id}, {"equipment_code", code}, {"level", level}, {"exp", exp}, {"unit_id", unit}}, nullptr);
        VO::EquipmentVOs::Add(p);
        return p;
    }
    // Creates a rune of master 6001 at level 1. The passives decide its sort values: none gives
    // rarity 1 and critical 0, code 2 gives rarity 3 and critical 20.
    static std::shared_ptr<VO::RuneVO> Rune(int id, json::array passives) {
        auto r = VO::RuneVO::CreateAndUpdate(
            json::object{{"id", id}, {"rune_code", 6001}, {"level", 1}, {"rune_passive_attr_codes", passives}}, nullptr);
        VO::RuneVOs::Add(r);
        return r;
    }
    static void Stack(int id, int code, int num) {
        VO::ItemVOs::Add(VO::ItemVO::Create(json::object{{"id", id}, {"item_code", code}, {"num", num}}));
    }
    // Builds and activates the screen, then runs a frame so that the grid and the panes are in
    // place before a test reads them.
    std::shared_ptr<ItemListController> Open() {
        screen = ItemListController::Build(canvas);
        screen->object()->SetActive(true);
        Step();
        return screen;
    }
    std::shared_ptr<ItemListPropertyController> Panes() const {
        return screen->itemBoxListManager()->_property->GetComponent<ItemListPropertyController>();
    }
    // The last argument includes inactive objects. Checks that a window is closed need this, as
    // they look up the hidden window and read its state.
    std::shared_ptr<SceneObject> Find(const std::string& name) const {
        return SceneObjectExtensions::FindDeep(screen->object(), name, true);
    }
    // The tab's value is used as its index, so the order of `LIST_STATUS` and the order of the tab
    // objects have to agree.
    void TapTab(S tab) { Platform::Tap(screen->tabBar()->_tabs[static_cast<size_t>(tab)]); }
    std::string Count() const { return screen->_itemNum->GetComponent<Platform::Text>()->text; }
    static std::vector<int> Ids(const EquipmentList& list) {
        std::vector<int> ids;
        for (const auto& e : list) ids.push_back(e->id);
        return ids;
    }
    // Reads the list handed to the scroller, so it covers entries outside the view as well.
    // `Rows()` gives just the cells on show.
    std::vector<int> GridIds() const { return Ids(screen->itemBoxListManager()->_itemListScroller->equipmentList()); }
    // Rows on show in the grid, top first.
    std::vector<std::shared_ptr<Platform::ListScrollerCell>> Rows() const {
        return screen->itemBoxListManager()->_itemListScroller->_scroller->activeCells();
    }
    std::shared_ptr<SceneObject> GridView() const {
        return screen->itemBoxListManager()->_itemListScroller->_scroller->object();
    }

    json::object masters;
    std::unique_ptr<VoranthTest::TestServer> server;
    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<ItemListController> screen;
};

TEST_F(InventoryTest, TabListsKeepTheirKindsAndOrdersAndLeaveOutEntriesWithoutMasterRows) {
    Piece(1, 7001);
    Piece(2, 7003);
    Piece(3, 7002);
    Piece(4, 7004);
    Piece(5, 9999);  // no master row
    Stack(1, 60001, 1);   // gacha ticket, kind 40
    Stack(2, 80003, 1);   // grade-up item, kind 90, the same sort order
    Stack(3, 10002, 1);   // material 10002
    Stack(4, 10001, 1);   // material 10001
    Stack(5, 424242, 1);  // no master row
    Rune(10, json::array{1});
    // Made by hand because the `Rune` helper is tied to master 6001, and this case needs a code
    // without a row.
    auto r = VO::RuneVO::CreateAndUpdate(json::object{{"id", 11}, {"rune_code", 999}}, nullptr);
    VO::RuneVOs::Add(r);
    ItemListMaker maker;
    EXPECT_EQ(Ids(maker.GetWeaponList()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(maker.GetArmorList()), (std::vector<int>{2}));
    EXPECT_EQ(Ids(maker.GetAccessoryList()), (std::vector<int>{4}));
    auto codes = [](const ItemList& list) {
        std::vector<int> c;
        for (const auto& i : list) c.push_back(i->item_code);
        return c;
    };
    // Both share a sort order and 60001 was added first, so this result shows that such a tie
    // isn't left in the order of adding.
    EXPECT_EQ(codes(maker.GetOtherList()), (std::vector<int>{80003, 60001}));
    // The stack with code 10002 was added before 10001, so the list has to be sorted to pass.
    EXPECT_EQ(codes(maker.GetMaterialList()), (std::vector<int>{10001, 10002}));
    ASSERT_EQ(maker.GetRuneList().size(), 1u);
    EXPECT_EQ(maker.GetRuneList()[0]->id, 10);
}

TEST_F(InventoryTest, SortKeysOrderBothWaysBreakTiesByCodeAndKeepEqualCopiesInOrder) {
    // Three copies of 7001 and one 7002, with levels 2, 1, 1 and 1. This gives one clear order by
    // level, a tie across codes and a tie between copies of one code.
    auto sword = Piece(1, 7001, 2), fist = Piece(2, 7002, 1), copyA = Piece(3, 7001, 1), copyB = Piece(4, 7001, 1);
    const EquipmentList list{sword, fist, copyA, copyB};
    struct Case {
        Key key;
        int direction;
        std::vector<int> ids;
    };
    // Direction 0 is descending and 1 ascending. The direction also turns the tie between codes
    // round, but not the order of equal copies. By level ascending, 3 and 4 (code 7001) come
    // before 2 (code 7002), and 1 follows with level 2; descending, 1 leads, then 2, 3 and 4.
    const std::vector<Case> cases = {
        {Key::ORDER_GET, 0, {4, 3, 2, 1}},
        {Key::ORDER_GET, 1, {1, 2, 3, 4}},
        // Attack 30 for all: the higher code first, copies of a code in the incoming order.
        {Key::ATTACK, 0, {2, 1, 3, 4}},
        {Key::ATTACK, 1, {1, 3, 4, 2}},
        {Key::LEVEL, 0, {1, 2, 3, 4}},
        {Key::LEVEL, 1, {3, 4, 2, 1}},
        {Key::CRITICAL, 0, {2, 1, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(ItemSortController::SetEquipmentList(list, c.direction, c.key)), c.ids)
            << static_cast<int>(c.key) << " " << c.direction;
    // A value that names no sort key leaves the list in the order it came in.
    EXPECT_EQ(Ids(ItemSortController::SetEquipmentList(list, 0, static_cast<Key>(20))), (std::vector<int>{1, 2, 3, 4}));

    // Both runes have the same master, so the differences below come from the passives alone: code
    // 2 lifts the rarity from 1 to 3 and the critical value from 0 to 20.
    auto bare = Rune(20, json::array{}), strong = Rune(21, json::array{2});
    EXPECT_EQ(ItemSortController::KeyOf(*bare, Key::RARITY), 1);
    EXPECT_EQ(ItemSortController::KeyOf(*strong, Key::RARITY), 3);
    EXPECT_EQ(ItemSortController::KeyOf(*bare, Key::CRITICAL), 0);
    EXPECT_EQ(ItemSortController::KeyOf(*strong, Key::CRITICAL), 20);
}

TEST_F(InventoryTest, FirstOpeningCountsAllEquipmentAndEachTabKeepsItsOwnKeyAndDirection) {
    for (int i = 0; i < 10; ++i) Piece(100 + i, 7001);
    for (int i = 0; i < 5; ++i) Piece(200 + i, 7003);
    for (int i = 0; i < 3; ++i) Piece(300 + i, 7004);
    Rune(1, json::array{1});
    Stack(1, 10001, 3);
    Open();
    EXPECT_EQ(screen->listStatus(), S::WEAPON);
    EXPECT_EQ(screen->_ItemText->text, "持ち物");
    // The count adds up weapons, armour and accessories, 10 + 5 + 3, even though the weapon tab is
    // showing. The rune and the item stack aren't part of it.
    EXPECT_EQ(Count(), "18/100");
    EXPECT_TRUE(screen->_toggleButton->isOn());
    EXPECT_EQ(screen->_toggleDefaultImage->texture, screen->_toggleTextureDOWN);
    EXPECT_EQ(screen->_sortButtonText->text, "入手順");
    EXPECT_FALSE(screen->_ItemSortObject->activeSelf());
    // The first order is by acquisition, newest first, so the piece with the highest id leads.
    EXPECT_EQ(GridIds().front(), 109);

    // A tap on the tab shown plays nothing and rebuilds nothing.
    const int decide = Plays("se_decide");
    // A rebuild would destroy the cells and make new ones, so holding on to one shows whether the
    // tap did any work.
    auto firstRow = Rows().at(0);
    TapTab(S::WEAPON);
    EXPECT_EQ(Plays("se_decide"), decide);
    EXPECT_FALSE(firstRow->destroyed());

    // The backdrop closes the sort window with the cancel sound and keeps the key.
    Platform::Tap(screen->_sortButton->object());
    ASSERT_TRUE(screen->_ItemSortObject->activeSelf());
    const int cancelBefore = Plays("se_cancel");
    // The tap goes far from the middle of the backdrop, because the sort window lies over the
    // middle and would take it.
    Platform::EventSystem::Current().TapAt(Platform::EventSystem::ScreenPositionOf(*screen->_backGround) +
                                           glm::vec2(600.0f, -340.0f));
    EXPECT_FALSE(screen->_ItemSortObject->activeSelf());
    EXPECT_EQ(Plays("se_cancel"), cancelBefore + 1);
    EXPECT_EQ(screen->_sortButtonText->text, "入手順");

    // LEVEL on weapons, then armour keeps its own key.
    Platform::Tap(screen->_sortButton->object());
    Platform::Tap(Find("ItemSortKey2"));
    EXPECT_FALSE(screen->_ItemSortObject->activeSelf());
    EXPECT_EQ(screen->_sortButtonText->text, "レベル順");
    // The change made on the weapon tab must not reach this one: armour still shows its first key,
    // and going back to weapons finds the level key again.
    TapTab(S::ARMOR);
    EXPECT_EQ(screen->_sortButtonText->text, "入手順");
    EXPECT_EQ(Count(), "18/100");
    auto name = [&](S tab) { return screen->tabBar()->_tabs[static_cast<size_t>(tab)]->FindChild("Name")->GetComponent<Platform::Text>()->color; };
    EXPECT_EQ(name(S::ARMOR), ItemListTabController::kNameOn);
    EXPECT_EQ(name(S::WEAPON), ItemListTabController::kNameOff);
    EXPECT_EQ(ItemListTabController::kNameOff, Platform::Color(120 / 255.0f, 116 / 255.0f, 107 / 255.0f, 1.0f));
    TapTab(S::WEAPON);
    EXPECT_EQ(screen->_sortButtonText->text, "レベル順");

    // The toggle: off ascending with the cancel sound, on descending with decide.
    const int cancel = Plays("se_cancel");
    Platform::Tap(screen->_toggleButton->object());
    EXPECT_EQ(Plays("se_cancel"), cancel + 1);
    EXPECT_EQ(screen->savedToggleStatus(S::WEAPON), 1);
    EXPECT_EQ(screen->_toggleDefaultImage->texture, screen->_toggleTextureUP);
    // The key is still the level, and the ten weapons share level 1 and code 7001. Such a tie
    // keeps the incoming order, which puts 100 first.
    EXPECT_EQ(GridIds().front(), 100);
    const int decideBefore = Plays("se_decide");
    Platform::Tap(screen->_toggleButton->object());
    EXPECT_EQ(Plays("se_decide"), decideBefore + 1);
    EXPECT_EQ(screen->savedToggleStatus(S::WEAPON), 0);

    // Runes count against the equipment capacity; item tabs show no count, key or toggle.
    TapTab(S::RUNE);
    // The rune tab counts its one rune but puts it over the same maximum of 100.
    EXPECT_EQ(Count(), "1/100");
    TapTab(S::MATERIAL);
    EXPECT_FALSE(screen->_itemNum->activeSelf());
    EXPECT_FALSE(screen->_sortRootObject->activeSelf());
    EXPECT_EQ(screen->_ItemText->text, "持ち物");

    // Back leaves through the hub.
    Platform::Tap(screen->_backButton->object());
    EXPECT_EQ(home->itemListCloses, 1);
}

TEST_F(InventoryTest, GridRowsRecycleAsTheViewScrollsAndKeepTheSelectedFrameOnly) {
    for (int i = 0; i < 5; ++i) Piece(100 + i, 7001);
    Open();
    // Four entries fit in a row, so five pieces need two rows and the second has one icon in use.
    // Its other icons must be switched off, not left with old content.
    ASSERT_EQ(Rows().size(), 2u);
    auto second = std::dynamic_pointer_cast<EquipmentCellView>(Rows()[1]);
    ASSERT_TRUE(second);
    int shown = 0;
    for (const auto& icon : second->_equipmentIconTemplates) shown += icon->object()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    // The pieces go straight to the store, which the open grid doesn't follow. Leaving the tab and
    // returning makes it take the list again.
    for (int i = 5; i < 24; ++i) Piece(100 + i, 7001);
    TapTab(S::ARMOR);
    TapTab(S::WEAPON);  // 24 entries: six rows, three in view
    // Finds the frame by data row, since a cell object can serve another row after scrolling:
    // entry 6 is row 1, place 2. No value means that the row isn't in view, which differs from a
    // visible icon without a frame.
    auto frameOf = [&](int entry) -> std::optional<bool> {
        for (const auto& cell : Rows()) {
            auto row = std::dynamic_pointer_cast<EquipmentCellView>(cell);
            if (row && row->dataIndex == entry / 4)
                return row->_equipmentIconTemplates[static_cast<size_t>(entry % 4)]->_selectFrame->activeSelf();
        }
        return std::nullopt;
    };
    // Counts the frames over the rows in view. Together with `frameOf` this catches a recycled
    // cell that still carries the frame of its former row.
    auto framed = [&] {
        int n = 0;
        for (const auto& cell : Rows())
            if (auto row = std::dynamic_pointer_cast<EquipmentCellView>(cell))
                for (const auto& icon : row->_equipmentIconTemplates) n += icon->_selectFrame->activeSelf() ? 1 : 0;
        return n;
    };
    auto row1 = std::dynamic_pointer_cast<EquipmentCellView>(Rows().at(1));
    // Place 2 of row 1 is entry 1 * 4 + 2 = 6. The pane has to show the very object that the
    // sorted list holds at that index.
    Platform::Tap(row1->_equipmentIconTemplates[2]->_button->object());
    EXPECT_EQ(screen->itemBoxListManager()->_itemListScroller->SelectedIndex(), 6);
    EXPECT_EQ(frameOf(6), true);
    EXPECT_EQ(framed(), 1);
    EXPECT_EQ(Panes()->weaponProperty()->vo(), screen->EquipmentItemSortList.at(6));

    Platform::EventSystem::Current().Drag(GridView(), {0.0f, 600.0f}, 6);
    Step();
    EXPECT_EQ(frameOf(6), std::nullopt) << "row 1 scrolled out of view";
    // The way back may give row 1 a different cell object. The frame must therefore follow the
    // selected index and not the cell that was tapped.
    Platform::EventSystem::Current().Drag(GridView(), {0.0f, -600.0f}, 6);
    Step();
    EXPECT_EQ(frameOf(6), true);
    EXPECT_EQ(framed(), 1);

    // A rebuild selects the first entry again.
    TapTab(S::ARMOR);
    TapTab(S::WEAPON);
    EXPECT_EQ(frameOf(0), true);
    EXPECT_EQ(frameOf(6), false);
    EXPECT_EQ(framed(), 1);
}

TEST_F(InventoryTest, PanesShowConditionsParametersLevelsAndCounts) {
    Open();
    // An empty tab: "無し", and its sell button only plays decide.
    auto weapon = Panes()->weaponProperty();
    EXPECT_EQ(weapon->_name->text, "無し");
    EXPECT_FALSE(weapon->_icon->activeSelf());
    // The sound is counted as a difference, because opening the screen and earlier taps may
    // already have played it.
    const int decide = Plays("se_decide");
    Platform::Tap(weapon->_sellButton->object());
    EXPECT_EQ(Plays("se_decide"), decide + 1);
    EXPECT_FALSE(Find("SellWindow")->activeSelf());

    Piece(1, 7002);
    // Adding a piece doesn't refresh the pane, so the list is reloaded in place, without a change
    // of tab.
    screen->ReloadList();
    auto term = weapon->_equipmentTerm;
    EXPECT_EQ(term->GetComponentInChildren<Platform::Text>(true)->text, "装備条件");
    // The icon names are listed in the order of the role numbers, so the roles 2 and 6 of piece
    // 7002 must light the second and the sixth, and no others.
    std::vector<std::string> roles;
    for (const char* icon : {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear", "IconRoleAx",
                             "IconRoleBow", "IconRoleFan", "IconRoleRing"})
        if (SceneObjectExtensions::FindDeep(term, icon, true)->activeSelf()) roles.push_back(icon);
    EXPECT_EQ(roles, (std::vector<std::string>{"IconRoleFist", "IconRoleBow"}));
    auto row = [&](const std::shared_ptr<SceneObject>& status, const char* name) {
        return SceneObjectExtensions::FindDeep(status, name, true);
    };
    auto critical = row(weapon->_equipmentStatus, "SelectingStatusCriticalRatio");
    auto hp = row(weapon->_equipmentStatus, "SelectingStatusHP");
    // The ratio of equipment is stored in tenths of a percent, so 25 reads "+2.5%". HP of -30
    // stays a whole number with the negative colour, and MP, which the piece lacks, hides its row.
    EXPECT_EQ(critical->FindChild("Num")->GetComponent<Platform::Text>()->text, "+2.5%");
    EXPECT_EQ(critical->GetComponent<Platform::RawImage>()->color, Display::kPositive);
    EXPECT_EQ(hp->FindChild("Num")->GetComponent<Platform::Text>()->text, "-30");
    EXPECT_EQ(hp->GetComponent<Platform::RawImage>()->color, Display::kNegative);
    EXPECT_FALSE(row(weapon->_equipmentStatus, "SelectingStatusMP")->activeSelf());
    EXPECT_EQ(weapon->_equipmentLevel->FindChild("Num")->GetComponent<Platform::Text>()->text, "12");
    EXPECT_EQ(Display::StatusText(30, true, false), "+3%");
    EXPECT_EQ(Display::StatusText(-5, true, false), "-0.5%");

    // Accessories: the skill condition with a level passive, none without; the top level reads 0/0.
    Piece(2, 7004, 1);
    Piece(3, 7005, 3);
    TapTab(S::ACCESSORY);
    auto accessory = Panes()->accessoryProperty();
    auto termText = [&] { return accessory->_equipmentTerm->GetComponentInChildren<Platform::Text>(true)->text; };
    EXPECT_EQ(accessory->StrengthenTargetVO()->id, 3);  // newest first
    EXPECT_EQ(termText(), "装備条件：無し");
    // Piece 3 is at level 3, whose row asks for 0 experience. The bar must read 0 there, so the
    // fill can't come from a plain division by the needed amount.
    EXPECT_EQ(accessory->_equipmentExp->text, "0/0");
    EXPECT_EQ(accessory->_expBar->fillAmount(), 0.0f);
    auto icons = Rows().at(0);
    auto accessoryRow = std::dynamic_pointer_cast<AccessoryCellView>(icons);
    // Newest first puts piece 3 in place 0 and piece 2 in place 1. The tap moves the pane from the
    // one without a level passive to the one that has it.
    Platform::Tap(accessoryRow->_accessoryIconTemplates[1]->_button->object());
    EXPECT_EQ(termText(), "装備条件：対応スキルの所持");
    EXPECT_EQ(accessory->_equipmentLevel->text, "1/3");
    EXPECT_EQ(accessory->_equipmentExp->text, "0/2");
    // The MP value is stored as a saving, so 10 reads "-10%" and gets the positive colour, because
    // paying less helps the player. Damage is stored as a change, so -5 keeps its sign and gets
    // the negative colour.
    EXPECT_EQ(accessory->passive.skillMpRatio->text, "-10%");
    EXPECT_EQ(accessory->passive.MpBrush->color, Display::kPositive);
    EXPECT_EQ(accessory->passive.skillDamageRatio->text, "-5%");
    EXPECT_EQ(accessory->passive.DamageBrush->color, Display::kNegative);

    // A rune's ratio reads as a whole number; an item's owned count against its limit.
    Rune(1, json::array{2});
    TapTab(S::RUNE);
    auto rune = Panes()->runeProperty();
    EXPECT_EQ(row(rune->_equipmentStatus, "SelectingStatusCriticalRatio")->FindChild("Num")->GetComponent<Platform::Text>()->text,
              "+20");
    masters["item_masters"].as_array().push_back(Item(88001, 88001, 12, 0, 1, 5, 99));
    // The masters were built before this row was added, so they are built again; without its row
    // the stack would be left out of the tab.
    VO::MasterVO::Instance()->BuildMasters(masters);
    Stack(9, 88001, 12);
    TapTab(S::MATERIAL);
    EXPECT_EQ(Panes()->otherProperty()->_possesionNum->text, "12/99");
}

TEST_F(InventoryTest, TheRunePanesIconShowsTheLevelAdditionTheRarityBadgeAndTheWearersFace) {
    // Level 3 has to read as "+2", since the addition counts the levels above the first. The
    // wearer is given by `unit_id` alone; no unit is added in this test.
    auto worn = VO::RuneVO::CreateAndUpdate(json::object{{"id", 31}, {"rune_code", 6001}, {"level", 3}, {"unit_id", 5},
                                                         {"rune_passive_attr_codes", json::array{2}}},
                                            nullptr);
    VO::RuneVOs::Add(worn);
    Open();
    TapTab(S::RUNE);
    auto icon = Panes()->runeProperty()->_icon;
    ASSERT_TRUE(icon->activeInHierarchy());
    // Asks for the whole chain of parents to be active, so a part whose own switch is on inside a
    // hidden group counts as not shown.
    auto shown = [&](const char* name) {
        auto o = SceneObjectExtensions::FindDeep(icon, name, true);
        return o && o->activeInHierarchy();
    };
    EXPECT_TRUE(shown("Addition"));
    EXPECT_EQ(SceneObjectExtensions::FindDeep(icon, "AdditionNum", true)->GetComponent<Platform::Text>()->text, "+2");
    ASSERT_TRUE(shown("Rare"));
    auto badge = SceneObjectExtensions::FindDeep(icon, "Rare", true)->GetComponent<Platform::RawImage>()->texture;
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->name, "rune_rarity_" + std::to_string(worn->rune_rarity()));
    EXPECT_TRUE(shown("Circle")) << "the wearer's face";
    EXPECT_TRUE(shown("Icon")) << "the item's own picture";
    EXPECT_FALSE(shown("Name")) << "the pane names the rune itself";
}

TEST_F(InventoryTest, ChoosingAStrengtheningMaterialShowsItsChangeMarksEachOnItsOwnRow) {
    // Level 2 of the accessory's attribute group adds 5 to the physical offense.
    auto& attrs = masters["equipment_level_attr_masters"].as_array();
    // Group 9 is the one the fixture's equipment uses. Level 1 adds 0 and level 2 adds 5, so the
    // preview of one level up must show exactly +5.
    for (int l = 1; l <= 2; ++l)
        attrs.push_back(json::object{{"code", 9900 + l}, {"level_attr_group", 9}, {"level", l}, {"p_offense", l == 2 ? 5 : 0}});
    VO::MasterVO::Instance()->BuildMasters(masters);
    auto target = Piece(1, 7004, 1);
    Piece(4, 7005, 1);
    Piece(5, 7005, 1);
    Open();
    TapTab(S::ACCESSORY);
    const auto& shown = screen->EquipmentItemSortList;
    // Turns the place of the target in the sorted list into a row and a slot. The list is 5, 4, 1
    // here, so the target is entry 2: row 0, slot 2.
    const auto at = std::find(shown.begin(), shown.end(), target) - shown.begin();
    auto row = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(static_cast<size_t>(at / 4)));
    Platform::Tap(row->_accessoryIconTemplates[static_cast<size_t>(at % 4)]->_button->object());
    Platform::Tap(Find("AccessoryStrengthenButton"));
    auto materials = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(0))->_accessoryStrengthenActionTemplates;
    // Two materials of one experience each make the next level.
    for (int slot : {0, 1}) EXPECT_EQ(Platform::Tap(materials[static_cast<size_t>(slot)]->_button->object()), Platform::PointerResult::Delivered);
    ASSERT_EQ(AccessoryStrengthenController::instance()->_equipmentLevel->text, "2/3");
    auto changes = Find("ChangeParams");
    ASSERT_TRUE(changes);
    EXPECT_TRUE(changes->activeInHierarchy()) << "the panel stays while a stat without change hides its row";
    auto offense = Find("ChangePhysicalOffense");
    EXPECT_TRUE(offense->activeInHierarchy());
    EXPECT_EQ(offense->FindChild("Num")->GetComponent<Platform::Text>()->text, "+5");
    // A stat with no total and no change hides its own row only; one with a total keeps its row without a mark.
    auto hp = Find("ChangeHp");
    // The mark must hang on a row of its own. If its parent were the panel, hiding that parent for
    // a stat without a value would take the other stats away with it.
    EXPECT_NE(hp->parent(), changes);
    EXPECT_FALSE(hp->parent()->activeSelf());
    // The accessory has mind 4 and gains none, so the row with the total stays and just the mark
    // is hidden.
    EXPECT_TRUE(Find("ChangeMind")->parent()->activeInHierarchy());
    EXPECT_FALSE(Find("ChangeMind")->activeSelf());
}

TEST_F(InventoryTest, StrengtheningOffersCopiesAndMaterialsPreviewsLevelsAndComposes) {
    auto target = Piece(1, 7004, 1);
    Piece(2, 7004, 1);
    Piece(3, 7004, 3);  // at the cap: not offered
    Piece(4, 7005, 1);
    Piece(5, 7005, 1);
    Piece(6, 7006, 1);  // another rarity
    Piece(7, 7004, 2);
    Piece(8, 7004, 1);
    Open();
    TapTab(S::ACCESSORY);
    // The pane shows the newest; pick the target by its place.
    const auto& shown = screen->EquipmentItemSortList;
    // Eight pieces, newest first, put the target at entry 7, which is row 1, slot 3.
    const auto at = std::find(shown.begin(), shown.end(), target) - shown.begin();
    auto row = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(static_cast<size_t>(at / 4)));
    Platform::Tap(row->_accessoryIconTemplates[static_cast<size_t>(at % 4)]->_button->object());
    Platform::Tap(Find("AccessoryStrengthenButton"));
    EXPECT_EQ(screen->listStatus(), S::ACCESSORY_STRENGTHEN);
    EXPECT_EQ(screen->_ItemText->text, "装飾品強化");
    EXPECT_FALSE(screen->_tabGroup->activeSelf());
    // Copies of the target's code come first, then materials of its rarity, each group by id. The
    // target itself is left out, as are piece 3 at the cap and piece 6 with rarity 3.
    EXPECT_EQ(GridIds(), (std::vector<int>{2, 7, 8, 4, 5}));
    auto panel = AccessoryStrengthenController::instance();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->_strengthenButton->interactable);

    // Looks the icon up again on each call, because the cells in view can change. Slot 4 is the
    // first icon of the second row.
    auto material = [&](int slot) {
        return std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(static_cast<size_t>(slot / 4)))
            ->_accessoryStrengthenActionTemplates[static_cast<size_t>(slot % 4)];
    };
    auto reads = [&] { return panel->_equipmentLevel->text + " " + panel->_equipmentExp->text; };
    std::vector<std::string> seen;
    // Each choice adds 1 experience whatever its level, and a level needs 2. The target goes from
    // 0/2 to 1/2, then to level 2 with 0/2, then 1/2, and reaches the top level, where the reading
    // is 0/0.
    for (int slot : {0, 1, 2, 3}) {
        Platform::Tap(material(slot)->_button->object());
        seen.push_back(reads());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/3 1/2", "2/3 0/2", "2/3 1/2", "3/3 0/0"}));
    EXPECT_TRUE(panel->_strengthenButton->interactable);
    // At the cap a fifth is refused.
    Platform::Tap(material(4)->_button->object());
    EXPECT_FALSE(material(4)->selected());
    EXPECT_EQ(panel->count(), 4);
    EXPECT_EQ(reads(), "3/3 0/0");
    // A second tap takes a material back. Three remain: two pay for level 2 and one is left over,
    // which gives 1/2.
    Platform::Tap(material(2)->_button->object());
    EXPECT_EQ(reads(), "2/3 1/2");
    EXPECT_EQ(panel->count(), 3);
    EXPECT_FALSE(material(2)->selected());

    Platform::Tap(panel->_strengthenButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return server->CountHttp("/api/equipments/compose.json") == 1; }));
    // The requests are read after the count has reached 1, so the compose body is sure to be among
    // them.
    auto request = server->Requests();
    json::object body;
    for (const auto& r : request)
        if (r.path == "/api/equipments/compose.json") body = json::parse(r.body).as_object();
    EXPECT_EQ(body.at("equipment_id").as_int64(), 1);
    // Three ids, not four: the material that was taken back must not be sent.
    EXPECT_EQ(body.at("material_equipment_ids").as_array().size(), 3u);
    // The request was seen before its reply was handled, so the return to the accessory tab needs
    // a wait of its own.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->listStatus() == S::ACCESSORY; }));
    EXPECT_FALSE(panel->object()->activeSelf());
    EXPECT_TRUE(screen->_tabGroup->activeSelf());
}

TEST_F(InventoryTest, ShowingTheScreenAgainInStrengtheningStartsThePanelOverAndItsButtonStillSends) {
    auto target = Piece(1, 7004, 1);
    for (int id : {2, 3, 4}) Piece(id, 7005, 1);
    Open();
    TapTab(S::ACCESSORY);
    // Puts the target into the pane directly, since this test isn't about choosing it in the grid.
    Panes()->accessoryProperty()->SetProperty(target);
    Platform::Tap(Find("AccessoryStrengthenButton"));
    ASSERT_EQ(screen->listStatus(), S::ACCESSORY_STRENGTHEN);
    auto panel = AccessoryStrengthenController::instance();
    ASSERT_TRUE(panel);
    auto reads = [&] { return panel->_equipmentLevel->text + " " + panel->_equipmentExp->text; };
    // Keeps the reading before a material is chosen, so the reset is compared with the real
    // starting text instead of a fixed one.
    const auto untouched = reads();
    auto material = [&](int slot) {
        return std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(0))
            ->_accessoryStrengthenActionTemplates[static_cast<size_t>(slot)];
    };
    Platform::Tap(material(0)->_button->object());
    Platform::Tap(material(1)->_button->object());
    ASSERT_EQ(panel->count(), 2);
    ASSERT_NE(reads(), untouched);

    // Each switch gets a frame, so the screen goes through a complete hide and show while the
    // strengthening mode is still on.
    screen->object()->SetActive(false);
    Step();
    screen->object()->SetActive(true);
    Step();
    ASSERT_EQ(screen->listStatus(), S::ACCESSORY_STRENGTHEN);
    // The icons, the panel's count, its list, the preview and the button each hold part of the
    // choice. They have to start over together, or the panel would offer to send materials that no
    // longer look chosen.
    for (int slot : {0, 1, 2}) EXPECT_FALSE(material(slot)->selected()) << slot;
    EXPECT_EQ(panel->count(), 0);
    EXPECT_TRUE(panel->countList().empty());
    EXPECT_EQ(reads(), untouched);
    EXPECT_FALSE(panel->_strengthenButton->interactable);

    Platform::Tap(material(2)->_button->object());
    EXPECT_TRUE(panel->_strengthenButton->interactable);
    Platform::Tap(panel->_strengthenButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->listStatus() == S::ACCESSORY; }));
    EXPECT_EQ(server->CountHttp("/api/equipments/compose.json"), 1);
    json::object body;
    for (const auto& r : server->Requests())
        if (r.path == "/api/equipments/compose.json") body = json::parse(r.body).as_object();
    ASSERT_TRUE(body.contains("material_equipment_ids"));
    // One id shows that the two materials chosen before the hiding didn't come along in the
    // request.
    EXPECT_EQ(body.at("material_equipment_ids").as_array().size(), 1u);
}

TEST_F(InventoryTest, AMaterialAccessoryIsOfferedItsCopiesAtTheCapTooWithoutTapsAndBackReturnsToTheTab) {
    auto target = Piece(1, 7005, 1);
    Piece(2, 7005, 3);  // at the cap, offered for a material
    Piece(3, 7004, 1);  // another accessory of the rarity: not a material
    Piece(4, 7006, 1);  // a material of another rarity, whose level group has no rows
    Open();
    TapTab(S::ACCESSORY);
    // The newest first: a piece without level rows reads as finished instead of failing.
    EXPECT_EQ(Panes()->accessoryProperty()->StrengthenTargetVO()->id, 4);
    // Level 1 of a group without rows has a highest level of 0. The pane shows this as "1/0" and
    // the experience as 0/0.
    EXPECT_EQ(Panes()->accessoryProperty()->_equipmentLevel->text, "1/0");
    EXPECT_EQ(Panes()->accessoryProperty()->_equipmentExp->text, "0/0");
    Panes()->accessoryProperty()->SetProperty(target);
    Platform::Tap(Find("AccessoryStrengthenButton"));
    // A material is offered copies of its own code and nothing else, so the grid holds piece 2
    // alone even though it is at the cap.
    EXPECT_EQ(GridIds(), (std::vector<int>{2}));
    auto icon = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(0))->_accessoryStrengthenActionTemplates[0];
    Platform::Tap(icon->_button->object());
    EXPECT_FALSE(icon->selected());
    EXPECT_EQ(AccessoryStrengthenController::instance()->count(), 0);

    const int cancel = Plays("se_cancel");
    // The same button leaves the screen when a tab is showing. Here it must stop at the accessory
    // tab, so the home's counter stays at 0 and the title, the tabs and the pane return.
    Platform::Tap(screen->_backButton->object());
    EXPECT_EQ(Plays("se_cancel"), cancel + 1);
    EXPECT_EQ(home->itemListCloses, 0);
    EXPECT_EQ(screen->listStatus(), S::ACCESSORY);
    EXPECT_EQ(screen->_ItemText->text, "持ち物");
    EXPECT_TRUE(screen->_tabGroup->activeSelf());
    EXPECT_FALSE(Find("AccessoryStrengthen")->activeSelf());
    EXPECT_TRUE(Panes()->accessoryProperty()->object()->activeSelf());
    EXPECT_EQ(screen->tabBar()->currentTab(), S::ACCESSORY);
}

TEST_F(InventoryTest, StrengtheningFramesComeBackOnlyForChosenMaterialsAfterScrolling) {
    auto target = Piece(1, 7004, 1);
    // Twenty materials fill five rows, enough for the first row to leave the view.
    for (int i = 0; i < 20; ++i) Piece(10 + i, 7005, 1);
    Open();
    TapTab(S::ACCESSORY);
    Panes()->accessoryProperty()->SetProperty(target);
    Platform::Tap(Find("AccessoryStrengthenButton"));
    ASSERT_EQ(screen->listStatus(), S::ACCESSORY_STRENGTHEN);
    // Searches by data row, because a cell object may hold another row after scrolling. Null means
    // that the row is out of view.
    auto icon = [&](int rowIndex, int slot) -> std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::AccessoryStrengthenActionController> {
        for (const auto& cell : Rows())
            if (cell->dataIndex == rowIndex)
                return std::dynamic_pointer_cast<AccessoryCellView>(cell)->_accessoryStrengthenActionTemplates[static_cast<size_t>(slot)];
        return nullptr;
    };
    // The assertion inside confirms that row 0 really left, since otherwise the check after it
    // would prove nothing. A failed assertion leaves just the lambda, so the test checks for the
    // icon again after the first call.
    auto scrollAwayAndBack = [&] {
        Platform::EventSystem::Current().Drag(GridView(), {0.0f, 700.0f}, 7);
        Step();
        ASSERT_EQ(icon(0, 3), nullptr);
        Platform::EventSystem::Current().Drag(GridView(), {0.0f, -700.0f}, 7);
        Step();
    };
    Platform::Tap(icon(0, 3)->_button->object());
    ASSERT_TRUE(icon(0, 3)->selected());
    scrollAwayAndBack();
    ASSERT_TRUE(icon(0, 3));
    EXPECT_TRUE(icon(0, 3)->selected());
    int framed = 0;
    for (const auto& cell : Rows())
        for (const auto& i : std::dynamic_pointer_cast<AccessoryCellView>(cell)->_accessoryStrengthenActionTemplates)
            framed += i->object()->activeSelf() && i->selected() ? 1 : 0;
    EXPECT_EQ(framed, 1);
    // The reverse case: after a material is taken back, the recycled cell must not bring its frame
    // back either.
    Platform::Tap(icon(0, 3)->_button->object());
    EXPECT_FALSE(icon(0, 3)->selected());
    scrollAwayAndBack();
    EXPECT_FALSE(icon(0, 3)->selected());
}

TEST_F(InventoryTest, SellingAnItemSendsTheQuantityAndARefusalKeepsTheWindowAndTheList) {
    // One piece brings 50, which the money shown by the sell window follows: 1000 becomes 1050 for
    // one and 1150 for three.
    masters["item_masters"].as_array().push_back(Item(88002, 88002, 12, 0, 1, 50));
    VO::MasterVO::Instance()->BuildMasters(masters);
    Stack(1, 88002, 10);
    VO::PlayerState::MyPlayer()->money = 1000;
    Open();
    TapTab(S::MATERIAL);
    Platform::Tap(Find("ItemSellButton"));
    auto window = Find("SellWindow")->GetComponent<SellWindowController>();
    ASSERT_TRUE(window->object()->activeSelf());
    EXPECT_EQ(window->_sellNum->text, "01");
    EXPECT_EQ(window->_beforeMoney->text, "1000");
    EXPECT_EQ(window->_afterMoney->text, "1050");
    // A tap around the window closes it without a request.
    Platform::EventSystem::Current().TapAt(Platform::EventSystem::ScreenPositionOf(*window->_backGround) +
                                           glm::vec2(500.0f, 300.0f));
    EXPECT_FALSE(window->object()->activeSelf());
    Platform::Tap(Find("ItemSellButton"));

    // Frames of a tenth of a second let the held plus button repeat. The press and two frames take
    // the quantity from 1 to 3.
    Platform::Loop::Instance().setFrameSeconds(0.1);
    Platform::EventSystem::Current().PointerDown(window->_plusButton->object());
    Step(2);
    Platform::EventSystem::Current().PointerUp();
    EXPECT_EQ(window->sellQuantity(), 3);
    EXPECT_EQ(window->_afterMoney->text, "1150");

    // Refused once: the window stays open and the list as it was.
    server->Control("POST", "envelope",
                    json::serialize(json::object{{"path", "/api/items/sell.json"}, {"status", 1}, {"message", "売れません"}, {"times", 1}}));
    Platform::Tap(window->_sellButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return server->CountHttp("/api/items/sell.json") == 1; }));
    // The count rises when the server receives the request. The extra frames give the refusal time
    // to arrive and be shown before the window and the stack are checked.
    Step(30);
    EXPECT_TRUE(window->object()->activeSelf());
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(88002)->num, 10);
    // The message of the refusal lies over the sell window and has to go before the button can be
    // tapped again.
    Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::CloseAllWindow();
    Step(30);

    Platform::Tap(window->_sellButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !window->object()->activeSelf(); }));
    json::object body;
    for (const auto& r : server->Requests())
        if (r.path == "/api/items/sell.json") body = json::parse(r.body).as_object();
    EXPECT_EQ(body.at("item_code").as_int64(), 88002);
    // The quantity of 3 wasn't entered again, so the window kept it through the refusal. The stack
    // drops from 10 to 7, and the pane has to follow.
    EXPECT_EQ(body.at("num").as_int64(), 3);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(88002)->num, 7);
    EXPECT_EQ(Panes()->otherProperty()->vo()->num, 7);
}

TEST_F(InventoryTest, BreakingARuneAsksFirstAndSellingAWornPieceReloadsTheWearer) {
    VO::UnitVOs::CreateAndUpdate(json::parse(R"([{"id": 5, "unit_code": 1010, "level": 3, "exp": 0, "grade": 1, "unit_grade_code": 1}])"));
    auto worn = Piece(102, 7003, 1, 5);  // the stand-in's piece 102, worn by unit 5
    Rune(202, json::array{2});
    Open();
    TapTab(S::RUNE);
    using Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow;
    // Takes the last window found, because one that was answered earlier may still be there. Null
    // means that no question is open.
    auto question = [] {
        auto all = Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::instance()->object()->GetComponentsInChildren<YesNoWindow>();
        return all.empty() ? nullptr : all.back();
    };
    Platform::Tap(Find("RuneBreakButton"));
    Step(30);
    ASSERT_TRUE(question());
    auto text = [&](const char* name) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(question()->object(), name, true)->text;
    };
    EXPECT_EQ(text("TitleText"), "確認");
    EXPECT_EQ(text("MainText"), "勾玉は破壊されますが\nよろしいですか？");
    Platform::Tap(SceneObjectExtensions::FindDeep(question()->object(), "NoButton", true));
    Step(30);
    // Answering no must not send anything; the break goes out after the second question is
    // answered with yes.
    EXPECT_EQ(server->CountHttp("/api/runes/break.json"), 0);
    Platform::Tap(Find("RuneBreakButton"));
    Step(30);
    Platform::Tap(SceneObjectExtensions::FindDeep(question()->object(), "YesButton", true));
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return VO::RuneVOs::Count() == 0; }));
    Step(30);
    for (const auto& r : server->Requests())
        if (r.path == "/api/runes/break.json") {
            // The rune goes out as a list of ids even when there is just one.
            EXPECT_EQ(json::serialize(json::parse(r.body).at("ids")), "[202]");
        }
    EXPECT_EQ(Panes()->runeProperty()->_name->text, "無し");

    // Once the connection overlay has gone.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        TapTab(S::ARMOR);
        return screen->listStatus() == S::ARMOR;
    }));
    // Armour shares the pane and the sell button of the weapons, which is why the weapon names are
    // used on the armour tab.
    Platform::Tap(Find("WeaponSellButton"));
    ASSERT_TRUE(Find("SellWindow")->activeSelf());
    Platform::Tap(Find("SellWindowSellButton"));
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !Find("SellWindow")->activeSelf(); }));
    std::vector<std::string> paths;
    // Leaves out the earlier rune break, so the rest shows the order that matters: the sale first,
    // then the units, since the wearer has to be loaded without the sold piece.
    for (const auto& r : server->Requests())
        if (r.kind == "http" && r.path != "/api/runes/break.json") paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/equipments/sell.json", "/api/units.json"}));
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102), nullptr);
    EXPECT_EQ(Panes()->weaponProperty()->_name->text, "無し");
    (void)worn;
}

// Reuses the inventory fixture and runs its tests once for each kind of failed reply, which
// `GetParam()` supplies.
class InventoryFailureTest : public InventoryTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// A sale, a rune break and a strengthening each fail once: the window's answer leaves the
// screen as it was with nothing over it, the next try goes through, and back still leaves.
TEST_P(InventoryFailureTest, EachFailedRequestLeavesTheScreenReadyAndTheNextTryGoesThrough) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    masters["item_masters"].as_array().push_back(Item(88002, 88002, 12, 0, 1, 50));
    VO::MasterVO::Instance()->BuildMasters(masters);
    Stack(1, 88002, 10);
    Rune(202, json::array{2});
    auto target = Piece(1, 7004, 1);
    Piece(2, 7004, 1);
    VO::PlayerState::MyPlayer()->money = 1000;
    Open();

    // The sale: the window stays for another try.
    TapTab(S::MATERIAL);
    Platform::Tap(Find("ItemSellButton"));
    auto window = Find("SellWindow")->GetComponent<SellWindowController>();
    ASSERT_TRUE(window->object()->activeSelf());
    // The failure is scripted before the tap so that it meets the first request; the second tap
    // then gets the server's normal answer.
    FailingReplies::Script(*server, "/api/items/sell.json", GetParam());
    Platform::Tap(window->_sellButton->object());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(window->object()->activeSelf());
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(88002)->num, 10);
    Platform::Tap(window->_sellButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !window->object()->activeSelf(); }));
    // The quantity was left at 1, so the stack goes from 10 to 9. A failed sale that had been
    // booked as well would give 8.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(88002)->num, 9);
    ASSERT_TRUE(FailingReplies::NothingLeftOver());

    // The rune break, asked again after the failure.
    TapTab(S::RUNE);
    using Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow;
    // Goes through the whole question each time, because a failed break closes it and the next try
    // has to ask again. The last window in the list is the newest.
    auto yes = [&] {
        Platform::Tap(Find("RuneBreakButton"));
        Step(30);
        auto all = Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::instance()->object()->GetComponentsInChildren<YesNoWindow>();
        ASSERT_FALSE(all.empty());
        Platform::Tap(SceneObjectExtensions::FindDeep(all.back()->object(), "YesButton", true));
    };
    FailingReplies::Script(*server, "/api/runes/break.json", GetParam());
    yes();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(VO::RuneVOs::Count(), 1);
    yes();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return VO::RuneVOs::Count() == 0; }));
    ASSERT_TRUE(FailingReplies::NothingLeftOver());

    // The strengthening: the panel stays with its choice.
    TapTab(S::ACCESSORY);
    const auto& shown = screen->EquipmentItemSortList;
    // The target's place depends on the sort order, so it is looked up and split into a row of
    // four and a slot.
    const auto at = std::find(shown.begin(), shown.end(), target) - shown.begin();
    auto row = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(static_cast<size_t>(at / 4)));
    Platform::Tap(row->_accessoryIconTemplates[static_cast<size_t>(at % 4)]->_button->object());
    Platform::Tap(Find("AccessoryStrengthenButton"));
    auto panel = AccessoryStrengthenController::instance();
    ASSERT_TRUE(panel);
    auto material = std::dynamic_pointer_cast<AccessoryCellView>(Rows().at(0))->_accessoryStrengthenActionTemplates[0];
    Platform::Tap(material->_button->object());
    ASSERT_TRUE(panel->_strengthenButton->interactable);
    FailingReplies::Script(*server, "/api/equipments/compose.json", GetParam());
    Platform::Tap(panel->_strengthenButton->object());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(screen->listStatus(), S::ACCESSORY_STRENGTHEN);
    EXPECT_TRUE(panel->_strengthenButton->interactable);
    // No material is tapped again before this second try, so it works just if the panel kept the
    // choice through the failure.
    Platform::Tap(panel->_strengthenButton->object());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->listStatus() == S::ACCESSORY; }));
    ASSERT_TRUE(FailingReplies::NothingLeftOver());

    Platform::Tap(Find("ItemListBackButton"));
    Step(30);
    // A single close shows that back leaves the screen at once, with no leftover mode or window to
    // step out of first.
    EXPECT_EQ(home->itemListCloses, 1);
}

// The sale of a worn piece: a failed one keeps the sell window and the piece, with nothing
// over them; the next sale goes through and reloads the wearer.
TEST_P(InventoryFailureTest, AFailedEquipmentSaleKeepsTheWindowAndTheNextSaleGoesThrough) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    VO::UnitVOs::CreateAndUpdate(json::parse(R"([{"id": 5, "unit_code": 1010, "level": 3, "exp": 0, "grade": 1, "unit_grade_code": 1}])"));
    Piece(102, 7003, 1, 5);  // the stand-in's piece 102, worn by unit 5
    Open();
    // The tap is repeated until the armour tab is showing, in case something still covers the tabs
    // after opening.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        TapTab(S::ARMOR);
        return screen->listStatus() == S::ARMOR;
    }));
    Platform::Tap(Find("WeaponSellButton"));
    ASSERT_TRUE(Find("SellWindow")->activeSelf());
    FailingReplies::Script(*server, "/api/equipments/sell.json", GetParam());
    Platform::Tap(Find("SellWindowSellButton"));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(Find("SellWindow")->activeSelf());
    EXPECT_TRUE(VO::EquipmentVOs::FindByID(102));
    Platform::Tap(Find("SellWindowSellButton"));
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !Find("SellWindow")->activeSelf(); }));
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102), nullptr);
    // Two sales were sent but the units were loaded once, so a failed sale must not reload the
    // wearer.
    EXPECT_EQ(server->CountHttp("/api/equipments/sell.json"), 2);
    EXPECT_EQ(server->CountHttp("/api/units.json"), 1);
}

// The failure kinds and their test names come from one shared helper, so a kind added there runs
// through both tests here.
INSTANTIATE_TEST_SUITE_P(Failures, InventoryFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

}  // namespace
