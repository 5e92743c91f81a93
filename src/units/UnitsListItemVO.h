#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/units/UnitVO.h"
#include "platform/ui/Graphic.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// One row of the unit table: the unit, its face's tap and tint, the selection and an
// overlay text.
struct UnitsListItemVO {
    std::shared_ptr<VO::UnitVO> unitVO;
    std::function<void(std::shared_ptr<VO::UnitVO>)> onClick;
    bool isSelected = false;
    // Run with the cell's object when a selected row is shown.
    std::function<void(std::shared_ptr<Platform::SceneObject>)> onSelected;
    Platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string overlayText;
    Platform::Color overlayTextColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
