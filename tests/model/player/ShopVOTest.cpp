/*
 * Checks shops, their stock and the market list against a small set of master data. Shop and stock
 * rows hold codes and find names, prices and icons through the shop and item masters, so SetUp
 * must load those first. Buying swaps rows inside a shop's stock, whereas a market update writes
 * into the rows already held in the static MarketListVOs. Unknown codes give null or empty
 * results, while unreadable replies throw and change nothing.
 */
#include "model/player/ShopVO.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MarketListVOs.h"
#include "model/player/PlayerTest.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// Shop 1 sells goods 101 (money), 102 (money) and 103 (coin); shop 2 sells nothing.
class ShopVOTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Shop 2 has an empty goods list, which is allowed, unlike having no list at all. Code 103
        // is the one good paid in coin, so results for it can't be mixed up with the money goods.
        LoadMasters({{"item_masters", R"([{"code": 1, "kind": 6, "name": "Gold", "asset_name": "gold"},
                                          {"code": 31, "kind": 31, "name": "Coin", "asset_name": "coin"},
                                          {"code": 20, "kind": 12, "name": "Potion", "asset_name": "potion"},
                                          {"code": 21, "kind": 12, "name": "Herb"}])"},
                     {"shop_masters", R"([
                        {"code": 1, "field_object_code": 900, "name": "Inn", "next_arrival_kind": 2, "shop_item_masters": [
                            {"code": 101, "shop_code": 1, "currency_code": 1, "item_code": 20, "quantity": 1, "price": 50},
                            {"code": 102, "shop_code": 1, "currency_code": 1, "item_code": 21, "quantity": 1, "price": 70},
                            {"code": 103, "shop_code": 1, "currency_code": 31, "item_code": 20, "quantity": 5, "price": 2}]},
                        {"code": 2, "name": "Empty", "next_arrival_kind": 1, "shop_item_masters": []}])"}});
    }
    static std::shared_ptr<ShopVO> Shop(const std::string& json) { return ShopVO::Create(JsonRead::Parse(json)); }
};

TEST_F(ShopVOTest, CurrenciesAreListedOnceInOrderOfFirstUse) {
    // The goods use currencies 1, 1 and 31 in that order, so the list is 1, 31 with the repeat
    // left out.
    const auto& shop = *MasterVO::GetShopMasterVO(1);
    EXPECT_TRUE(shop.IsDaily());
    EXPECT_FALSE(shop.IsNone());
    ASSERT_EQ(shop.currency_masters().size(), 2u);
    EXPECT_EQ(shop.currency_masters()[0]->code, 1);
    EXPECT_EQ(shop.currency_masters()[1]->code, 31);
    // Two calls return the same list object, so a caller may hold on to the reference instead of
    // getting a fresh copy each time.
    EXPECT_EQ(&shop.currency_masters(), &shop.currency_masters());
    EXPECT_TRUE(MasterVO::GetShopMasterVO(2)->currency_masters().empty());
    EXPECT_TRUE(MasterVO::GetShopMasterVO(2)->IsNone());

    // Index 2 is good 103: from its codes it finds the shop that sells it, the currency it costs
    // and the item it hands over.
    const auto& good = *shop.shop_item_masters[2];
    EXPECT_EQ(good.shop_master()->code, 1);
    EXPECT_EQ(good.currency_master()->name, "Coin");
    EXPECT_EQ(good.item_master()->name, "Potion");
}

TEST_F(ShopVOTest, AShopRowWithoutGoodsFailsTheLoad) {
    // The goods list is required. A row without it is refused at load, so later code can walk the
    // list without checking whether it was sent.
    EXPECT_THROW(ShopMasterVO::Create(JsonRead::Parse(R"({"code": 3})")), KeyNotFoundException);
}

TEST_F(ShopVOTest, StockRowsReadTheirGoodsThroughTheShop) {
    // A stock row holds just codes and counts. The first points to good 103, and the second to
    // 999, which shop 1 doesn't sell.
    auto shop = Shop(R"({"shop_code": 1, "next_reset_time": null, "selling_shop_items": [
        {"shop_code": 1, "shop_item_code": 103, "slot": 1, "quantity": 4},
        {"shop_code": 1, "shop_item_code": 999, "slot": 2, "quantity": 0}]})");
    ASSERT_NE(shop->selling_shop_items, nullptr);
    const auto& row = *(*shop->selling_shop_items)[0];
    // Here name() is the name of the shop and item_name() that of the item. The price 2 is that of
    // good 103 in the master data, as the reply carries none.
    EXPECT_EQ(row.name(), "Inn");
    EXPECT_EQ(row.price(), 2);
    EXPECT_EQ(row.item_name(), "Potion");
    EXPECT_EQ(row.ItemIconAssetAddress(), MasterVO::GetItemMasterVO(20)->IconAssetAddress());
    EXPECT_EQ(row.CurrencyIconAssetAddress(), MasterVO::GetItemMasterVO(31)->IconAssetAddress());
    const auto& unknown = *(*shop->selling_shop_items)[1];
    // An unknown good gives null masters and an empty icon address rather than an exception, so
    // one odd row doesn't stop the others from being shown.
    EXPECT_EQ(unknown.shop_item_master(), nullptr);
    EXPECT_EQ(unknown.item_master(), nullptr);
    EXPECT_EQ(unknown.ItemIconAssetAddress(), "");
    // A null reset time shows as an empty text.
    EXPECT_EQ(shop->display_next_arrival_day(), "");
    // When the reply has no stock key the list pointer is null, which differs from an empty list;
    // check it before use.
    EXPECT_EQ(Shop(R"({"shop_code": 2})")->selling_shop_items, nullptr);
}

TEST_F(ShopVOTest, TheNextRestockingIsShownInLocalTime) {
    // The pinned zone makes both texts the same moment: the first has no zone and is local
    // already, and 22:08:09 UTC plus nine hours is 07:08:09 on the next day.
    Platform::WallClock::SetTimeZone("Asia/Tokyo");
    EXPECT_EQ(Shop(R"({"next_reset_time": "2020-01-05 07:08:09"})")->display_next_arrival_day(),
              "2020年01月05日 07:08:09");
    EXPECT_EQ(Shop(R"({"next_reset_time": "2020-01-04T22:08:09Z"})")->display_next_arrival_day(),
              "2020年01月05日 07:08:09");
    // A missing time reads as the earliest date, so comparing it with the current time treats the
    // restocking as long past.
    EXPECT_EQ(Shop("{}")->next_reset_time(), ServerDate::Earliest());
    // Text that is no date throws, so it can't pass for the blank that a null time shows.
    EXPECT_THROW(Shop(R"({"next_reset_time": "soon"})")->display_next_arrival_day(), DateFormatException);
}

TEST_F(ShopVOTest, ABoughtRowReplacesEveryRowOfItsGood) {
    // Good 101 is in stock twice, in slots 1 and 3, with good 102 between them to show that other
    // rows are left alone.
    auto shop = Shop(R"({"shop_code": 1, "selling_shop_items": [
        {"shop_item_code": 101, "slot": 1, "quantity": 3}, {"shop_item_code": 102, "slot": 2, "quantity": 3},
        {"shop_item_code": 101, "slot": 3, "quantity": 3}]})");
    auto bought = ShopItemVO::Create(JsonRead::Parse(R"({"shop_item_code": 101, "slot": 1, "quantity": 2})"));
    // Rows are matched by shop_item_code and not by slot. Both rows of good 101 become the very
    // same object, so a later change through one is seen through the other, and the row at index 2
    // now says slot 1.
    shop->UpdateShopItem(bought);
    const auto& rows = *shop->selling_shop_items;
    EXPECT_EQ(rows[0], bought);
    EXPECT_EQ(rows[2], bought);
    EXPECT_EQ(rows[1]->quantity, 3);

    // A good that isn't in stock is skipped and not appended, so the size stays 3.
    shop->UpdateShopItems(ShopItemVO::CreateList(JsonRead::Parse(R"([{"shop_item_code": 555, "quantity": 1}])")));
    EXPECT_EQ(shop->selling_shop_items->size(), 3u);
}

TEST_F(ShopVOTest, MarketUpdatesChangeHeldRowsInPlaceAndNeverRemove) {
    MarketListVOs::Update(JsonRead::Parse(R"([{"id": 1, "item_code": 20, "listed_items_count": 4},
                                              {"id": 2, "item_code": 21, "listed_items_count": 1}])"));
    // Holding the row before the next update allows the check that it is changed and not replaced.
    auto held = MarketListVOs::FindByID(1);
    EXPECT_EQ(held->itemMaster()->name, "Potion");
    // Row 1 is written in place and its count goes from 4 to 9, row 2 isn't mentioned and stays,
    // and row 3 is new and goes to the end. The reply also gives row 1 item code 21, but
    // itemMaster() goes on returning the Potion row.
    MarketListVOs::Update(JsonRead::Parse(R"([{"id": 1, "listed_items_count": 9, "item_code": 21},
                                              {"id": 3, "item_code": 20}])"));
    ASSERT_EQ(MarketListVOs::Count(), 3);
    EXPECT_EQ(MarketListVOs::List()[0], held);
    EXPECT_EQ(held->listed_items_count, 9);
    EXPECT_EQ(held->itemMaster()->name, "Potion");  // found once, kept
    EXPECT_EQ(MarketListVOs::List()[2]->id, 3);

    // The first element is good and would set the count of row 2 to 5. The second has no id, so
    // the whole reply is refused and the count stays 1.
    EXPECT_THROW(MarketListVOs::Update(JsonRead::Parse(R"([{"id": 2, "listed_items_count": 5}, {"item_code": 20}])")),
                 KeyNotFoundException);
    EXPECT_EQ(MarketListVOs::FindByID(2)->listed_items_count, 1);

    // Updates a single row directly, without the list. The reply has no id here, and keys that are
    // left out raise no error.
    held->Update(JsonRead::Parse(R"({"listed_items_count": 2})"));
    EXPECT_EQ(held->listed_items_count, 2);
    // The count 7 comes before the bad item code and reads well, yet 2 must remain: the row
    // changes only once all its fields have been read.
    EXPECT_THROW(held->Update(JsonRead::Parse(R"({"listed_items_count": 7, "item_code": "x"})")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_EQ(held->listed_items_count, 2);

    // A single listing is built from its own reply and returned to the caller; its seller and
    // price are plain values that need no master data.
    auto listing = MarketItemVO::Create(JsonRead::Parse(R"({"id": 5, "market_list_id": 1, "seller_name": "Kai",
                                                            "price": 300, "num": 2})"));
    EXPECT_EQ(listing->seller_name, "Kai");
    EXPECT_EQ(listing->price, 300);
}

}  // namespace
