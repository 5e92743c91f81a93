/*
 * Builds a player rank row in one mapping pass, with no key read separately afterwards.
 */
#include "model/master/PlayerRankMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PlayerRankMasterVO> PlayerRankMasterVO::Create(const MasterValue& json) {
    return MasterRowReading::Mapped<PlayerRankMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
