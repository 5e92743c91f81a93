/*
 * Forwards each look-up to SceneObjectExtensions with the component's object, so the search rules
 * live there.
 */
#pragma once

#include <memory>
#include <string>

#include "core/util/SceneObjectExtensions.h"
#include "platform/scene/Component.h"

// Look-ups from a component over its object and that object's descendants.
class ComponentExtensions {
public:
    // A null component gives null here; the overload below takes a reference and so needs no such
    // test.
    static std::shared_ptr<Platform::SceneObject> FindDeep(const std::shared_ptr<Platform::Component>& self,
                                                           const std::string& name, bool includeInactive = false) {
        return self ? SceneObjectExtensions::FindDeep(self->object(), name, includeInactive) : nullptr;
    }
    static std::shared_ptr<Platform::SceneObject> FindDeep(const Platform::Component& self, const std::string& name,
                                                           bool includeInactive = false) {
        return SceneObjectExtensions::FindDeep(self.object(), name, includeInactive);
    }
    // Null for a null component; otherwise the result is whatever the object look-up returns.
    static std::shared_ptr<Platform::RectTransform> GetLayoutRect(const std::shared_ptr<Platform::Component>& self) {
        return self ? SceneObjectExtensions::GetLayoutRect(self->object()) : nullptr;
    }
};
