#pragma once

#include <vector>

#include "field/WorldMoveController.h"
#include "units/UnitModelStage.h"

namespace Quillmere::Voranth2::Scenes::Field::UI {

// The player's favourite unit on the world map's main-story object.
class WorldMapModelLoader : public Platform::Cloneable<WorldMapModelLoader, Shared::UnitModelStage>,
                            public IWorldMapModelLoader {
public:
    using AnimState = Common::UnitConstants::AnimState;
    static const std::vector<AnimState>& motionList();

    float timeOut = 5.0f;

    WorldMapModelLoader();
    WorldMapModelLoader(const WorldMapModelLoader&) = default;

    // The favourite unit's model; nothing when the player owns no such unit.
    void LoadModel() override;
    // The current model only.
    void DestroyModel() { DestroyCurrent(); }
};

}  // namespace Quillmere::Voranth2::Scenes::Field::UI
