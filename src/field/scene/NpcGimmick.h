#pragma once

#include "actors/UnitInfo.h"
#include "field/scene/Gimmick.h"

namespace Quillmere::Voranth2::Common {
class UnitActor;
}

namespace Quillmere::Voranth2::Scenes::Field {

// An NPC standing as a field object. Its own plate, sign and trigger handling come with the
// minimap's share of the field; until then it works as a plain object with a name.
class NpcGimmick : public Platform::Cloneable<NpcGimmick, Gimmick>, public Common::IUnitInfo {
public:
    NpcGimmick() = default;
    NpcGimmick(const NpcGimmick& o) : Cloneable(o) {}

    std::shared_ptr<Common::UnitActor> unitActor;

    std::string GetName() const override;
    std::shared_ptr<Platform::SceneObject> GetRootTransform() const override;
    std::shared_ptr<Platform::SceneObject> GetCenterTransform() const override;

protected:
    void Awake() override;
    // The NPC's model, or the object itself without one.
    std::shared_ptr<Platform::SceneObject> Body() const;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
