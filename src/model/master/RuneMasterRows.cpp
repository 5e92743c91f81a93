#include "model/master/RuneMasterRows.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<RuneMasterVO> RuneMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<RuneMasterVO>(json);
    row->rune_position = static_cast<RUNE_POSITION>(JsonRead::Int(JsonRead::At(json, "rune_position")));
    return row;
}

std::shared_ptr<ItemMasterVO> RuneMasterVO::item_master() const {
    if (!_itemMaster) _itemMaster = MasterVO::GetItemMasterVOByKind(ItemMasterVO::ITEM_KIND::RUNE, code);
    return _itemMaster;
}

namespace {
const ItemMasterVO& ItemOf(const RuneMasterVO& row) {
    auto item = row.item_master();
    if (!item) throw MasterDataException("no item master row for rune " + std::to_string(row.code));
    return *item;
}
}  // namespace

std::string RuneMasterVO::name() const { return ItemOf(*this).name; }
std::string RuneMasterVO::asset_name() const { return ItemOf(*this).asset_name; }
int RuneMasterVO::selling_item_code() const { return ItemOf(*this).selling_item_code; }
int RuneMasterVO::selling_item_num() const { return ItemOf(*this).selling_item_num; }

std::shared_ptr<RuneLevelMasterVO> RuneLevelMasterVO::Create(const boost::json::value& json) {
    return Mapped<RuneLevelMasterVO>(json);
}

std::shared_ptr<RunePassiveAttrMasterVO> RunePassiveAttrMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<RunePassiveAttrMasterVO>(json);
    row->rarity = static_cast<RARITY>(JsonRead::Int(JsonRead::At(json, "rarity")));
    Core::Util::Utils::json2vo(*row->statusVO, json);
    return row;
}

}  // namespace Quillmere::Voranth2::VO
