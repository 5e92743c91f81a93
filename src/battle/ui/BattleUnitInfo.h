#pragma once

#include <memory>
#include <string>

#include "actors/UnitInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Common {
class Actor;
}

namespace Quillmere::Voranth2::Scenes::Battle {

// The plate over one battle unit on the HUD: the skill name it shows for a while and the
// stance charge gauge, which fills as the charge runs out. It stands over the unit's middle
// at the height of its feet.
class BattleUnitInfo : public Common::UnitInfo {
public:
    static constexpr float SkillNameSec = 1.0f;

    // The plate with its parts under `parent` (the HUD's plate layer), both parts hidden.
    static std::shared_ptr<BattleUnitInfo> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::shared_ptr<Platform::SceneObject> skillNameGO;
    std::shared_ptr<Platform::Text> skillName;
    std::shared_ptr<Platform::SceneObject> chargeGaugeGO;
    std::shared_ptr<Platform::Image> chargeGauge;
    float showSkillTimer = 0.0f;
    float chargeSecMax = 0.0f;
    float chargeSecNow = 0.0f;

    void ShowSkillName(const std::string& text);
    void HideSkillName();
    void ShowChargeGauge(int chargeSec);
    void HideChargeGauge();
    bool skillNameShown() const;
    bool chargeGaugeShown() const;
    // One frame of the timers: `canTimeUpdate` lets battle time run; `inBattleLoop` keeps a
    // paused plate as it is.
    void Tick(float deltaTime, bool canTimeUpdate, bool inBattleLoop);

    // x and z of the unit's middle, y of its feet.
    glm::vec3 targetPosition() const override;
    void Initialize(const std::shared_ptr<Common::Actor>& target, const std::shared_ptr<Platform::Camera>& camera,
                    const std::string& name) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::SceneObject> _hip, _feet;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
