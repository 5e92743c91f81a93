#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/ServerDate.h"

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;
struct ShopItemMasterVO;
struct ShopMasterVO;

// One row of a shop's current stock.
struct ShopItemVO {
    int shop_code = 0;
    int shop_item_code = 0;
    int slot = 0;
    // Remaining stock; sold out at 0 or less.
    int quantity = 0;

    static std::shared_ptr<ShopItemVO> Create(const boost::json::value& json);
    // One row per element, in order; the whole array is read first.
    static std::vector<std::shared_ptr<ShopItemVO>> CreateList(const boost::json::value& json);

    // Looked up on every call; null (or empty texts) when there is no row.
    std::shared_ptr<ShopMasterVO> shop_master() const;
    std::string name() const;
    std::shared_ptr<ShopItemMasterVO> shop_item_master() const;
    int price() const;
    std::shared_ptr<ItemMasterVO> item_master() const;
    std::string item_name() const;
    std::string ItemIconAssetAddress() const;
    std::shared_ptr<ItemMasterVO> currency_master() const;
    std::string CurrencyIconAssetAddress() const;
};

BOOST_DESCRIBE_STRUCT(ShopItemVO, (), (shop_code, shop_item_code, slot, quantity))

// A shop as the shop request answers it: its stock and next restocking.
struct ShopVO {
    int shop_code = 0;
    std::string next_reset_time_str;
    // Null when the reply has no stock list.
    std::shared_ptr<std::vector<std::shared_ptr<ShopItemVO>>> selling_shop_items;

    static std::shared_ptr<ShopVO> Create(const boost::json::value& json);

    std::shared_ptr<ShopMasterVO> shop_master() const;
    // The earliest date without a text; DateFormatException for a text that is no date.
    ServerDate::LocalTime next_reset_time() const;
    // "2020年01月05日 07:08:09", or the empty text without a restocking date.
    std::string display_next_arrival_day() const;

    // Every stock row of the same good becomes `shopItem`; a good the shop lacks is not added.
    void UpdateShopItem(const std::shared_ptr<ShopItemVO>& shopItem);
    void UpdateShopItems(const std::vector<std::shared_ptr<ShopItemVO>>& shopItems);
};

BOOST_DESCRIBE_STRUCT(ShopVO, (), (shop_code))

}  // namespace Quillmere::Voranth2::VO
