#include "core/util/SceneObjectExtensions.h"

std::shared_ptr<Platform::SceneObject> SceneObjectExtensions::FindDeep(
    const std::shared_ptr<Platform::SceneObject>& self, const std::string& name, bool includeInactive) {
    if (!self) return nullptr;
    std::shared_ptr<Platform::SceneObject> found;
    self->Walk([&](const std::shared_ptr<Platform::SceneObject>& o) {
        if (found) return false;
        // Under an inactive object everything is inactive, so the whole branch is skipped.
        if (!includeInactive && !o->activeInHierarchy()) return false;
        if (o->name() == name) found = o;
        return !found;
    });
    return found;
}
