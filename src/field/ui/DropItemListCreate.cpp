/*
 * Collects the distinct drops of the enemy groups met in a field and supplies the icon address for
 * each list index. Initialize must run first, as it fills the list the indexes refer to.
 */
#include "field/ui/DropItemListCreate.h"

#include "model/master/ItemMasterVO.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::Scenes::Field {

void DropItemListCreate::Initialize(const std::shared_ptr<VO::FieldMasterVO>& field) {
    enemy_group_code_list.clear();
    drop_item_hashlist.clear();
    drop_item_list.clear();
    if (!field || field->field_encounts.empty()) return;
    std::vector<int> groups;
    for (const auto& encount : field->field_encounts) {
        // The set only detects repeats while the vector keeps encounter order: codes 7, 3, 7 give
        // 7, 3.
        if (encount && enemy_group_code_list.insert(encount->enemy_group_code).second)
            groups.push_back(encount->enemy_group_code);
    }
    for (int code : groups) {
        auto group = VO::MasterVO::GetEnemyGroupMasterVO(code);
        if (!group) continue;
        for (const auto& drop : group->drop_item_array)
            if (drop && drop_item_hashlist.insert(drop).second) drop_item_list.push_back(drop);
    }
    // Comes last, when the list is complete.
    ShowList(DataCount());
}

std::string DropItemListCreate::IconAddress(int index) const {
    // An index outside the list gives an empty address.
    if (index < 0 || index >= static_cast<int>(drop_item_list.size())) return {};
    auto item = drop_item_list[static_cast<size_t>(index)]->master();
    return item ? item->IconAssetAddress() : std::string();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
