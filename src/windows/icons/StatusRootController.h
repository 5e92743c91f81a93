#pragma once

#include <memory>

#include "model/units/UnitVO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The level, experience, cost, power and grade block of the unit menu.
class StatusRootController : public Platform::Cloneable<StatusRootController> {
public:
    std::shared_ptr<Platform::Text> _LvText, _ExpText, _CostText, _TotalBattlePointText, _GradeText;
    std::shared_ptr<Platform::Image> _ExpBar, _GradeBar;

    StatusRootController() = default;
    StatusRootController(const StatusRootController& other)
        : Platform::Cloneable<StatusRootController>(other), _LvText(other._LvText), _ExpText(other._ExpText),
          _CostText(other._CostText), _TotalBattlePointText(other._TotalBattlePointText),
          _GradeText(other._GradeText), _ExpBar(other._ExpBar), _GradeBar(other._GradeBar) {}

    void SetStatus(const VO::UnitVO& unitVO);

    // part / whole within [0, 1]; a whole of 0 (no next step) is a full bar.
    static float Fill(int part, int whole);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_LvText);
        map.Remap(_ExpText);
        map.Remap(_CostText);
        map.Remap(_TotalBattlePointText);
        map.Remap(_GradeText);
        map.Remap(_ExpBar);
        map.Remap(_GradeBar);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
