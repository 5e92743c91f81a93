#pragma once

#include <memory>

#include "field/ui/ProductionController.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Production {

// The production hub with every crafting window, made in code as the headless build lays
// out its screens: an inactive object under `parent` to be copied when a pot is worked.
std::shared_ptr<ProductionController> BuildProductionHub(const std::shared_ptr<Platform::SceneObject>& parent);

}  // namespace Quillmere::Voranth2::Scenes::Production
