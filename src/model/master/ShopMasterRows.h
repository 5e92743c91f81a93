#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

// Master rows of the shops.
namespace Quillmere::Voranth2::VO {

// One good of a shop.
struct ShopItemMasterVO {
    int code = 0;
    int shop_code = 0;
    int currency_code = 0;
    int item_code = 0;
    int quantity = 0;
    int price = 0;

    static std::shared_ptr<ShopItemMasterVO> Create(const boost::json::value& json);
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

    static std::shared_ptr<ShopMasterVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(ShopMasterVO, (), (code, field_object_code, name, next_arrival_kind, description, shop_item_masters))

}  // namespace Quillmere::Voranth2::VO
