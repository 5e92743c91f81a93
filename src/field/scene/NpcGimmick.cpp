#include "field/scene/NpcGimmick.h"

#include "actors/UnitActor.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void NpcGimmick::Awake() {
    Gimmick::Awake();
    unitActor = GetComponentInChildren<Common::UnitActor>(true);
}

std::string NpcGimmick::GetName() const { return master ? master->display_name : std::string(); }

std::shared_ptr<Platform::SceneObject> NpcGimmick::Body() const {
    if (unitActor && !unitActor->destroyed())
        if (auto o = unitActor->object()) return o;
    return object();
}

std::shared_ptr<Platform::SceneObject> NpcGimmick::GetRootTransform() const {
    if (unitActor && !unitActor->destroyed())
        if (auto root = unitActor->GetJointRoot()) return root;
    return Body();
}

std::shared_ptr<Platform::SceneObject> NpcGimmick::GetCenterTransform() const {
    if (unitActor && !unitActor->destroyed())
        if (auto hip = unitActor->GetJointHip()) return hip;
    return Body();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
