#pragma once

#include <memory>

#include "core/ui/RadarChartPolygonGraphic.h"
#include "model/units/UnitVO.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The six elemental resistances as numbers and on a radar chart (blow, dark, fire, wind,
// water, holy); a resistance of 1000 reaches the chart's full radius.
class ElementalChartController : public Platform::Cloneable<ElementalChartController> {
public:
    std::shared_ptr<Platform::Text> _registBlowText, _registDarkText, _registFireText, _registWindText,
        _registWaterText, _registHolyText;
    std::shared_ptr<Core::RadarChartPolygonGraphic> _raderChartCtrl;

    ElementalChartController() = default;
    ElementalChartController(const ElementalChartController& o)
        : Platform::Cloneable<ElementalChartController>(o), _registBlowText(o._registBlowText),
          _registDarkText(o._registDarkText), _registFireText(o._registFireText), _registWindText(o._registWindText),
          _registWaterText(o._registWaterText), _registHolyText(o._registHolyText), _raderChartCtrl(o._raderChartCtrl) {}

    void SetElemental(const VO::UnitVO& unitVO);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* t : {&_registBlowText, &_registDarkText, &_registFireText, &_registWindText, &_registWaterText,
                        &_registHolyText})
            map.Remap(*t);
        map.Remap(_raderChartCtrl);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
