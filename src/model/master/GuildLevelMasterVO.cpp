/*
 * Builds a guild level row from its master value, leaving the reading to Mapped.
 */
#include "model/master/GuildLevelMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<GuildLevelMasterVO> GuildLevelMasterVO::Create(const MasterValue& json) {
    return Mapped<GuildLevelMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
