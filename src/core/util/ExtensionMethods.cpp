/*
 * Switches objects or their renderers on and off and destroys children; the switching calls do
 * nothing for a null argument.
 */
#include "core/util/ExtensionMethods.h"

#include "platform/render/Renderer.h"

void ExtensionMethods::SetActive(const std::shared_ptr<Platform::Component>& self, bool value) {
    if (!self) return;
    if (auto o = self->object()) o->SetActive(value);
}

void ExtensionMethods::SetVisible(const std::shared_ptr<Platform::Component>& self, bool value) {
    if (self) SetVisible(self->object(), value);
}

void ExtensionMethods::SetVisible(const std::shared_ptr<Platform::SceneObject>& self, bool value) {
    if (!self) return;
    // A renderer skipped under an inactive child keeps its old enabled flag for when that child is
    // activated.
    for (const auto& renderer : self->GetComponentsInChildren<Platform::Renderer>(false)) renderer->setEnabled(value);
}

void ExtensionMethods::DestroyAllChildren(Platform::Transform& self) {
    for (const auto& child : self.object().children()) Platform::Destroy(child);
}
