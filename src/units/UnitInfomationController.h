#pragma once

#include <memory>

#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Party {

// The twelve slot overlays of the party editor. Each overlay ("Front", "Middle1", "Middle2",
// "Back" under its party's root) holds "CostRoot"/"Num", "LevelRoot"/"Num" with the filled
// image "LevelRoot"/"Gauge", "Name" and the highlight "SelectingFrame". Every operation works
// on the overlay addressed last and does nothing without one.
class UnitInfomationController : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> _Party1, _Party2, _Party3;
    std::shared_ptr<Platform::SceneObject> TargetInfomationObject;

    static const char* OverlayName(int position);

    void SetTargetObject(int party, int position);
    void EnableInfomation();
    void DisableInfomation();
    void EnableSelectFrame();
    void DisableSelectFrame();
    void EnableCost();
    void DisableCost();
    void EnableLevel();
    void DisableLevel();

    bool CostFlag() const { return _costFlag; }
    // True shows the cost group and hides the level group on the target, false the reverse.
    void CostFlag(bool flag);
    const std::shared_ptr<VO::UnitVO>& CurrentUnitVO() const { return _currentUnitVO; }
    void CurrentUnitVO(std::shared_ptr<VO::UnitVO> unit) { _currentUnitVO = std::move(unit); }

    // The unit master's own cost, not the party cost.
    void SetCost();
    void SetLevel();
    void SetName();

private:
    void Show(const char* path, bool on);

    bool _costFlag = false;
    std::shared_ptr<VO::UnitVO> _currentUnitVO;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
