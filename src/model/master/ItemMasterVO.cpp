#include "model/master/ItemMasterVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ItemMasterVO> ItemMasterVO::Create(const boost::json::value& json) {
    return Mapped<ItemMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
