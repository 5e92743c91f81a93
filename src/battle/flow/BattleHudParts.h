#pragma once

#include <string>

namespace Quillmere::Voranth2::Scenes::Battle {

// The plate over one battle unit: the skill name it shows for a while and the stance
// charge gauge, which fills as the charge runs out.
class BattleUnitInfo {
public:
    static constexpr float SkillNameSec = 1.0f;

    std::string unitName;
    bool active = false;
    bool skillNameShown = false;
    std::string skillName;
    float showSkillTimer = 0.0f;
    bool chargeGaugeShown = false;
    float chargeFill = 0.0f;
    float chargeSecMax = 0.0f;
    float chargeSecNow = 0.0f;

    void ShowSkillName(const std::string& text);
    void HideSkillName();
    void ShowChargeGauge(int chargeSec);
    void HideChargeGauge();
    // One frame: `canTimeUpdate` lets battle time run; `inBattleLoop` keeps a paused plate as it is.
    void Update(float deltaTime, bool canTimeUpdate, bool inBattleLoop);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
