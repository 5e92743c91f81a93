/*
 * Keeps a field's non-null encounter units and hands their count to ShowList; icon addresses are
 * then looked up by position in that filtered list.
 */
#include "field/ui/MonsterListCreate.h"

#include "core/assets/AssetAddressPaths.h"

namespace Quillmere::Voranth2::Scenes::Field {

void MonsterListCreate::Initialize(const std::shared_ptr<VO::FieldMasterVO>& field) {
    enemy_units.clear();
    if (!field) return;
    for (const auto& unit : field->encount_enemy_units())
        if (unit) enemy_units.push_back(unit);
    if (!enemy_units.empty()) ShowList(DataCount());
}

std::string MonsterListCreate::IconAddress(int index) const {
    // An index outside the list gives an empty address instead of an out-of-range read.
    if (index < 0 || index >= static_cast<int>(enemy_units.size())) return {};
    return Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy_units[static_cast<size_t>(index)]->asset_name);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
