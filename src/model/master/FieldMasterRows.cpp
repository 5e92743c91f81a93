/*
 * Builds field rows from master values and answers questions about them. A field's Create builds
 * its objects and encounters in turn, and each object works out its transform before it is
 * returned. Links to rows of other tables are held as codes and resolved through MasterVO on
 * demand. The quest methods of a field all work on field_objects, so their answers follow what is
 * in that list at the time.
 */
#include "model/master/FieldMasterRows.h"

#include <glm/trigonometric.hpp>
#include <algorithm>
#include <charconv>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldObjectRewardMasterVO> FieldObjectRewardMasterVO::Create(const MasterValue& json) {
    return Mapped<FieldObjectRewardMasterVO>(json);
}

std::shared_ptr<FieldObjectMasterVO> FieldObjectMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<FieldObjectMasterVO>(json);
    // The enum has int as its underlying type, so a number without an enumerator is kept as it is
    // and not rejected by this cast.
    row->kind = static_cast<FieldObjectKind>(ValueRead::Int(ValueRead::At(json, "kind")));
    // An absent key leaves the reward pointer unassigned here, so check it for null before
    // iterating.
    if (const auto v = Present(json, "field_object_reward_masters"))
        row->field_object_reward_masters = NewRows<FieldObjectRewardMasterVO>(*v);
    // Has to run after the row's numbers are filled in; later changes to pos_x, direction or scale
    // need another call.
    row->MakeTransformInfo();
    return row;
}

std::shared_ptr<FieldEncountMasterVO> FieldEncountMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<FieldEncountMasterVO>(json);
    row->action_pattern = static_cast<ActionPattern>(ValueRead::Int(ValueRead::At(json, "action_pattern")));
    return row;
}

std::shared_ptr<FieldMasterVO> FieldMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<FieldMasterVO>(json);
    row->kind = static_cast<KIND>(ValueRead::Int(ValueRead::At(json, "kind")));
    row->field_objects = Rows<FieldObjectMasterVO>(ValueRead::At(json, "field_object_masters"));
    row->field_encounts = Rows<FieldEncountMasterVO>(ValueRead::At(json, "field_encount_masters"));
    return row;
}

void FieldObjectMasterVO::MakeTransformInfo() {
    localPosition = glm::vec3(static_cast<float>(pos_x), static_cast<float>(pos_y), static_cast<float>(pos_z));
    // direction is in degrees while glm takes radians: 90 becomes about 1.571, a quarter turn
    // about the y axis.
    localRotation = glm::quat(glm::vec3(0.0f, glm::radians(static_cast<float>(direction)), 0.0f));
    float s = static_cast<float>(scale);
    localScale = glm::vec3(s, s, s);
}

void FieldObjectMasterVO::SetCode() {
    const std::string text = std::to_string(quest_code) + "0" + std::to_string(oid);
    int value = 0;
    // Overflow shows in ec, and end tells whether the whole text was used. Quest 12 with oid 3
    // gives "1203" and code 1203; a negative oid puts a minus sign inside the text, which stops
    // the parse early and throws. On failure code keeps its old value.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw Core::Util::ArgumentException("field object code is not a 32-bit integer: " + text);
    code = value;
}

std::string FieldObjectMasterVO::AssetAddress() const { return Core::AssetAddressPaths::GetObModelAssetAddress(asset_name); }

bool FieldObjectMasterVO::IsGoals() const {
    return kind == FieldObjectKind::goal || kind == FieldObjectKind::tutorial_boss ||
           kind == FieldObjectKind::tutorial_npc;
}

std::string FieldObjectMasterVO::enemyPopWdayLabel() const {
    static const char* const labels[] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
    return enemy_pop_wday >= 0 && enemy_pop_wday <= 6 ? labels[enemy_pop_wday] : "";
}

std::string FieldObjectMasterVO::enemyPopStartEndLabel() const {
    return std::to_string(enemy_pop_start_hour) + ":00~" + std::to_string(enemy_pop_end_hour) + ":00";
}

std::shared_ptr<ItemMasterVO> FieldObjectMasterVO::require_enemy_pop_item() const {
    return MasterVO::GetItemMasterVO(require_enemy_pop_item_code);
}

// Not kept, unlike the enemy group: a field owns its encounters through shared_ptr, so an owning
// pointer back could form a cycle that is never freed.
std::shared_ptr<FieldMasterVO> FieldEncountMasterVO::field_master() const { return MasterVO::GetFieldMasterVO(field_code); }

std::shared_ptr<EnemyGroupMasterVO> FieldEncountMasterVO::enemy_group_master() const {
    if (!_enemy_group_master) _enemy_group_master = MasterVO::GetEnemyGroupMasterVO(enemy_group_code);
    return _enemy_group_master;
}

std::shared_ptr<AreaMasterVO> FieldMasterVO::area_master() const { return MasterVO::GetAreaMasterVO(area_code); }

std::vector<std::shared_ptr<EnemyUnitMasterVO>> FieldMasterVO::encount_enemy_units() const {
    if (!_encount_enemy_units) {
        auto units = std::make_shared<std::vector<std::shared_ptr<EnemyUnitMasterVO>>>();
        for (const auto& encount : field_encounts)
            if (auto group = encount->enemy_group_master())
                for (const auto& unit : group->enemy_units()) units->push_back(unit);
        // Assigned once the list is complete. It is a snapshot, so later changes to field_encounts
        // do not alter it.
        _encount_enemy_units = std::move(units);
    }
    return DistinctByAssetName(*_encount_enemy_units);
}

std::vector<std::shared_ptr<FieldObjectMasterVO>> FieldMasterVO::GetQuestFieldObjects(int quest_code) const {
    std::vector<std::shared_ptr<FieldObjectMasterVO>> found;
    for (const auto& object : field_objects)
        if (object->quest_code == quest_code) found.push_back(object);
    return found;
}

void FieldMasterVO::RemoveQuestFieldObjects(int quest_code) {
    std::erase_if(field_objects, [&](const auto& object) { return object->quest_code == quest_code; });
}

int FieldMasterVO::MakeObjectId(int quest_code) const {
    // Starting from 100 for the field itself makes its first oid 101. Oids 101 and 105 give 106,
    // so gaps are not refilled. Nothing is reserved: add the object before asking for another.
    int highest = quest_code == 0 ? 100 : 0;
    for (const auto& object : GetQuestFieldObjects(quest_code)) highest = std::max(highest, object->oid);
    return highest + 1;
}

}  // namespace Quillmere::Voranth2::VO
