#include "model/master/WorldMapMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<WorldMapMasterVO> WorldMapMasterVO::Create(const boost::json::value& json) {
    return Mapped<WorldMapMasterVO>(json);
}

std::shared_ptr<AreaMasterVO> AreaMasterVO::Create(const boost::json::value& json) {
    return Mapped<AreaMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
