/*
 * Connects a numbered slot button of the party editor to a callback that receives the slot's
 * index. The subscription is kept in _bindings.
 */
#include "units/ClickPartyFrameController.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Party {

namespace {
// Searches depth first and returns the first match. An inactive child is skipped with its whole
// subtree, and the root's own name is not tested.
std::shared_ptr<Platform::SceneObject> FindActiveBelow(const std::shared_ptr<Platform::SceneObject>& root,
                                                       const std::string& name) {
    if (!root) return nullptr;
    for (const auto& child : root->children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child;
        if (auto found = FindActiveBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Index 0 looks for "PartyFrameSelect1". A second call for the same index adds a subscription and
// does not replace the first.
void ClickPartyFrameController::Initial(std::function<void(int)> callback, int index) {
    const std::string name = "PartyFrameSelect" + std::to_string(index + 1);
    auto object = FindActiveBelow(this->object(), name);
    auto button = object ? object->GetComponent<Platform::Button>() : nullptr;
    if (!button) {
        Platform::Log::Warning("[ClickPartyFrameController] no button " + name);
        return;
    }
    _bindings.push_back(button->onClick.Subscribe([callback = std::move(callback), index] {
        if (callback) callback(index);
    }));
}

}  // namespace Quillmere::Voranth2::Scenes::Party
