/*
 * Builds a tutorial step row from master JSON, leaving all fields to the shared mapper.
 */
#include "model/master/TutorialMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<TutorialMasterVO> TutorialMasterVO::Create(const MasterValue& json) {
    return Mapped<TutorialMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
