#include "model/master/MissionMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<MissionMasterVO> MissionMasterVO::Create(const boost::json::value& json) {
    return Mapped<MissionMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
