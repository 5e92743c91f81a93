/*
 * Builds the login bonus rows entirely through Mapped and returns its row unchanged, which lets
 * the table reader fill plain members on a prepared row before the factory handles the rest.
 */
#include "model/master/LoginBonusMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<LoginBonusMasterVO> LoginBonusMasterVO::Create(const MasterValue& json) {
    return Mapped<LoginBonusMasterVO>(json);
}

std::shared_ptr<LoginBonusRewardGroupMasterVO> LoginBonusRewardGroupMasterVO::Create(const MasterValue& json) {
    return Mapped<LoginBonusRewardGroupMasterVO>(json);
}

std::shared_ptr<LoginBonusRewardMasterVO> LoginBonusRewardMasterVO::Create(const MasterValue& json) {
    return Mapped<LoginBonusRewardMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
