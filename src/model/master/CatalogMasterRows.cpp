/*
 * Builds the catalog entries and their reward rows by plain mapping, with no field needing extra
 * work. Entries hold no rewards themselves but ask the master store for them on each call.
 */
#include "model/master/CatalogMasterRows.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<UnitCatalogMasterVO> UnitCatalogMasterVO::Create(const MasterValue& json) {
    return Mapped<UnitCatalogMasterVO>(json);
}

std::vector<std::shared_ptr<UnitCatalogRewardMasterVO>> UnitCatalogMasterVO::reward_masters() const {
    // The lookup uses unit_code, while the enemy entry uses its own code: an entry with code 3 and
    // unit_code 120 asks for the rewards of 120.
    return MasterVO::GetUnitCatalogRewardMasterVOs(unit_code);
}

std::vector<std::shared_ptr<EnemyCatalogRewardMasterVO>> EnemyCatalogMasterVO::reward_masters() const {
    return MasterVO::GetEnemyCatalogRewardMasterVOs(code);
}

std::shared_ptr<UnitCatalogRewardMasterVO> UnitCatalogRewardMasterVO::Create(const MasterValue& json) {
    return Mapped<UnitCatalogRewardMasterVO>(json);
}

std::shared_ptr<EnemyCatalogMasterVO> EnemyCatalogMasterVO::Create(const MasterValue& json) {
    return Mapped<EnemyCatalogMasterVO>(json);
}

std::shared_ptr<EnemyCatalogRewardMasterVO> EnemyCatalogRewardMasterVO::Create(const MasterValue& json) {
    return Mapped<EnemyCatalogRewardMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
