#pragma once

#include <memory>
#include <string>

#include "battle/ui/SkillButtonBase.h"
#include "model/battle/BattlePartyVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::Battle {

class MainPlayerUnitGauge;

// One limit break of a main-party unit: shown on its gauge only while it can be cast, and
// the one ability the player sends ("ability_enemy") when tapped.
class LimitBreakButton : public SkillButtonBase {
public:
    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Shared::SkillIconController> skillIcon;
    std::shared_ptr<Platform::Text> skillName;
    std::shared_ptr<Platform::Text> description;
    std::shared_ptr<Platform::Button> infoButton;
    std::shared_ptr<Platform::RawImage> comboMark;
    std::shared_ptr<VO::BattlePartyVO> myPartyVO;
    bool initialized = false;
    bool canInvoke = false;

    static std::shared_ptr<LimitBreakButton> Build(const std::string& name,
                                                   const std::shared_ptr<Platform::SceneObject>& parent);

    // `gauge` is null for the skill panel's copy.
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unitVO,
                    const std::shared_ptr<VO::BattleActiveAbilityVO>& abilityVO,
                    const std::shared_ptr<MainPlayerUnitGauge>& gauge);
    bool CanInvoke();
    bool CanCombo();
    void InvokeLimitBreak();
    void OnClickInfoButton();
    std::shared_ptr<MainPlayerUnitGauge> parentGauge() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The party has the points the ability costs.
    bool HasPoints() const;
    void Bind();
    bool _bound = false;
    std::weak_ptr<MainPlayerUnitGauge> _parentGauge;
    Platform::HookHandle _click, _info;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
