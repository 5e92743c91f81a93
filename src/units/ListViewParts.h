#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu::ListViewParts {

// A sized rectangle under `under`: what the unit menu's list views are built of.
inline std::shared_ptr<Platform::SceneObject> Box(const std::string& n,
                                                  const std::shared_ptr<Platform::SceneObject>& under, glm::vec2 size) {
    auto o = Platform::SceneObject::Create(n, under);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = size;
    return o;
}

// Anchors and pivots the rectangle at its parent's top left, where a list lays out from.
inline void PinTopLeft(const std::shared_ptr<Platform::SceneObject>& o) {
    auto rect = o->GetComponent<Platform::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu::ListViewParts
