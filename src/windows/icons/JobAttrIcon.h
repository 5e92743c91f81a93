#pragma once

#include <memory>

#include "model/units/UnitVO.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The job picture of a unit, by its tribe kind, on the descendant "JobIcon".
class JobAttrIcon : public Platform::Cloneable<JobAttrIcon> {
public:
    std::shared_ptr<Platform::RawImage> _jobImage;
    std::shared_ptr<Platform::RawImage> _attrImage;

    void SetData(const VO::UnitVO& unitVO);
    void SetJobImage(int tribeKind);

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_jobImage);
        map.Remap(_attrImage);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
