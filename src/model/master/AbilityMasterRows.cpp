/*
 * Builds the ability rows from master data and derives values that the rows do not carry
 * themselves. Each Create maps the plain fields first and then sets those that need a cast, a list
 * or a nested row. An active ability finds its effects by scanning the effect table for its code;
 * the main effect is picked from that list, and the bonus, damage, kind and target getters all
 * read through it.
 */
#include "model/master/AbilityMasterRows.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ActiveAbilityMasterVO> ActiveAbilityMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<ActiveAbilityMasterVO>(json);
    // Casting from int keeps a number that matches no enumerator as it is, so code that switches
    // on these two fields has to allow for unknown values.
    row->motion_type = static_cast<PlayerMotion>(ValueRead::Int(ValueRead::At(json, "motion_type")));
    row->action_type = static_cast<ActionType>(ValueRead::Int(ValueRead::At(json, "action_type")));
    return row;
}

const std::vector<std::shared_ptr<ActiveAbilityEffectMasterVO>>& ActiveAbilityMasterVO::effectMasterVOs() const {
    // The optional tells "not searched yet" from "searched and none found", so an ability without
    // effects does not scan the table again. Effects added to the store or a code changed after
    // the first read are not picked up.
    if (!_effects) {
        auto store = MasterVO::Instance();
        std::vector<std::shared_ptr<ActiveAbilityEffectMasterVO>> effects;
        for (const auto& row : MasterVO::Table(store->ActiveAbilityEffectMasterVOs))
            if (row->active_ability_code == code) effects.push_back(row);
        _effects = std::move(effects);
    }
    return *_effects;
}

std::shared_ptr<ActiveAbilityEffectMasterVO> ActiveAbilityMasterVO::mainEffectMasterVO() const {
    std::shared_ptr<ActiveAbilityEffectMasterVO> main;
    // The strict comparison keeps the earlier row on a tie: orders 2, 1, 1 give the second row.
    for (const auto& row : effectMasterVOs())
        if (!main || row->order < main->order) main = row;
    return main;
}

std::vector<int> ActiveAbilityMasterVO::bonus1_attrs() const {
    // The result is held in a local because it is null for an ability without effects and must be
    // tested before its fields are read.
    auto main = mainEffectMasterVO();
    return main ? main->bonus1_attrs : std::vector<int>();
}
std::vector<int> ActiveAbilityMasterVO::bonus2_attrs() const {
    auto main = mainEffectMasterVO();
    return main ? main->bonus2_attrs : std::vector<int>();
}
std::vector<int> ActiveAbilityMasterVO::bonus3_attrs() const {
    auto main = mainEffectMasterVO();
    return main ? main->bonus3_attrs : std::vector<int>();
}
std::optional<int> ActiveAbilityMasterVO::additional_damage_type() const {
    auto main = mainEffectMasterVO();
    // No value means there is no main effect, which callers can tell apart from a main effect
    // whose field is 0.
    return main ? std::optional<int>(main->additional_damage_type) : std::nullopt;
}
std::optional<int> ActiveAbilityMasterVO::ability_kind() const {
    auto main = mainEffectMasterVO();
    return main ? std::optional<int>(main->ability_kind) : std::nullopt;
}
std::optional<int> ActiveAbilityMasterVO::target_kind() const {
    auto main = mainEffectMasterVO();
    return main ? std::optional<int>(main->target_kind) : std::nullopt;
}

std::string ActiveAbilityMasterVO::IconAssetAddress() const {
    return limit_flg ? Core::AssetAddressPaths::GetLimitBreakIconAssetAddress(asset_name)
                     : Core::AssetAddressPaths::GetSkillIconAssetAddress(asset_name);
}

std::shared_ptr<ActiveAbilityEffectMasterVO> ActiveAbilityEffectMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<ActiveAbilityEffectMasterVO>(json);
    const char* keys[] = {"bonus1_attrs", "bonus2_attrs", "bonus3_attrs"};
    // Keys and lists are paired by index, so both arrays must keep the same order and length as
    // the loop bound.
    std::vector<int>* lists[] = {&row->bonus1_attrs, &row->bonus2_attrs, &row->bonus3_attrs};
    for (int i = 0; i < 3; ++i) {
        const auto v = ValueRead::At(json, keys[i]);
        // A null value leaves the list as Mapped left it.
        if (!v.is_null()) *lists[i] = IntList(v);
    }
    return row;
}

std::string PassiveAbilityMasterVO::IconAssetAddress() const {
    return Core::AssetAddressPaths::GetPassiveSkillIconAssetAddress(asset_name);
}

bool PassiveAbilityMasterVO::life_flg() const {
    // The base stats are optional, and a row without them is no gathering ability.
    if (!base_attr) return false;
    // Widening the first operand makes every addition run in long long, so four large int counts
    // cannot overflow. The sum decides, not the single counts: 0, 2, 0, 0 gives 2 and true.
    const long long gathering = static_cast<long long>(base_attr->mining_count) + base_attr->harvesting_count +
                                base_attr->felling_count + base_attr->fishing_count;
    return gathering > 0;
}

std::shared_ptr<PassiveAbilityMasterVO> PassiveAbilityMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<PassiveAbilityMasterVO>(json);
    // The nested row is built only when its key is present, which is why life_flg tests base_attr
    // for null.
    if (const auto v = Present(json, "passive_ability_base_attr_master")) row->base_attr = StatusVO::Create(*v);
    return row;
}

std::shared_ptr<AwakeAbilityMasterVO> AwakeAbilityMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<AwakeAbilityMasterVO>(json);
    row->kind = static_cast<KIND>(ValueRead::Int(ValueRead::At(json, "kind")));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
