/*
 * Builds a tip row from master JSON and derives its image address.
 */
#include "model/master/TipsMasterVO.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

std::string TipsMasterVO::ImageAssetAddress() const {
    // Tips tells text-only tips by this empty result, so it must stay empty when there is no image
    // name.
    if (image_name.empty()) return {};
    return Core::AssetAddressPaths::GetTipsAssetAddress(image_name);
}

std::shared_ptr<TipsMasterVO> TipsMasterVO::Create(const MasterValue& json) {
    return MasterRowReading::Mapped<TipsMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
