/*
 * Builds a stamp row from master JSON and derives its asset address from the name.
 */
#include "model/master/StampMasterVO.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<StampMasterVO> StampMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<StampMasterVO>(json);
    // The key is "categories" but the field is `categoris`, so the list is read by its key here.
    if (const auto v = Present(json, "categories")) row->categoris = NewIntList(*v);
    return row;
}

std::string StampMasterVO::AssetAddress() const { return Core::AssetAddressPaths::GetStampAssetAddress(name); }

}  // namespace Quillmere::Voranth2::VO
