/*
 * Writes one unit's figures into texts and two bars in a single pass. Nothing of the unit is kept,
 * so a change to it shows after the next SetStatus.
 */
#include "windows/icons/StatusRootController.h"

#include <algorithm>
#include <cmath>

namespace Quillmere::Voranth2::Scenes::Shared {

float StatusRootController::Fill(int part, int whole) {
    // Checked before dividing, as 0 / 0 would give NaN and 50 / 0 infinity.
    if (whole == 0) return 1.0f;
    // Converted to float first: 30 / 120 must give 0.25, where int division gives 0. A part of 150
    // out of 120 is clamped to 1.
    const float f = static_cast<float>(part) / static_cast<float>(whole);
    return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

void StatusRootController::SetStatus(const VO::UnitVO& u) {
    const int next = u.next_exp();
    const int nextGrade = u.next_grade_exp();
    if (Platform::IsAlive(_LvText)) _LvText->text = std::to_string(u.level);
    if (Platform::IsAlive(_ExpText)) _ExpText->text = std::to_string(u.exp) + "/" + std::to_string(next);
    if (Platform::IsAlive(_ExpBar)) _ExpBar->setFillAmount(Fill(u.exp, next));
    if (Platform::IsAlive(_CostText)) _CostText->text = std::to_string(u.currentCost());
    if (Platform::IsAlive(_TotalBattlePointText)) _TotalBattlePointText->text = std::to_string(u.power());
    if (Platform::IsAlive(_GradeText)) _GradeText->text = std::to_string(u.grade);
    if (Platform::IsAlive(_GradeBar)) _GradeBar->setFillAmount(Fill(u.grade_exp, nextGrade));
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
