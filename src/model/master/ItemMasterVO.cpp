/*
 * Builds item rows and derives from them the icon addresses, the linked selling item and the enemy
 * drops. Linked rows are fetched through MasterVO on each call.
 */
#include "model/master/ItemMasterVO.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ItemMasterVO> ItemMasterVO::Create(const MasterValue& json) {
    return Mapped<ItemMasterVO>(json);
}

std::string ItemMasterVO::IconAssetAddress() const {
    return Core::AssetAddressPaths::GetItemIconAssetAddress(asset_name);
}

std::string ItemMasterVO::EnemyIconAssetAddress() const {
    return Core::AssetAddressPaths::GetEnemyIconAssetAddress(asset_name);
}

std::shared_ptr<ItemMasterVO> ItemMasterVO::selling_item_master() const {
    return MasterVO::GetItemMasterVO(selling_item_code);
}

std::string ItemMasterVO::SellingIconAssetAddress() const {
    auto selling = selling_item_master();
    // Without a selling item the address is empty, so callers need no null check of the row.
    return selling ? selling->IconAssetAddress() : std::string();
}

std::vector<std::shared_ptr<EnemyDropItemMaster>> ItemMasterVO::enemy_drop_item_masters() const {
    std::vector<std::shared_ptr<EnemyDropItemMaster>> drops;
    const auto groups = MasterVO::GetEnemyGroupMasterVOList();
    if (!groups) return drops;
    // Walks the whole group list, since drops hang on their groups and not on the item; an item
    // dropped by two groups gives two entries.
    for (const auto& group : *groups)
        for (const auto& drop : group->drop_item_array)
            if (drop && drop->item_code == code) drops.push_back(drop);
    return drops;
}

}  // namespace Quillmere::Voranth2::VO
