/*
 * Builds the push endpoint record from JSON through the shared by-name row mapping.
 */
#include "model/access/FayeEndpointVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<FayeEndpointVO> FayeEndpointVO::Create(const boost::json::value& json) {
    return MasterRowReading::Mapped<FayeEndpointVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
