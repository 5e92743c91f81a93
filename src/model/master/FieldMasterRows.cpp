#include "model/master/FieldMasterRows.h"

#include <glm/trigonometric.hpp>
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldObjectRewardMasterVO> FieldObjectRewardMasterVO::Create(const boost::json::value& json) {
    return Mapped<FieldObjectRewardMasterVO>(json);
}

std::shared_ptr<FieldObjectMasterVO> FieldObjectMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<FieldObjectMasterVO>(json);
    row->kind = static_cast<FieldObjectKind>(JsonRead::Int(JsonRead::At(json, "kind")));
    if (const auto* v = Present(json, "field_object_reward_masters"))
        row->field_object_reward_masters = NewRows<FieldObjectRewardMasterVO>(*v);
    row->MakeTransformInfo();
    return row;
}

std::shared_ptr<FieldEncountMasterVO> FieldEncountMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<FieldEncountMasterVO>(json);
    row->action_pattern = static_cast<ActionPattern>(JsonRead::Int(JsonRead::At(json, "action_pattern")));
    return row;
}

std::shared_ptr<FieldMasterVO> FieldMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<FieldMasterVO>(json);
    row->kind = static_cast<KIND>(JsonRead::Int(JsonRead::At(json, "kind")));
    row->field_objects = Rows<FieldObjectMasterVO>(JsonRead::At(json, "field_object_masters"));
    row->field_encounts = Rows<FieldEncountMasterVO>(JsonRead::At(json, "field_encount_masters"));
    return row;
}

void FieldObjectMasterVO::MakeTransformInfo() {
    localPosition = glm::vec3(static_cast<float>(pos_x), static_cast<float>(pos_y), static_cast<float>(pos_z));
    localRotation = glm::quat(glm::vec3(0.0f, glm::radians(static_cast<float>(direction)), 0.0f));
    float s = static_cast<float>(scale);
    localScale = glm::vec3(s, s, s);
}

}  // namespace Quillmere::Voranth2::VO
