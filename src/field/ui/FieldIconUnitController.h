#pragma once

#include <memory>

#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventTrigger.h"

namespace Quillmere::Voranth2::Scenes::Field {

// One unit icon of the field's party panel: held long enough, it opens the unit screen on
// its unit; a short tap does nothing.
class FieldIconUnitController : public Platform::Cloneable<FieldIconUnitController> {
public:
    FieldIconUnitController() = default;
    FieldIconUnitController(const FieldIconUnitController& o)
        : Platform::Cloneable<FieldIconUnitController>(o), unitButton(o.unitButton), _longPressTime(o._longPressTime) {}

    // The pointer events of the icon; made on the icon's object when not set.
    std::shared_ptr<Platform::EventTrigger> unitButton;

    const std::shared_ptr<VO::UnitVO>& Unitvo() const { return _Unitvo; }
    void Unitvo(std::shared_ptr<VO::UnitVO> unit) { _Unitvo = std::move(unit); }

    void PressDown();
    void PressUp();
    bool isPressing() const { return _isPressing; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(unitButton); }

private:
    std::shared_ptr<VO::UnitVO> _Unitvo;
    float _longPressTime = 0.5f;
    float _waitTime = 0.5f;
    bool _isPressing = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
