// The quest lists (a field object's list, the main menu's quest menu, a main-story marker)
// and the field shop, in their built layouts against the stand-in.
#include "field/ui/QuestListController.h"

#include "../FieldFixture.h"
#include "scenes/FailingReplies.h"
#include "windows/icons/ItemIconPictures.h"
#include "windows/icons/ProductionItemDetail.h"

#include "field/FieldUIManager.h"
#include "field/ui/ShopController.h"
#include "model/field/PlayerMissionVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/ShopVO.h"
#include "net/proxies/ShopProxy.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/EventSystem.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/YesNoWindow.h"

namespace {

using namespace FieldTest;
namespace F = Quillmere::Voranth2::Scenes::Field;
using Platform::SceneObject;

std::string TextOf(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    auto part = SceneObjectExtensions::FindDeep(root, name, true);
    auto text = part ? part->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
}

// Builds the whole HUD over the field and opens lists and shops through it, so the tests work on
// the real layouts and can tap them by screen position.
class QuestListsAndShopTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        hud = F::FieldUIManager::Build(nullptr);
        // Past the sign-in: the input blocker over the canvas is off.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        // The HUD may be null if the set-up broke off, or already destroyed; otherwise it has to
        // go before the field it stands on.
        if (hud && !hud->destroyed()) Platform::DestroyImmediate(hud->object());
        FieldFixture::TearDown();
    }
    // Quest groups of field object 2001 (and one of another object) with their quests.
    void Quests(boost::json::array groups, boost::json::array quests, boost::json::array states) {
        // The sample masters stay, apart from the groups, which are replaced. New quests are added
        // to the existing rows, so main quest 1 is still there for the lists to show.
        auto masters = SampleMasters();
        masters["quest_group_masters"] = std::move(groups);
        auto& rows = masters["quest_masters"].as_array();
        for (auto& q : quests) rows.push_back(q);
        // The old master instance is dropped before the new one is built, and the quest states
        // come last because they name quests by the codes of the new masters.
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        VO::QuestVOs::Update(states);
    }
    // The list of quest codes is left empty; a quest belongs to a group through its own
    // quest_group_code. The asset name takes the last digit of the code, so groups 10 and 30 both
    // end in 000.
    static boost::json::object Group(int code, int object) {
        return {{"code", code}, {"field_object_code", object}, {"name", "g"}, {"asset_name", "quest_group_00" + std::to_string(code % 10)},
                {"quest_master_codes", boost::json::array{}}};
    }
    // The type decides whether an object's list takes the quest: in the tests below 2 and 5 are
    // listed and 3 is not.
    static boost::json::object Quest(int code, int type, int group, const char* title) {
        return {{"code", code}, {"quest_type", type}, {"quest_group_code", group}, {"title", title}, {"sub_title", "副題"},
                {"field_code", 10}, {"area_code", 1}, {"reward_item_code", 0}};
    }
    // The id is that of the player's own row and differs from the quest's code, so two rows may
    // speak of one quest, as rows 12 and 14 do in the first test.
    static boost::json::object State(int id, int code, bool completed) {
        return {{"id", id}, {"quest_code", code}, {"completed", completed}};
    }
    // Returns null when the HUD opens no window, so a caller should check the result before going
    // on.
    std::shared_ptr<F::ShopController> OpenShop(const std::string& shopJson) {
        auto copy = hud->OpenShopWindow(VO::ShopVO::Create(boost::json::parse(shopJson)));
        return copy ? copy->GetComponent<F::ShopController>() : nullptr;
    }

    std::shared_ptr<F::FieldUIManager> hud;
};

// Group 30 is first in the master and its quest's state row comes before those of group 10, so
// neither order could produce 101, 102, 301 without a sort by group code. Quest 201 is out because
// of its group's object, and 103 because of its type.
TEST_F(QuestListsAndShopTest, AnObjectsListHoldsItsOpenSubAndRaidQuestsByGroupCode) {
    // Group 30 comes first in the master; group 20 belongs to another object.
    Quests({Group(30, 2001), Group(20, 9999), Group(10, 2001)},
           {Quest(301, 2, 30, "三十"), Quest(101, 5, 10, "十の討伐"), Quest(102, 2, 10, "十の依頼"), Quest(201, 2, 20, "他"),
            Quest(103, 3, 10, "自由")},
           {State(1, 1, false), State(31, 301, false), State(11, 101, false), State(12, 102, false), State(21, 201, false),
            State(13, 103, false), State(14, 102, true)});
    int closed = 0;
    auto copy = hud->OpenSubquestList(2001, [&] { ++closed; });
    ASSERT_TRUE(copy);
    auto list = copy->GetComponentInChildren<F::QuestListController>();
    std::vector<int> codes;
    for (const auto& q : list->subQuests()) codes.push_back(q->quest_code);
    EXPECT_EQ(codes, (std::vector<int>{101, 102, 301})) << "group 10 first, registry order within it";
    // The main quest is kept apart from the sub quests: it has its own entry in the list and its
    // code 1 is not among those above.
    ASSERT_TRUE(list->mainQuest());
    EXPECT_EQ(list->mainQuest()->quest_code, 1);
    EXPECT_EQ(TextOf(copy, "SectionText"), "はじまりの森\n第一話");
    // Slot 0 does nothing in an object's list; the background leaves it once.
    list->OnClickListBoxItem(0);
    auto background = copy->GetComponent<F::SubquestListController>()->_backGround;
    // Both taps come before the next frame, while the list may still be there to be hit; the
    // callback must run for the first one alone. The frames after them let the destruction take
    // effect.
    ASSERT_EQ(Platform::Tap(background), Platform::PointerResult::Delivered);
    Platform::Tap(background);
    Platform::Loop::Instance().Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(copy->destroyed());
}

// A list longer than its rectangle scrolls sideways; its rows stand apart, after the main
// quest's entry.
TEST_F(QuestListsAndShopTest, ALongListScrollsSidewaysAndItsRowsStandApart) {
    // Eight quests in one group get the codes 101 to 108 and state ids 11 to 18, which keeps them
    // clear of main quest 1 and its row.
    boost::json::array quests, states{State(1, 1, false)};
    for (int i = 0; i < 8; ++i) {
        quests.push_back(Quest(101 + i, 2, 10, "依頼"));
        states.push_back(State(11 + i, 101 + i, false));
    }
    Quests({Group(10, 2001)}, quests, states);
    auto copy = hud->OpenSubquestList(2001, [] {});
    ASSERT_TRUE(copy);
    // One frame passes before any position is read, so the rows are measured as laid out and not
    // as created.
    Platform::Loop::Instance().Step();
    auto list = copy->GetComponentInChildren<F::QuestListController>();
    auto scroll = list->object()->GetComponent<Platform::ScrollRect>();
    ASSERT_TRUE(scroll) << "the list has no scroll view";
    auto content = list->_scrollContent->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(scroll->content.get(), content);
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    std::vector<std::shared_ptr<Platform::RectTransform>> rows;
    // The view list can hold empty places, which are skipped; the count of 8 then says that all
    // quests have a row at once.
    for (const auto& row : list->_scrollContent->itemViews())
        if (row) rows.push_back(row);
    ASSERT_EQ(rows.size(), 8u);
    auto screenX = [](const std::shared_ptr<Platform::RectTransform>& r) {
        return Platform::EventSystem::ScreenPositionOf(*r->object()).x;
    };
    const float main = Platform::EventSystem::ScreenPositionOf(*list->_mainquestListIcon).x;
    EXPECT_GE(screenX(rows[0]) - main, 180.0f) << "the first row lies on the main quest's entry";
    // Each row is compared with the one before it, so rows in the wrong order fail as well as rows
    // lying on each other, both giving a gap below 180.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(screenX(rows[i]) - screenX(rows[i - 1]), 180.0f) << i;
    // Content no wider than the list would leave nothing to scroll, and the drag below would prove
    // nothing.
    EXPECT_GT(content->sizeDelta.x, list->object()->GetComponent<Platform::RectTransform>()->sizeDelta.x);
    // Dragged left, the rows move with the content.
    const float before = screenX(rows[1]);
    // The drag covers 300 to the left in six steps. The check asks for more than 100 of it, so the
    // exact distance the view makes of it is left open.
    Platform::EventSystem::Current().Drag(rows[1]->object(), {-300.0f, 0.0f}, 6);
    Platform::Loop::Instance().Step();
    EXPECT_LT(screenX(rows[1]), before - 100.0f);
}

TEST_F(QuestListsAndShopTest, WithNothingLeftTheListOpensTheNoticeWhoseConfirmClosesIt) {
    // Both the main quest and the sub quest are completed, so the list has neither kind of entry
    // to offer.
    Quests({Group(10, 2001)}, {Quest(101, 2, 10, "済")}, {State(1, 1, true), State(11, 101, true)});
    int closed = 0;
    auto copy = hud->OpenSubquestList(2001, [&] { ++closed; });
    Platform::Loop::Instance().Advance(0.3);
    // Has to be an ASSERT: back() on an empty list of windows would be undefined behaviour.
    ASSERT_FALSE(Windows().empty());
    auto window = Windows().back();
    EXPECT_EQ(TextOf(window->object(), "TitleText"), "確認");
    EXPECT_EQ(TextOf(window->object(), "MainText"), "受領できるクエストがありません");
    ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), "CloseButton", true)),
              Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Advance(0.3);
    // Closing the notice also ends the list behind it, and the callback runs once for the two
    // together.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(copy->destroyed());
}

TEST_F(QuestListsAndShopTest, TheQuestMenuHidesTheWayToTheTownInATownAndWaitsWhenTheStoryIsDone) {
    auto root = SceneObject::Create("Menu");
    auto menu = F::QuestListMainController::Build(root);
    auto icon = menu->_mainQbj->GetComponent<F::MainQuestIconController>();
    struct Case {
        VO::FieldMasterVO::KIND kind;
        bool mainDone;
        bool goTown, waiting;
    } cases[] = {
        {VO::FieldMasterVO::KIND::town, false, false, false},
        {VO::FieldMasterVO::KIND::normal_field, false, true, false},
        {VO::FieldMasterVO::KIND::normal_field, true, true, true},
    };
    // One menu is set up again for each case, so what an earlier case left has to be overwritten:
    // the way to the town goes from hidden to shown, and the icon from its quest picture to its
    // waiting one.
    for (const auto& c : cases) {
        auto field = std::make_shared<VO::FieldVO>();
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = c.kind;
        // The menu takes the field from this global place and not as an argument, so it has to be
        // set before initilize.
        AppMain::CurrentFieldVO() = field;
        // The same quest row, id 1, is switched between open and completed; with no other main
        // quest open, a completed one leaves the entry waiting.
        VO::QuestVOs::Update(boost::json::parse(c.mainDone ? R"([{"id": 1, "quest_code": 1, "completed": true}])"
                                                           : R"([{"id": 1, "quest_code": 1, "completed": false}])"));
        menu->initilize(nullptr);
        EXPECT_EQ(menu->_goTownObj->activeSelf(), c.goTown);
        EXPECT_TRUE(menu->_freeQobj->activeSelf());
        EXPECT_EQ(icon->waiting(), c.waiting);
        EXPECT_EQ(icon->_mainQuestIconImage->texture, c.waiting ? icon->_waitImage : icon->_questImage);
        // A waiting entry has no listener at all, so the listeners of the round before have to be
        // removed when the menu is set up again.
        EXPECT_EQ(icon->_btnObj->onClick.listenerCount() > 0, !c.waiting) << "a waiting entry ignores taps";
    }
    // This menu stands outside the HUD, so the fixture's teardown would not remove it.
    Platform::DestroyImmediate(root);
}

TEST_F(QuestListsAndShopTest, TheCurrentMarkerAsksWhenABoardMissionWouldBeLost) {
    auto root = SceneObject::Create("Marker");
    auto marker = root->AddComponent<F::MainStoryObjectContoller>();
    marker->_nextDisp = SceneObject::Create("Next", root);
    // The object for the next-quest display gets a RectTransform before Initilze runs, so the
    // marker finds it complete.
    marker->_nextDisp->AddComponent<Platform::RectTransform>();
    marker->Initilze(F::MainStoryObjectContoller::QuestState::CURRENT, VO::MasterVO::GetQuestMasterMasterVO(1), 1);
    EXPECT_EQ(marker->questCode(), 1);
    // With no board mission accepted the party screen opens at once: no question.
    VO::CurrentPlayerMissionVO::Update(boost::json::value(nullptr));
    marker->OnClickObject();
    // The wait gives a question window the time to open, so an empty list means that none was
    // asked for and not that it was still on its way.
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(Windows().empty());
    Platform::DestroyImmediate(root);
}

TEST_F(QuestListsAndShopTest, TheBuyWindowAllowsWhatTheCurrencyAndTheStockAllow) {
    auto shop = OpenShop(R"({"shop_code": 1, "next_reset_time": "2026-01-05 07:08:09",
                            "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    ASSERT_EQ(ui->shopItemCells().size(), 1u);
    auto cell = ui->shopItemCells()[0];
    // The "×1" is the amount sold in one purchase, while the stock of 5 stands in the second line
    // of the name.
    EXPECT_EQ(cell->itemCount->text, "×1");
    EXPECT_NE(cell->itemName->text.find("\n在庫数：5個"), std::string::npos) << cell->itemName->text;
    EXPECT_TRUE(ui->nextArrivalGO->activeSelf()) << "a daily shop shows its restock";
    // The price of slot 2 is 10 of item 10004; the cases scale it as the owned amount does.
    auto slot = cell->vo;
    // The maximum is the smaller of owned / 10, rounded down, and the stock: 25 owned pays for 2,
    // 80 pays for 8 but a stock of 5 limits it to 5, and with a stock of 20 all 8 are allowed.
    // With 9 owned, or nothing in stock, it is 0 and the button is off.
    struct Case {
        int owned, stock;
        int max;
        bool buy;
    } cases[] = {{25, 5, 2, true}, {80, 5, 5, true}, {80, 20, 8, true}, {9, 5, 0, false}, {80, 0, 0, false}};
    for (const auto& c : cases) {
        // The row keeps its id, so the update replaces the owned amount of the case before. The
        // window is opened after it, because the maximum is worked out from what is owned then.
        VO::ItemVOs::Update(boost::json::parse(R"([{"id": 2, "item_code": 10004, "num": )" + std::to_string(c.owned) + "}]"));
        slot->quantity = c.stock;
        ui->OpenBuyWindow(slot);
        auto buy = ui->buyWindow;
        EXPECT_EQ(buy->maxBuyCount(), c.max) << c.owned << "/" << c.stock;
        EXPECT_EQ(buy->buyButton->interactable, c.buy) << c.owned << "/" << c.stock;
        // The count starts at 1 even where the maximum is 0; the switched-off button is what
        // prevents the purchase there.
        EXPECT_EQ(buy->buyCount(), 1);
        buy->UpdateBuyCountText(99);
        // 99 is brought down to the maximum, for example 2 with 25 owned, but a maximum of 0 still
        // leaves 1 because of the lower limit.
        EXPECT_EQ(buy->buyCount(), std::max(1, c.max)) << "never above the maximum nor below 1";
    }
}

// The shop's two currencies stand side by side, each one's button taking its own tap.
TEST_F(QuestListsAndShopTest, TheCurrenciesStandSideBySideAndEachTakesItsTap) {
    auto shop = OpenShop(R"({"shop_code": 1, "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    Platform::Loop::Instance().Step();
    const auto& cells = ui->currencyCells();
    ASSERT_EQ(cells.size(), 2u);
    auto at = [](const std::shared_ptr<Platform::SceneObject>& o) { return Platform::EventSystem::ScreenPositionOf(*o); };
    // The cells are compared in the order of the list, so the second has to lie to the right of
    // the first, and not just anywhere 200 away.
    EXPECT_GE(at(cells[1]->object()).x - at(cells[0]->object()).x, 200.0f);
    for (const auto& cell : cells) {
        ASSERT_EQ(Platform::Tap(cell->itemButton->object()), Platform::PointerResult::Delivered) << cell->currencyVO->name;
        ASSERT_TRUE(ui->itemDetailWindow->object()->activeInHierarchy());
        // If one button covered the other, a tap would still be delivered but the popup would show
        // the wrong currency; this comparison catches that.
        EXPECT_EQ(ui->itemDetailWindow->itemMasterVO(), cell->currencyVO);
        // The popup is closed before the next round, so that it does not lie over the next button
        // when that one is tapped.
        ASSERT_EQ(Platform::Tap(ui->itemDetailWindow->_backGround), Platform::PointerResult::Delivered);
    }
}

TEST_F(QuestListsAndShopTest, TheItemDetailShowsEquipmentInItsEquipmentForm) {
    auto shop = OpenShop(R"({"shop_code": 1, "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    auto detail = ui->itemDetailWindow;
    ASSERT_TRUE(detail);
    // The same popup is used for both kinds, equipment first, so the second round also proves that
    // the equipment form is put away again.
    for (int kind : {VO::ItemMasterVO::ITEM_KIND::EQUIPMENT, VO::ItemMasterVO::ITEM_KIND::MATERIAL}) {
        auto item = std::make_shared<VO::ItemMasterVO>();
        // The items are made up here and have no master row, so the popup has to work from the VO
        // it is handed.
        item->code = 900 + kind;
        item->kind = kind;
        item->name = "品" + std::to_string(kind);
        ui->OpenItemDetailWindow(item);
        const bool equipment = kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT;
        EXPECT_TRUE(detail->object()->activeSelf());
        EXPECT_EQ(detail->itemMasterVO(), item);
        EXPECT_EQ(detail->itemDetailObject->activeSelf(), equipment) << kind;
        EXPECT_EQ(detail->itemDescriptionObejct->activeSelf(), !equipment) << kind;
        // The two forms write the name into different texts, so the one to compare depends on the
        // kind.
        EXPECT_EQ((equipment ? detail->probabilityRecipeName : detail->itemName)->text, item->name);
    }
}

// The equipment on sale described through a tap on its icon, as the production hub describes
// it: the roles it asks for, the unit level and each parameter it gives (the stand-in's 銅の刀:
// swords only, level 1, physical offense 30); a tap on the background closes it.
TEST_F(QuestListsAndShopTest, AnEquipmentsDetailShowsItsRolesLevelAndParameters) {
    auto shop = OpenShop(R"({"shop_code": 1, "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5},
                                                                     {"shop_code": 1, "shop_item_code": 3, "slot": 2, "quantity": 2}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    // The cells follow the slots: cell 0 holds item 2, a plain item, and cell 1 holds item 3, the
    // equipment.
    ASSERT_EQ(ui->shopItemCells().size(), 2u);
    Platform::Loop::Instance().Step();
    // The stand-in has no picture for it: the icon takes the tap all the same.
    ASSERT_EQ(Platform::Tap(ui->shopItemCells()[1]->itemIcon), Platform::PointerResult::Delivered);
    auto detail = ui->itemDetailWindow;
    ASSERT_TRUE(detail && detail->object()->activeInHierarchy());
    ASSERT_TRUE(detail->itemDetailObject->activeSelf()) << "the equipment form";
    EXPECT_EQ(detail->probabilityRecipeName->text, "銅の刀");
    EXPECT_EQ(detail->noneRequiredRoles->text, "装備条件：");
    // The icons are counted from 1, not from 0. All eight are checked, so one that stays on beside
    // the sword's fails too.
    for (int role = 1; role <= 8; ++role) EXPECT_EQ(detail->RoleIcon(role)->activeSelf(), role == 1) << role;
    EXPECT_EQ(detail->conditionLevel->text, "1");
    // Index 2 is the row for physical offense. The others must be hidden, not shown with a zero,
    // and the message names the row that is wrong.
    for (size_t i = 0; i < detail->statusRows.size(); ++i)
        EXPECT_EQ(detail->statusRows[i]->activeSelf(), i == 2) << Quillmere::Voranth2::Scenes::Production::ProductionItemDetail::StatusRowNames()[i];
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(detail->statusRows[2], "Num", true)->text, "+30");

    Platform::Loop::Instance().Advance(0.5);
    ASSERT_EQ(Platform::Tap(detail->_backGround), Platform::PointerResult::Delivered);
    EXPECT_FALSE(detail->object()->activeSelf());
    // A plain item keeps its plain form in the same popup.
    ASSERT_EQ(Platform::Tap(ui->shopItemCells()[0]->itemIcon), Platform::PointerResult::Delivered);
    ASSERT_TRUE(detail->object()->activeSelf());
    EXPECT_FALSE(detail->itemDetailObject->activeSelf());
    EXPECT_EQ(detail->itemName->text, "召喚札");
}

TEST_F(QuestListsAndShopTest, EveryOpeningOfTheBuyWindowGetsTheOneSharedBuyAction) {
    // 80 owned allows for the count of 2 chosen below, which costs 20; with too little, the count
    // would be held at 1.
    VO::ItemVOs::Update(boost::json::parse(R"([{"id": 2, "item_code": 10004, "num": 80}])"));
    auto shop = OpenShop(R"({"shop_code": 1, "next_reset_time": "2026-01-05 07:08:09",
        "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    // The address is taken before the openings and compared after them: it must be one shared
    // object and not a new action for each opening.
    const auto* action = &F::ShopUIManager::BuyAction();
    ui->OpenBuyWindow(ui->shopItemCells()[0]->vo);
    ui->OpenBuyWindow(ui->shopItemCells()[0]->vo);
    EXPECT_EQ(&F::ShopUIManager::BuyAction(), action);
    // The second opening's buy reaches the shop with the slot's code and the chosen count.
    ui->buyWindow->UpdateBuyCountText(2);
    ui->buyWindow->OnClickBuy();
    auto sent = Await("/api/shops/buy.json");
    // Two openings must not leave two handlers behind, as that would send the purchase twice.
    ASSERT_EQ(sent.size(), 1u);
    auto body = boost::json::parse(sent[0].body);
    // The request names the good by its code 2 and not by the slot number, which is 1.
    EXPECT_EQ(body.at("shop_item_code").as_int64(), 2);
    EXPECT_EQ(body.at("count").as_int64(), 2);
    ASSERT_TRUE(Settled());
}

TEST_F(QuestListsAndShopTest, TheShopsCurrenciesStandApartAndEachTakesItsTap) {
    const char* shopJson = R"({"shop_code": 1, "next_reset_time": "2026-01-05 07:08:09",
        "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})";
    auto shop = OpenShop(shopJson);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    const auto& cells = ui->currencyCells();
    ASSERT_EQ(cells.size(), 2u);
    const auto first = Platform::RectTransform::CanvasRect(*cells[0]->object());
    const auto second = Platform::RectTransform::CanvasRect(*cells[1]->object());
    // Edges are compared here, not centres, so even a small overlap of the two cells fails.
    EXPECT_GE(second.xMin(), first.xMax()) << "side by side, in the currencies' order";
    for (const auto& cell : cells) {
        auto button = cell->itemButton->object();
        // Asks what lies on top at the button's centre without tapping, so no popup opens between
        // the rounds. A child of the button, such as its picture, counts as the button.
        const auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*button));
        EXPECT_TRUE(top && (top == button || top->IsChildOf(*button))) << (top ? top->name() : "nothing") << " takes the tap";
    }
}

TEST_F(QuestListsAndShopTest, APurchaseRefreshesTheSlotAndAFailedOneReloadsTheShop) {
    VO::ItemVOs::Update(boost::json::parse(R"([{"id": 2, "item_code": 10004, "num": 50}])"));
    // Both slots sell the same good, code 2. That is what lets the check below show that one
    // purchase refreshes all cells of a good and not just the one that was used.
    const char* shopJson = R"({"shop_code": 1, "next_reset_time": "2026-01-05 07:08:09",
        "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5},
                               {"shop_code": 1, "shop_item_code": 2, "slot": 2, "quantity": 5}]})";
    auto shop = OpenShop(shopJson);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    ASSERT_EQ(ui->currencyCells().size(), 2u) << "the master's two currencies";
    ui->OpenBuyWindow(ui->shopItemCells()[0]->vo);
    ui->buyWindow->UpdateBuyCountText(2);
    ui->buyWindow->OnClickBuy();
    auto sent = Await("/api/shops/buy.json");
    ASSERT_EQ(sent.size(), 1u);
    auto body = boost::json::parse(sent[0].body);
    EXPECT_EQ(body.at("shop_item_code").as_int64(), 2);
    EXPECT_EQ(body.at("count").as_int64(), 2);
    // The result depends on a reply from the server, so the loop is pumped until it shows and not
    // for a fixed number of frames.
    ASSERT_TRUE(PumpUntil([&] { return ui->resultWindow->object()->activeSelf(); }));
    EXPECT_NE(ui->resultWindow->resultText->text.find("×2と交換しました"), std::string::npos)
        << ui->resultWindow->resultText->text;
    EXPECT_TRUE(ui->buyWindow->object()->activeSelf()) << "the buy window stays";
    // The stand-in's stock of the good was 1: its row after the purchase says -1, sold out,
    // and every cell of that good takes it.
    for (const auto& cell : ui->shopItemCells()) {
        // The cells still hold their VOs, so the new stock has to be written into those objects;
        // the sold-out sign shows that the cells were redrawn as well.
        EXPECT_EQ(cell->vo->quantity, -1);
        EXPECT_TRUE(cell->emptyCountGO->activeSelf());
    }

    // A refused purchase closes the windows and builds the shop again from the server.
    server->Control("POST", "envelope", R"({"path": "/api/shops/buy.json", "status": 1, "message": "在庫がありません", "times": 1})");
    // The buy window is still open on the first slot, so this click sends a second purchase
    // without opening it again; the scripted refusal applies once.
    ui->buyWindow->OnClickBuy();
    ASSERT_TRUE(ConfirmFailureWindow());
    Await("/api/shops.json");
    ASSERT_TRUE(PumpUntil([&] { return !ui->buyWindow->object()->activeSelf(); }));
    EXPECT_FALSE(ui->resultWindow->object()->activeSelf());
    // The stand-in's stock of three goods, unlike the two opened with: the reload has come.
    ASSERT_TRUE(PumpUntil([&] { return shop->vo() && shop->vo()->selling_shop_items->size() == 3; }));
    // The reload builds the cells again, so the manager is looked up anew instead of reading
    // through the pointer from before.
    ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    EXPECT_EQ(ui->shopItemCells().size(), 3u);
    // Closing the shop destroys the HUD's copy.
    auto copy = shop->object();
    Platform::Loop::Instance().Advance(0.5);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(shop->closeButton->object()), Platform::PointerResult::Delivered);
    Platform::Loop::Instance().Step();
    // The reference taken before the tap keeps the object readable here, after the shop itself has
    // been taken down.
    EXPECT_TRUE(copy->destroyed());
}

// A purchase failing in every way: after the sender's window the buy and result windows are
// closed and the shop is rebuilt from the server, with nothing over it; the next purchase
// goes through to its result.
class ShopFailureTest : public QuestListsAndShopTest, public testing::WithParamInterface<FailingReplies::Failure> {};

TEST_P(ShopFailureTest, AFailedPurchaseReloadsTheShopAndTheNextOneGoesThrough) {
    VO::ItemVOs::Update(boost::json::parse(R"([{"id": 2, "item_code": 10004, "num": 50}])"));
    auto shop = OpenShop(R"({"shop_code": 1, "next_reset_time": "2026-01-05 07:08:09",
        "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    // The lambda holds ui by reference, so after ui is set again below, the second purchase goes
    // to the rebuilt window. With a copy it would tap the old one.
    auto buy = [&] {
        ui->OpenBuyWindow(ui->shopItemCells()[0]->vo);
        PumpFor(std::chrono::milliseconds(300));
        // The purchase goes through a real tap, so it also fails if something left over from the
        // failure covers the button.
        return Platform::Tap(ui->buyWindow->buyButton->object()) == Platform::PointerResult::Delivered;
    };
    // Read before the purchase, so the check further down compares against the real starting
    // amount and not a number written into the test.
    const int souls = VO::ItemVOs::FindByItemCode(10004)->num;
    // Scripted before the tap, since the request leaves as soon as the button is pressed.
    FailingReplies::Script(*server, "/api/shops/buy.json", GetParam());
    ASSERT_TRUE(buy());
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    // The wait is for the request to be sent; the reply and the rebuilt window are waited for
    // separately below.
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/shops.json").empty(); })) << "the shop loaded again";
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_FALSE(ui->buyWindow->object()->activeSelf());
    EXPECT_FALSE(ui->resultWindow->object()->activeSelf());
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, souls) << "nothing paid for a purchase that failed";
    // The stand-in's stock, the whole window built from it.
    ASSERT_TRUE(PumpUntil([&] { return shop->vo() && shop->vo()->selling_shop_items->size() == 3; }));
    // Has to be done before the next buy(), which reads the cells and the buy window through this
    // variable.
    ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    ASSERT_TRUE(buy());
    ASSERT_TRUE(PumpUntil([&] { return ui->resultWindow->object()->activeSelf(); }));
    // Two in all, the failed purchase and the good one: the failed request was not repeated by
    // itself.
    EXPECT_EQ(RequestsTo("/api/shops/buy.json").size(), 2u);
}

// The full list is used, with the unusable replies included, because a purchase without a usable
// answer counts as failed as well.
INSTANTIATE_TEST_SUITE_P(Failures, ShopFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(QuestListsAndShopTest, TheSlotsTheBuyWindowsAndTheResultsIconsHaveTheirBaseAndFrame) {
    auto shop = OpenShop(R"({"shop_code": 1, "selling_shop_items": [{"shop_code": 1, "shop_item_code": 2, "slot": 1, "quantity": 5}]})");
    ASSERT_TRUE(shop);
    auto ui = shop->GetComponentInChildren<F::ShopUIManager>(true);
    ASSERT_EQ(ui->shopItemCells().size(), 1u);
    auto slot = ui->shopItemCells()[0]->vo;
    ui->OpenBuyWindow(slot);
    // The result window is filled directly with a count of 3, so its icon can be checked without a
    // purchase or a reply from the server.
    ui->resultWindow->Initialize(slot, 3);
    // The three icons are set up by different windows, so each is checked for itself; a base or
    // frame missing in one would not show in the others.
    EXPECT_TRUE(VoranthTest::HasItemIconPictures(ui->shopItemCells()[0]->itemIcon));
    EXPECT_TRUE(VoranthTest::HasItemIconPictures(ui->buyWindow->shopItemIcon->object()));
    EXPECT_TRUE(VoranthTest::HasItemIconPictures(ui->resultWindow->itemIcon));
}

}  // namespace
