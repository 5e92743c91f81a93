#pragma once

#include <memory>
#include <string>

#include "battle/ui/SkillButtonBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One active skill in the skill panel: its MP cost, recast time and recast progress. The
// server uses skills by itself; this button only shows them.
class SkillButton : public SkillButtonBase {
public:
    static constexpr const char* RecastFormat = "{0}sec";

    std::shared_ptr<Platform::Text> skillName, useMp, recastTime;
    std::shared_ptr<Shared::SkillIconController> skillIcon;
    std::shared_ptr<Platform::Button> infoButton;

    static std::shared_ptr<SkillButton> Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit,
                    const std::shared_ptr<VO::BattleActiveAbilityVO>& ability);
    void OnClickInfoButton();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::HookHandle _info;
    bool _bound = false;
};

// A skill icon built for the battle screens: the normal and limit-break pictures and the
// recast fill, none of which takes taps.
std::shared_ptr<Shared::SkillIconController> BuildSkillIcon(const std::shared_ptr<Platform::SceneObject>& parent,
                                                            glm::vec2 position);

}  // namespace Quillmere::Voranth2::Scenes::Battle
