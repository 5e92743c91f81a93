#include "model/master/AbilityMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ActiveAbilityMasterVO> ActiveAbilityMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<ActiveAbilityMasterVO>(json);
    row->motion_type = static_cast<PlayerMotion>(JsonRead::Int(JsonRead::At(json, "motion_type")));
    row->action_type = static_cast<ActionType>(JsonRead::Int(JsonRead::At(json, "action_type")));
    return row;
}

std::shared_ptr<ActiveAbilityEffectMasterVO> ActiveAbilityEffectMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<ActiveAbilityEffectMasterVO>(json);
    const char* keys[] = {"bonus1_attrs", "bonus2_attrs", "bonus3_attrs"};
    std::vector<int>* lists[] = {&row->bonus1_attrs, &row->bonus2_attrs, &row->bonus3_attrs};
    for (int i = 0; i < 3; ++i) {
        const auto& v = JsonRead::At(json, keys[i]);
        if (!v.is_null()) *lists[i] = IntList(v);
    }
    return row;
}

std::shared_ptr<PassiveAbilityMasterVO> PassiveAbilityMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<PassiveAbilityMasterVO>(json);
    if (const auto* v = Present(json, "passive_ability_base_attr_master")) row->base_attr = StatusVO::Create(*v);
    return row;
}

std::shared_ptr<AwakeAbilityMasterVO> AwakeAbilityMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<AwakeAbilityMasterVO>(json);
    row->kind = static_cast<KIND>(JsonRead::Int(JsonRead::At(json, "kind")));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
