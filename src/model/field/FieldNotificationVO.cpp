/*
 * Turns server notices into registry rows and passes a tap on to the click function a row holds.
 * Update rebuilds the list through Create, and ForEach walks it.
 */
#include "model/field/FieldNotificationVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldNotificationVO> FieldNotificationVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto notice = Mapped<FieldNotificationVO>(json);
    // Built by hand from the same object, because the described fields that Mapped fills leave the
    // click function out.
    notice->clickFunctionVO = ClickFunctionVO::Create(json);
    return notice;
}

void FieldNotificationVO::CallFunction() const {
    if (clickFunctionVO) clickFunctionVO->CallFunction();
}

void FieldNotificationVOs::ForEach(const std::function<void(const std::shared_ptr<FieldNotificationVO>&)>& action) {
    // A copy: the action may change the list.
    const auto notices = List();
    for (const auto& notice : notices) action(notice);
}

void FieldNotificationVOs::Update(const boost::json::value& json) {
    ReplaceAll(json, [](const boost::json::value& e) { return FieldNotificationVO::Create(e); });
}

}  // namespace Quillmere::Voranth2::VO
