#include "model/master/StampMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<StampMasterVO> StampMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<StampMasterVO>(json);
    if (const auto* v = Present(json, "categories")) row->categoris = NewIntList(*v);
    return row;
}

}  // namespace Quillmere::Voranth2::VO
