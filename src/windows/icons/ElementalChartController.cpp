/*
 * Writes a unit's six resistance totals as numbers and sets them as volumes on a radar chart.
 */
#include "windows/icons/ElementalChartController.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void ElementalChartController::SetElemental(const VO::UnitVO& u) {
    const std::pair<std::shared_ptr<Platform::Text>*, int> rows[] = {
        {&_registBlowText, u.total_resistance_blow()},   {&_registDarkText, u.total_resistance_dark()},
        {&_registFireText, u.total_resistance_fire()},   {&_registWindText, u.total_resistance_wind()},
        {&_registWaterText, u.total_resistance_water()}, {&_registHolyText, u.total_resistance_holy()},
    };
    // The row index is also the chart's index, so reordering the rows moves values to other axes.
    // A total of 125 is written as "12", since the integer division drops the rest, and charted as
    // 0.125.
    for (int i = 0; i < 6; ++i) {
        const auto& [text, total] = rows[i];
        if (Platform::IsAlive(*text)) (*text)->text = std::to_string(total / 10);
        if (Platform::IsAlive(_raderChartCtrl)) _raderChartCtrl->SetVolume(i, static_cast<float>(total) / 1000.0f);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
