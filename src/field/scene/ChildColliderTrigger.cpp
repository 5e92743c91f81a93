/*
 * Passes a child collider's trigger messages to the nearest Gimmick above it, which is looked up
 * from the parent and held weakly.
 */
#include "field/scene/ChildColliderTrigger.h"

#include "field/scene/Gimmick.h"
#include "platform/async/UnhandledError.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void ChildColliderTrigger::Start() {
    if (auto o = object(); o && o->parent()) gimmick = o->parent()->GetComponentInParent<Gimmick>(true);
}

bool ChildColliderTrigger::OnMessage(const std::string& method, const std::any& argument) {
    // Other messages return false; these three return true even when no live target is left to
    // receive them.
    if (method != "OnTriggerEnter" && method != "OnTriggerStay" && method != "OnTriggerExit") return false;
    // An event before the first frame still finds the object.
    if (gimmick.expired())
        if (auto o = object(); o && o->parent()) gimmick = o->parent()->GetComponentInParent<Gimmick>(true);
    auto target = gimmick.lock();
    if (!target || target->destroyed()) return true;
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type, so the handler then gets a null collider.
    const auto* other = std::any_cast<std::shared_ptr<Platform::Collider>>(&argument);
    auto collider = other ? *other : nullptr;
    Platform::UnhandledError::Call([&] {
        if (method == "OnTriggerEnter") target->OnGimmickTriggerEnter(collider);
        else if (method == "OnTriggerStay") target->OnGimmickTriggerStay(collider);
        else target->OnGimmickTriggerExit(collider);
    });
    return true;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
