/*
 * Builds the state of placed field objects from server JSON and ties each one to its master row.
 * Create looks that row up once; Update remaps the described fields and keeps the pointer already
 * found.
 */
#include "model/field/FieldObjectVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldObjectVO> FieldObjectVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);  // a null or non-object row is a bad row
    auto vo = Mapped<FieldObjectVO>(json);
    // The code is matched within the object's own field, so an unknown field or code leaves master
    // null.
    if (auto field = MasterVO::GetFieldMasterVO(vo->field_code))
        for (const auto& object : field->field_objects)
            if (object->code == vo->field_object_code) {
                vo->master = object;
                break;
            }
    return vo;
}

FieldObjectVO& FieldObjectVO::Update(const boost::json::value& json) {
    FieldObjectVO next = *this;
    Core::Util::Utils::json2vo(next, json);
    *this = std::move(next);
    return *this;
}

std::string FieldObjectVO::baloon_text() const {
    if (!master) return {};
    return active_flg ? master->baloon_text : master->baloon_text2;
}

std::shared_ptr<FieldChListVO> FieldChListVO::Create(const boost::json::value& json) {
    return Mapped<FieldChListVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
