#include "model/master/ShopMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ShopItemMasterVO> ShopItemMasterVO::Create(const boost::json::value& json) {
    return Mapped<ShopItemMasterVO>(json);
}

std::shared_ptr<ShopMasterVO> ShopMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<ShopMasterVO>(json);
    row->shop_item_masters = Rows<ShopItemMasterVO>(JsonRead::At(json, "shop_item_masters"));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
