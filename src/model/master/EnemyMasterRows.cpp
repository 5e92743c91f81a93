/*
 * Builds enemy groups, units, attacks and drops from master data and links them by code. A group's
 * Create reads its drops as nested rows but its units only as codes; enemy_units resolves those
 * codes on first use. DistinctByAssetName can then reduce such a list to one unit per asset name.
 */
#include "model/master/EnemyMasterRows.h"

#include <unordered_set>

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<Attack> Attack::Create(const MasterValue& json) {
    auto row = Mapped<Attack>(json);
    // A number outside the enumerators survives the cast unchanged.
    row->motion_type = static_cast<EnemyMotion>(ValueRead::Int(ValueRead::At(json, "motion_type")));
    return row;
}

std::shared_ptr<EnemyDropItemMaster> EnemyDropItemMaster::Create(const MasterValue& json) {
    return Mapped<EnemyDropItemMaster>(json);
}

std::shared_ptr<EnemyGroupMasterVO> EnemyGroupMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<EnemyGroupMasterVO>(json);
    row->drop_item_array = Rows<EnemyDropItemMaster>(ValueRead::At(json, "enemy_drop_item_masters"));
    row->enemy_unit_codes = IntList(ValueRead::At(json, "enemy_unit_codes"));
    return row;
}

std::shared_ptr<EnemyUnitMasterVO> EnemyUnitMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<EnemyUnitMasterVO>(json);
    row->attacks = Rows<Attack>(ValueRead::At(json, "attacks"));
    return row;
}

std::shared_ptr<ItemMasterVO> EnemyDropItemMaster::master() const {
    // A null pointer stands both for "not looked up" and for "not found", so only a found row ends
    // the lookups.
    if (!_master) _master = MasterVO::GetItemMasterVO(item_code);
    return _master;
}

const std::vector<std::shared_ptr<EnemyUnitMasterVO>>& EnemyGroupMasterVO::enemy_units() const {
    // The pointer is null only before the first read, so a group without codes keeps its empty
    // list. Null entries are kept too: unlike master() above, a missing unit is not looked up
    // again.
    if (!_enemy_units) {
        auto units = std::make_shared<std::vector<std::shared_ptr<EnemyUnitMasterVO>>>();
        units->reserve(enemy_unit_codes.size());
        // Pushing null for a missing row keeps entry i in step with enemy_unit_codes[i].
        for (int code : enemy_unit_codes) units->push_back(MasterVO::GetEnemyUnitMasterVO(code));
        _enemy_units = std::move(units);
    }
    return *_enemy_units;
}

std::shared_ptr<EnemyAttackEffectMasterVO> EnemyAttackEffectMasterVO::Create(const MasterValue& json) {
    return Mapped<EnemyAttackEffectMasterVO>(json);
}

std::vector<std::shared_ptr<EnemyUnitMasterVO>> DistinctByAssetName(
    const std::vector<std::shared_ptr<EnemyUnitMasterVO>>& units) {
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> distinct;
    std::unordered_set<std::string> seen;
    for (const auto& unit : units) {
        // A code without a unit row leaves a gap in a group's list; it names no model.
        if (!unit) continue;
        // insert reports true only for a name not seen before: units named a, b, a give the first
        // two, in that order.
        if (seen.insert(unit->asset_name).second) distinct.push_back(unit);
    }
    return distinct;
}

}  // namespace Quillmere::Voranth2::VO
