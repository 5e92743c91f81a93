#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// One item on offer in the market, with its number of listings.
struct MarketListVO {
    int id = 0;
    int item_code = 0;
    int listed_items_count = 0;

    static std::shared_ptr<MarketListVO> Create(const boost::json::value& json);
    // Maps `json` onto this row by name; on a failing key the row keeps its values.
    MarketListVO& Update(const boost::json::value& json);

    // The item row, kept once found (a later change of item_code keeps it).
    std::shared_ptr<ItemMasterVO> itemMaster() const;

private:
    mutable std::shared_ptr<ItemMasterVO> _itemMaster;
};

BOOST_DESCRIBE_STRUCT(MarketListVO, (), (id, item_code, listed_items_count))

// One listing of the market.
struct MarketItemVO {
    int id = 0;
    int market_list_id = 0;
    std::string seller_name;
    int price = 0;
    int num = 0;

    static std::shared_ptr<MarketItemVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(MarketItemVO, (), (id, market_list_id, seller_name, price, num))

class MarketListVOs : public Registry<MarketListVOs, MarketListVO> {
public:
    // By "id" (required): a held row is updated in place (holders see the new count), a
    // new id is appended, nothing is removed. The whole reply is read first.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
