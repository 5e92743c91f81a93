/*
 * Builds quest and quest group rows and answers questions about a quest by way of its field. The
 * path runs from the quest to its field, from there to the objects belonging to the quest, and
 * from those to enemy groups with their units and drops. Results are gathered on first use and
 * kept in mutable members, so a row must not be shared between threads without synchronisation.
 * The unit and drop lists are stored with repeats and thinned out on each call.
 */
#include "model/master/QuestMasterRows.h"

#include <unordered_set>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<QuestMasterVO> QuestMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<QuestMasterVO>(json);
    // The key is required: a row without it throws KeyNotFoundException. The cast keeps a number
    // that has no enumerator, such as 9, as it is.
    row->quest_type = static_cast<QUEST_TYPE>(ValueRead::Int(ValueRead::At(json, "quest_type")));
    return row;
}

std::shared_ptr<QuestGroupMasterVO> QuestGroupMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<QuestGroupMasterVO>(json);
    row->quest_master_codes = IntList(ValueRead::At(json, "quest_master_codes"));
    return row;
}

std::string QuestMasterVO::quest_asset_name() const {
    return Core::AssetAddressPaths::GetQuestPanelAssetAddress(asset_name);
}

std::shared_ptr<FieldMasterVO> QuestMasterVO::field_master() const {
    if (field_code <= 0) return nullptr;
    if (!_field_master) _field_master = MasterVO::GetFieldMasterVO(field_code);
    return _field_master;
}

// The reference is to the row's own member, so it must not outlive the row, and a call that finds
// objects after an empty result changes what it shows.
const std::vector<std::shared_ptr<FieldObjectMasterVO>>& QuestMasterVO::field_object_masters() const {
    if (_field_object_masters.empty())
        if (auto field = field_master()) _field_object_masters = field->GetQuestFieldObjects(code);
    return _field_object_masters;
}

int QuestMasterVO::total_goal_num() const {
    if (_total_goal_num > 0) return _total_goal_num;
    const auto& objects = field_object_masters();
    if (objects.empty()) return _total_goal_num;
    // Objects of kinds goal, enemy_pop, goal give 2, which later calls return without counting.
    _total_goal_num = static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o->kind == FieldObjectKind::goal; }));
    return _total_goal_num;
}

// The optional separates "not asked yet" from a known false. Without a field the cache stays
// unset, so the question is asked again once the field can be found.
bool QuestMasterVO::HasKind(std::optional<bool>& cache, FieldObjectKind kind) const {
    if (cache) return *cache;
    auto field = field_master();
    if (!field) return false;
    cache = std::any_of(field->field_objects.begin(), field->field_objects.end(),
                        [&](const auto& o) { return o->kind == kind; });
    return *cache;
}

std::vector<std::shared_ptr<EnemyUnitMasterVO>> QuestMasterVO::encount_enemy_units() const {
    auto field = field_master();
    return field ? field->encount_enemy_units() : std::vector<std::shared_ptr<EnemyUnitMasterVO>>{};
}

// Units come in object order and may repeat: two objects naming the same group add its units
// twice. Callers remove the duplicates.
std::vector<std::shared_ptr<EnemyUnitMasterVO>> QuestMasterVO::EnemiesAt(FieldObjectKind kind) const {
    std::vector<std::shared_ptr<EnemyUnitMasterVO>> units;
    for (const auto& object : field_object_masters()) {
        if (object->kind != kind || object->enemy_group_code <= 0) continue;
        // A group that is not in the master data adds nobody.
        if (auto group = MasterVO::GetEnemyGroupMasterVO(object->enemy_group_code))
            for (const auto& unit : group->enemy_units()) units.push_back(unit);
    }
    return units;
}

std::vector<std::shared_ptr<EnemyUnitMasterVO>> QuestMasterVO::goal_enemy_units() const {
    // A null pointer means not gathered yet, so an empty list also counts as a result and is kept.
    if (!_goal_enemy_units)
        _goal_enemy_units = std::make_shared<std::vector<std::shared_ptr<EnemyUnitMasterVO>>>(EnemiesAt(FieldObjectKind::goal));
    return DistinctByAssetName(*_goal_enemy_units);
}

std::vector<std::shared_ptr<EnemyUnitMasterVO>> QuestMasterVO::pop_enemy_units() const {
    if (!_pop_enemy_units)
        _pop_enemy_units =
            std::make_shared<std::vector<std::shared_ptr<EnemyUnitMasterVO>>>(EnemiesAt(FieldObjectKind::enemy_pop));
    return DistinctByAssetName(*_pop_enemy_units);
}

std::vector<std::shared_ptr<EnemyDropItemMaster>> QuestMasterVO::drop_items() const {
    if (!_drop_items) {
        auto drops = std::make_shared<std::vector<std::shared_ptr<EnemyDropItemMaster>>>();
        for (const auto& object : field_object_masters()) {
            if (object->kind != FieldObjectKind::enemy_pop || object->enemy_group_code <= 0) continue;
            if (auto group = MasterVO::GetEnemyGroupMasterVO(object->enemy_group_code))
                drops->insert(drops->end(), group->drop_item_array.begin(), group->drop_item_array.end());
        }
        // Stored only when complete, so an exception during the walk leaves the cache unset and
        // the next call starts afresh.
        _drop_items = std::move(drops);
    }
    std::vector<std::shared_ptr<EnemyDropItemMaster>> distinct;
    std::unordered_set<int> seen;
    // The first drop of an item code wins, since insert reports false for a code already seen:
    // item codes 7, 3, 7 leave the first 7 and the 3.
    for (const auto& drop : *_drop_items)
        if (seen.insert(drop->item_code).second) distinct.push_back(drop);
    return distinct;
}

}  // namespace Quillmere::Voranth2::VO
