#pragma once

#include <memory>
#include <vector>

#include "field/ui/FieldIconList.h"
#include "model/master/EnemyMasterRows.h"
#include "model/master/FieldMasterRows.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The enemy units that can be met on a field, one row per model.
class MonsterListCreate : public Platform::Cloneable<MonsterListCreate, FieldIconList> {
public:
    std::shared_ptr<Platform::SceneObject> _MonsterIcon;
    std::vector<std::shared_ptr<VO::EnemyUnitMasterVO>> enemy_units;

    MonsterListCreate() = default;
    MonsterListCreate(const MonsterListCreate& other)
        : Platform::Cloneable<MonsterListCreate, FieldIconList>(other), _MonsterIcon(other._MonsterIcon) {}

    // A field without encounter units leaves the list view as it is.
    void Initialize(const std::shared_ptr<VO::FieldMasterVO>& field);

    int DataCount() override { return static_cast<int>(enemy_units.size()); }

protected:
    std::shared_ptr<Platform::SceneObject> RowTemplate() const override { return _MonsterIcon; }
    std::string IconAddress(int index) const override;
    const char* IconHolderName() const override { return "IconEnemy(Clone)"; }
};

}  // namespace Quillmere::Voranth2::Scenes::Field
