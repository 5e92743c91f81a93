#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

// Look-ups on scene objects, in hierarchy order: the object itself first, then its
// descendants depth first.
class SceneObjectExtensions {
public:
    // The first object of exactly that name; inactive ones only when `includeInactive`.
    static std::shared_ptr<Platform::SceneObject> FindDeep(const std::shared_ptr<Platform::SceneObject>& self,
                                                           const std::string& name, bool includeInactive = false);

    // Its UI layout rectangle; null when it has none.
    static std::shared_ptr<Platform::RectTransform> GetLayoutRect(const std::shared_ptr<Platform::SceneObject>& self) {
        return self ? self->GetComponent<Platform::RectTransform>() : nullptr;
    }

    // The first component of type T whose object has exactly that name.
    template <class T>
    static std::shared_ptr<T> FindDeep(const std::shared_ptr<Platform::SceneObject>& self, const std::string& name,
                                       bool includeInactive = false) {
        if (!self) return nullptr;
        for (const auto& component : self->GetComponentsInChildren<T>(includeInactive)) {
            auto owner = component->object();
            if (owner && owner->name() == name) return component;
        }
        return nullptr;
    }
};
