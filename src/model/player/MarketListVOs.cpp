/*
 * Reads the market's offers and listings from replies and keeps the offers by id. Rows are mapped
 * on a copy and then assigned, so a failing key leaves the held row intact.
 */
#include "model/player/MarketListVOs.h"

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<MarketListVO> MarketListVO::Create(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<MarketListVO>());
}

MarketListVO& MarketListVO::Update(const boost::json::value& json) {
    Core::Util::JsonRead::Object(json);
    MarketListVO next = *this;
    Core::Util::Utils::json2vo(next, json);
    *this = next;
    return *this;
}

std::shared_ptr<ItemMasterVO> MarketListVO::itemMaster() const {
    // A failed lookup is not remembered: while _itemMaster is null, each call asks the master data
    // again.
    if (!_itemMaster) _itemMaster = MasterVO::GetItemMasterVO(item_code);
    return _itemMaster;
}

std::shared_ptr<MarketItemVO> MarketItemVO::Create(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<MarketItemVO>());
}

void MarketListVOs::Update(const boost::json::value& json) {
    // MapOnto copies the held row first, so an item row already looked up survives the update.
    Upsert(
        json, [](const boost::json::value& e) { return Core::Util::JsonRead::Int(Core::Util::JsonRead::At(e, "id")); },
        [](const boost::json::value& e, RowPtr row) { return MapOnto(e, std::move(row)); },
        [](const MarketListVO& row) { return row.id; });
}

}  // namespace Quillmere::Voranth2::VO
