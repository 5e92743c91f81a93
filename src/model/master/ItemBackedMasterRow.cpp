/*
 * Lets equipment and rune rows take their name, asset and sale data from their item row, found by
 * kind and code on first use.
 */
#include "model/master/ItemBackedMasterRow.h"

#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

template <class Row>
std::shared_ptr<ItemMasterVO> ItemBackedMasterRow<Row>::item_master() const {
    if (!_itemMaster)
        _itemMaster = MasterVO::GetItemMasterVOByKind(Row::kItemKind, static_cast<const Row&>(*this).code);
    return _itemMaster;
}

template <class Row>
const ItemMasterVO& ItemBackedMasterRow<Row>::Item() const {
    auto item = item_master();
    if (!item)
        throw MasterDataException(std::string("no item master row for ") + Row::kItemWhat + " " +
                                  std::to_string(static_cast<const Row&>(*this).code));
    // The reference outlives the local pointer because _itemMaster also holds the row.
    return *item;
}

template <class Row>
std::string ItemBackedMasterRow<Row>::name() const {
    return Item().name;
}
template <class Row>
std::string ItemBackedMasterRow<Row>::asset_name() const {
    return Item().asset_name;
}
template <class Row>
int ItemBackedMasterRow<Row>::selling_item_code() const {
    return Item().selling_item_code;
}
template <class Row>
int ItemBackedMasterRow<Row>::selling_item_num() const {
    return Item().selling_item_num;
}

// The template bodies live in this source file, so a further Row type needs its own line here or
// its users fail to link.
template class ItemBackedMasterRow<EquipmentMasterVO>;
template class ItemBackedMasterRow<RuneMasterVO>;

}  // namespace Quillmere::Voranth2::VO
