#pragma once

#include "actors/UnitInfo.h"
#include "core/util/DeferredCallHandle.h"
#include "field/scene/Gimmick.h"

namespace Quillmere::Voranth2::Common {
class UnitActor;
}

namespace Quillmere::Core::Util {
class LookAtTarget;
}

namespace Quillmere::Voranth2::Scenes::Field {

class NpcInfo;

// A character standing as a field object: a name plate with a balloon that opens while
// someone is near, a blob shadow, an obstacle that walkers steer around, and, when tapped,
// a turn toward the avatar (and the avatar's toward it) before the object's action runs.
class NpcGimmick : public Platform::Cloneable<NpcGimmick, Gimmick>, public Common::IUnitInfo {
public:
    static constexpr float ObstacleRadius = 0.25f;
    static constexpr float ObstacleHeight = 1.0f;

    NpcGimmick() = default;
    NpcGimmick(const NpcGimmick& o) : Cloneable(o) {}

    std::shared_ptr<Common::UnitActor> unitActor;
    std::shared_ptr<Core::Util::LookAtTarget> lookAtTarget;
    std::shared_ptr<Platform::SceneObject> shadow;
    // The plate in the HUD's plate layer, or null.
    Platform::Ref<NpcInfo> npcInfo;

    std::string GetName() const override;
    std::shared_ptr<Platform::SceneObject> GetRootTransform() const override;
    std::shared_ptr<Platform::SceneObject> GetCenterTransform() const override;

    void OnGimmickTriggerEnter(const std::shared_ptr<Platform::Collider>& other) override;
    void OnGimmickTriggerExit(const std::shared_ptr<Platform::Collider>& other) override;
    void UpdateSignEffect(bool flag) override;
    void SetActive(bool flag) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void TappedSequence() override;
    void TappedRoutineFinally() override;
    // The NPC's model, or the object itself without one.
    std::shared_ptr<Platform::SceneObject> Body() const;

private:
    Platform::Routine NpcLooksAtAvatar();
    Core::Util::DeferredCallHandle _idleCall;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
