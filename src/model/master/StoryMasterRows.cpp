#include "model/master/StoryMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<StorySpeakerMasterVO> StorySpeakerMasterVO::Create(const boost::json::value& json) {
    return Mapped<StorySpeakerMasterVO>(json);
}

std::shared_ptr<StoryMasterVO> StoryMasterVO::Create(const boost::json::value& json) {
    return Mapped<StoryMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
