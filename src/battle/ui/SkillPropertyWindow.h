#pragma once

#include <memory>
#include <string>

#include "battle/ui/SkillButton.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The description of one ability, opened from a skill or limit-break button's information
// button. It starts inactive; its first activation fills it from what Show left pending.
class SkillPropertyWindow : public Platform::Component {
public:
    static constexpr const char* OpenAnimation = "SkillPropertyWindow_open";
    static constexpr const char* CloseAnimation = "SkillPropertyWindow_close";

    std::shared_ptr<SkillButton> skillButton;
    std::shared_ptr<Platform::Text> description;
    std::shared_ptr<Platform::Button> closeButton;
    std::shared_ptr<VO::PlayerBattleUnitVO> playerBattleUnitVO;
    std::shared_ptr<VO::BattleActiveAbilityVO> battleActiveAbilityVO;
    std::string animation;

    static std::shared_ptr<SkillPropertyWindow> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Show(const std::shared_ptr<SkillButtonBase>& button);
    void Hide();
    void Initialize();

protected:
    void OnEnable() override;

private:
    Platform::HookHandle _close;
    bool _started = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
