/*
 * Builds story and speaker rows from master JSON, and picks the asset address of a speaker's model
 * by its kind.
 */
#include "model/master/StoryMasterRows.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<StorySpeakerMasterVO> StorySpeakerMasterVO::Create(const MasterValue& json) {
    return Mapped<StorySpeakerMasterVO>(json);
}

std::optional<std::string> StorySpeakerMasterVO::AssetAddress() const {
    using Core::AssetAddressPaths;
    // The kind selects the address builder and asset_name is passed on as it is. A kind outside 1
    // to 3, including the default 0, yields nullopt instead of an empty string.
    switch (kind) {
        case 1: return AssetAddressPaths::GetPcModelAssetAddress(asset_name);
        case 2: return AssetAddressPaths::GetNpModelAssetAddress(asset_name);
        case 3: return AssetAddressPaths::GetEnModelAssetAddress(asset_name);
        default: return std::nullopt;
    }
}

std::shared_ptr<StoryMasterVO> StoryMasterVO::Create(const MasterValue& json) {
    return Mapped<StoryMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
