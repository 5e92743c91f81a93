/*
 * Builds shops and their goods from master JSON, and resolves the codes in a good to other master
 * rows through MasterVO. A shop gathers the currencies of its goods on first request and keeps the
 * list.
 */
#include "model/master/ShopMasterRows.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ShopItemMasterVO> ShopItemMasterVO::Create(const MasterValue& json) {
    return Mapped<ShopItemMasterVO>(json);
}

std::shared_ptr<ShopMasterVO> ShopMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<ShopMasterVO>(json);
    row->shop_item_masters = Rows<ShopItemMasterVO>(ValueRead::At(json, "shop_item_masters"));
    return row;
}

std::shared_ptr<ShopMasterVO> ShopItemMasterVO::shop_master() const { return MasterVO::GetShopMasterVO(shop_code); }

std::shared_ptr<ItemMasterVO> ShopItemMasterVO::currency_master() const {
    return MasterVO::GetItemMasterVO(currency_code);
}

std::shared_ptr<ItemMasterVO> ShopItemMasterVO::item_master() const { return MasterVO::GetItemMasterVO(item_code); }

// A const call that fills a mutable member, and the reference it returns points into this row. An
// empty list counts as not yet built, so the goods are walked again on later calls until a
// currency is found.
const std::vector<std::shared_ptr<ItemMasterVO>>& ShopMasterVO::currency_masters() const {
    if (!_currency_masters.empty()) return _currency_masters;
    for (const auto& good : shop_item_masters) {
        auto currency = good->currency_master();
        if (!currency) continue;
        bool seen = false;
        // Compared by code, not by pointer: goods priced in currencies 5, 7 and 5 give two
        // entries, 5 then 7.
        for (const auto& held : _currency_masters) seen = seen || held->code == currency->code;
        if (!seen) _currency_masters.push_back(std::move(currency));
    }
    return _currency_masters;
}

}  // namespace Quillmere::Voranth2::VO
