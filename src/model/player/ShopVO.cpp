/*
 * Maps a shop and its stock from a reply and joins them with the master rows that carry names,
 * prices and icons. A stock row holds only codes: shop_code leads to the shop's row,
 * shop_item_code to a good within it, and that good to its item and its currency. Each accessor
 * repeats this chain and gives null, 0 or an empty text where a link is missing. Later stock
 * changes replace rows in the list.
 */
#include "model/player/ShopVO.h"

#include <chrono>
#include <cstdio>

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<ShopItemVO> ShopItemVO::Create(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<ShopItemVO>());
}

std::vector<std::shared_ptr<ShopItemVO>> ShopItemVO::CreateList(const boost::json::value& json) {
    std::vector<std::shared_ptr<ShopItemVO>> rows;
    // Rows gather in a local vector, so an element that throws leaves the caller with no partial
    // list.
    for (const auto& element : JsonRead::Array(json)) rows.push_back(Create(element));
    return rows;
}

std::shared_ptr<ShopMasterVO> ShopItemVO::shop_master() const { return MasterVO::GetShopMasterVO(shop_code); }

std::string ShopItemVO::name() const {
    auto shop = shop_master();
    return shop ? shop->name : std::string();
}

// Searches only the goods of this row's own shop, so the same shop_item_code under another shop is
// not found. The first match wins.
std::shared_ptr<ShopItemMasterVO> ShopItemVO::shop_item_master() const {
    auto shop = shop_master();
    if (!shop) return nullptr;
    for (const auto& good : shop->shop_item_masters)
        if (good->code == shop_item_code) return good;
    return nullptr;
}

// A price of 0 can also mean that the good has no master row; shop_item_master() tells the two
// apart.
int ShopItemVO::price() const {
    auto good = shop_item_master();
    return good ? good->price : 0;
}

std::shared_ptr<ItemMasterVO> ShopItemVO::item_master() const {
    auto good = shop_item_master();
    return good ? good->item_master() : nullptr;
}

std::string ShopItemVO::item_name() const {
    auto item = item_master();
    return item ? item->name : std::string();
}

std::string ShopItemVO::ItemIconAssetAddress() const {
    auto item = item_master();
    return item ? item->IconAssetAddress() : std::string();
}

std::shared_ptr<ItemMasterVO> ShopItemVO::currency_master() const {
    auto good = shop_item_master();
    return good ? good->currency_master() : nullptr;
}

std::string ShopItemVO::CurrencyIconAssetAddress() const {
    auto currency = currency_master();
    return currency ? currency->IconAssetAddress() : std::string();
}

std::shared_ptr<ShopVO> ShopVO::Create(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<ShopVO>(), [&](ShopVO& shop) {
        // Read by hand because the key differs from the member name and ShopVO describes only
        // shop_code. An absent or null key leaves the text empty.
        if (const auto* v = JsonRead::Find(json, "next_reset_time"); v && !v->is_null())
            shop.next_reset_time_str = JsonRead::String(*v);
        // An absent or null key leaves the pointer null, while an empty array gives an empty list.
        if (const auto* v = JsonRead::Find(json, "selling_shop_items"); v && !v->is_null())
            shop.selling_shop_items = std::make_shared<std::vector<std::shared_ptr<ShopItemVO>>>(ShopItemVO::CreateList(*v));
    });
}

std::shared_ptr<ShopMasterVO> ShopVO::shop_master() const { return MasterVO::GetShopMasterVO(shop_code); }

ServerDate::LocalTime ShopVO::next_reset_time() const { return ServerDate::ParseStart(next_reset_time_str); }

std::string ShopVO::display_next_arrival_day() const {
    // Tested first because next_reset_time() turns an empty text into the earliest date, which
    // would then be shown as a real one.
    if (next_reset_time_str.empty()) return {};
    // Splits the instant into a calendar day and the time since that day's midnight. floor rounds
    // down even before 1970, where a truncating cast would round up and make the time of day
    // negative.
    const auto at = std::chrono::floor<std::chrono::seconds>(next_reset_time());
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{at - day};
    // With a four-digit year the text takes 26 bytes in UTF-8 plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%d年%02u月%02u日 %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

void ShopVO::UpdateShopItem(const std::shared_ptr<ShopItemVO>& shopItem) {
    if (!selling_shop_items || !shopItem) return;
    // Matching is by shop_item_code alone; slot and shop_code are not compared. There is no early
    // exit, so duplicate rows all end up pointing at the same shopItem object, and holders of a
    // replaced row keep its old values.
    for (auto& row : *selling_shop_items)
        if (row->shop_item_code == shopItem->shop_item_code) row = shopItem;
}

// Applied in order, so the last entry for a good wins; null entries are skipped by UpdateShopItem.
void ShopVO::UpdateShopItems(const std::vector<std::shared_ptr<ShopItemVO>>& shopItems) {
    for (const auto& row : shopItems) UpdateShopItem(row);
}

}  // namespace Quillmere::Voranth2::VO
