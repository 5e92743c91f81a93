#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The small panel that shows what a dedication, a grade up or an enhancement gave: awake
// points and grade experience, only the rows above 0. A tap on its background closes it.
class GradeUpResultController : public Platform::Component {
public:
    static constexpr const char* GET_ABILITY_POINT = "能力ポイント獲得";
    static constexpr const char* GET_PRESENT = "奉納結果";

    std::shared_ptr<Platform::Text> _titleText, _p_pointText, _e_pointText;
    std::shared_ptr<Platform::SceneObject> _p_pointObject, _e_pointObject;
    std::shared_ptr<Platform::Button> _backGround;

    void SetGradeUpResult(int ap, int ep);
    void SetAbilityPointResult(int ap);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void HideRows();
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
