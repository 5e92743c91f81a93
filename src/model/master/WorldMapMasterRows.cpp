/*
 * Builds world map and area rows by passing the master value to the Mapped template, instantiated
 * with the row type wanted.
 */
#include "model/master/WorldMapMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<WorldMapMasterVO> WorldMapMasterVO::Create(const MasterValue& json) {
    return Mapped<WorldMapMasterVO>(json);
}

std::shared_ptr<AreaMasterVO> AreaMasterVO::Create(const MasterValue& json) {
    return Mapped<AreaMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
