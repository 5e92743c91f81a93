#pragma once

#include <memory>
#include <set>
#include <vector>

#include "field/ui/FieldIconList.h"
#include "model/master/EnemyMasterRows.h"
#include "model/master/FieldMasterRows.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The items a field's encounter groups can drop, one row per drop row.
class DropItemListCreate : public Platform::Cloneable<DropItemListCreate, FieldIconList> {
public:
    std::shared_ptr<Platform::SceneObject> _DropItemIcon;
    std::set<int> enemy_group_code_list;
    std::set<std::shared_ptr<VO::EnemyDropItemMaster>> drop_item_hashlist;
    std::vector<std::shared_ptr<VO::EnemyDropItemMaster>> drop_item_list;

    DropItemListCreate() = default;
    DropItemListCreate(const DropItemListCreate& other)
        : Platform::Cloneable<DropItemListCreate, FieldIconList>(other), _DropItemIcon(other._DropItemIcon) {}

    // The drops of every distinct encounter group in first-seen order; a field without
    // encounters leaves the list as it is.
    void Initialize(const std::shared_ptr<VO::FieldMasterVO>& field);

    int DataCount() override { return static_cast<int>(drop_item_list.size()); }

protected:
    std::shared_ptr<Platform::SceneObject> RowTemplate() const override { return _DropItemIcon; }
    std::string IconAddress(int index) const override;
    const char* IconHolderName() const override { return "IconItem(Clone)"; }
};

}  // namespace Quillmere::Voranth2::Scenes::Field
