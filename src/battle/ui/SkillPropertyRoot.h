#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/ui/LimitBreakButton.h"
#include "battle/ui/MainPlayerUnitGauge.h"
#include "battle/ui/SkillButton.h"
#include "battle/ui/SkillPropertyWindow.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The read-only sheet of one main-party unit: a live copy of its gauge, all its limit
// breaks (each tappable while the party has the points) and its active skills.
class SkillPropertyRoot : public Platform::Component {
public:
    static constexpr const char* OpenAnimation = "SkillProperty_open";
    static constexpr const char* CloseAnimation = "SkillProperty_close";

    std::shared_ptr<MainPlayerUnitGauge> playerGauge;
    std::shared_ptr<Platform::SceneObject> limitBreakRoot;
    std::vector<std::shared_ptr<LimitBreakButton>> limitBreakButtons;
    std::vector<std::shared_ptr<SkillButton>> skillButtons;
    std::shared_ptr<SkillPropertyWindow> skillPropertyWindow;
    bool IsVisible = false;
    std::string animation;
    // How often the open animation played.
    int opens = 0;
    std::shared_ptr<Platform::CanvasGroup> canvasGroup;

    static std::shared_ptr<SkillPropertyRoot> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                    int limitBreaks = 2, int skills = 4);
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    void InitializeLimitBreak(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    void InitSkillButtons(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    void SetVisible(bool visible);
    void ShowSkillPropertyWindow(const std::shared_ptr<SkillButtonBase>& button);

private:
    void ApplyOpen();
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
