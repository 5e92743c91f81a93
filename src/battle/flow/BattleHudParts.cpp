/*
 * Keeps the state of one unit's plate as plain values that a view can read: a skill name on a
 * timer and a charge gauge. Both are advanced by Update.
 */
#include "battle/flow/BattleHudParts.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void BattleUnitInfo::ShowSkillName(const std::string& text) {
    skillName = text;
    skillNameShown = true;
    showSkillTimer = SkillNameSec;
}

void BattleUnitInfo::HideSkillName() {
    skillNameShown = false;
    showSkillTimer = 0.0f;
}

void BattleUnitInfo::ShowChargeGauge(int chargeSec) {
    chargeSecMax = chargeSecNow = static_cast<float>(chargeSec);
    chargeFill = 0.0f;
    chargeGaugeShown = true;
}

void BattleUnitInfo::HideChargeGauge() {
    chargeGaugeShown = false;
    HideSkillName();
}

void BattleUnitInfo::Update(float deltaTime, bool canTimeUpdate, bool inBattleLoop) {
    if (canTimeUpdate) {
        // While the gauge is shown the name timer stands still, so a stance's name stays up for
        // the whole charge and goes with HideChargeGauge.
        if (!chargeGaugeShown && showSkillTimer > 0.0f) {
            showSkillTimer -= deltaTime;
            if (showSkillTimer < 0.0f) HideSkillName();
        }
        // After ShowChargeGauge(4) one second leaves chargeSecNow at 3, so the fill is 1 - 3/4 =
        // 0.25.
        if (chargeSecNow > 0.0f) {
            chargeSecNow -= deltaTime;
            // A charge of no length is full at once rather than dividing by zero.
            chargeFill = chargeSecMax > 0.0f ? 1.0f - chargeSecNow / chargeSecMax : 1.0f;
        }
    } else if (!inBattleLoop) {
        HideSkillName();
        chargeGaugeShown = false;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
