/*
 * Builds achievement rows and resolves what they refer to. Create keeps the period as text; the
 * two dateTime getters parse it on each call, and the master getters look up the precondition and
 * the reward by code.
 */
#include "model/master/AchievementMasterVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<AchievementMasterVO> AchievementMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<AchievementMasterVO>(json);
    // The period texts take any scalar's text form.
    if (const auto v = PresentNotNull(json, "beginning_at"))
        row->beginning_at = v->is_string() ? std::string(v->get_string()) : boost::json::serialize(v->ToJson());
    // A string is taken directly because serialize would wrap it in quotes; a number such as 5
    // becomes the text 5.
    if (const auto v = PresentNotNull(json, "end_at"))
        row->end_at = v->is_string() ? std::string(v->get_string()) : boost::json::serialize(v->ToJson());
    return row;
}

std::shared_ptr<AchievementMasterVO> AchievementMasterVO::precondition_master() const {
    return MasterVO::GetAchievementMasterVO(precondition_code);
}

std::shared_ptr<ItemMasterVO> AchievementMasterVO::reward_item_master() const {
    return MasterVO::GetItemMasterVO(reward_item_code);
}

ServerDate::LocalTime AchievementMasterVO::beginning_at_dateTime() const { return ServerDate::ParseStart(beginning_at); }

// The end has its own parser because an open end must resolve to the latest date, not the
// earliest.
ServerDate::LocalTime AchievementMasterVO::end_at_dateTime() const { return ServerDate::ParseEnd(end_at); }

}  // namespace Quillmere::Voranth2::VO
