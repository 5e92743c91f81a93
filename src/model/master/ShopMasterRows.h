#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of the shops.
namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;
struct ShopMasterVO;

// One good of a shop.
struct ShopItemMasterVO {
    int code = 0;
    int shop_code = 0;
    int currency_code = 0;
    int item_code = 0;
    int quantity = 0;
    int price = 0;

    static std::shared_ptr<ShopItemMasterVO> Create(const MasterValue& json);

    // Looked up on every call; null when none.
    std::shared_ptr<ShopMasterVO> shop_master() const;
    std::shared_ptr<ItemMasterVO> currency_master() const;
    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(ShopItemMasterVO, (), (code, shop_code, currency_code, item_code, quantity, price))

// One row of "shop_masters" with its goods.
struct ShopMasterVO {
    enum class ARRIVAL_KIND : int { None = 1, Daily = 2, Weekly = 3 };

    int code = 0;
    int field_object_code = 0;
    std::string name;
    ARRIVAL_KIND next_arrival_kind{};
    std::string description;
    std::vector<std::shared_ptr<ShopItemMasterVO>> shop_item_masters;

    static std::shared_ptr<ShopMasterVO> Create(const MasterValue& json);

    bool IsNone() const { return next_arrival_kind == ARRIVAL_KIND::None; }
    bool IsDaily() const { return next_arrival_kind == ARRIVAL_KIND::Daily; }
    bool IsWeekly() const { return next_arrival_kind == ARRIVAL_KIND::Weekly; }
    // The currencies of the goods, each item once, in order of first appearance; kept once
    // it has a row (a good whose currency has no item row is passed over).
    const std::vector<std::shared_ptr<ItemMasterVO>>& currency_masters() const;

private:
    mutable std::vector<std::shared_ptr<ItemMasterVO>> _currency_masters;
};

BOOST_DESCRIBE_STRUCT(ShopMasterVO, (), (code, field_object_code, name, next_arrival_kind, description, shop_item_masters))

}  // namespace Quillmere::Voranth2::VO
