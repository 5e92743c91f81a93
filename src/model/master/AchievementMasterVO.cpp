#include "model/master/AchievementMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<AchievementMasterVO> AchievementMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<AchievementMasterVO>(json);
    // The period texts take any scalar's text form.
    if (const auto* v = PresentNotNull(json, "beginning_at"))
        row->beginning_at = v->is_string() ? std::string(v->get_string()) : boost::json::serialize(*v);
    if (const auto* v = PresentNotNull(json, "end_at"))
        row->end_at = v->is_string() ? std::string(v->get_string()) : boost::json::serialize(*v);
    return row;
}

}  // namespace Quillmere::Voranth2::VO
