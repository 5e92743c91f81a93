#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Activation and visibility of scene objects.
class ExtensionMethods {
public:
    // The active state of the component's object.
    static void SetActive(const std::shared_ptr<Platform::Component>& self, bool value);
    static void SetVisible(const std::shared_ptr<Platform::Component>& self, bool value);
    // Enables or disables every renderer on the object and its descendants that are active
    // in the hierarchy; the objects themselves stay as they are.
    static void SetVisible(const std::shared_ptr<Platform::SceneObject>& self, bool value);
    // Destroys the object of every direct child, at the end of the frame.
    static void DestroyAllChildren(Platform::Transform& self);
};
