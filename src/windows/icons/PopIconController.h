#pragma once

#include <memory>

#include "model/master/EnemyMasterRows.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// An enemy picture of the enemy catalog, loaded through the scene loader's loader.
class PopIconController : public Platform::Cloneable<PopIconController> {
public:
    std::shared_ptr<Platform::RawImage> _icon;

    PopIconController() = default;
    PopIconController(const PopIconController& o) : Platform::Cloneable<PopIconController>(o), _icon(o._icon) {}

    void SetIcon(const VO::EnemyUnitMasterVO& enemy);

protected:
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_icon); }

private:
    // The latest SetIcon; a picture asked for by an earlier one is dropped when it lands.
    int _request = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
