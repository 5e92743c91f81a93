#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class SkillIconController;
class UnitParamatorController;
class UpDownParamator;
}  // namespace Quillmere::Voranth2::Scenes::Shared

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class UnitMenuModelLoader;
class UnitSimpleInfoController;

// The possession screen of the unit menu: the chosen source's model, header, limit break and
// what it adds to the unit, and one button that possesses ("憑依") or releases ("解除").
class PossessionController : public Platform::Component {
public:
    static constexpr const char* POSSESION = "憑依";
    static constexpr const char* UNPOSSESION = "解除";
    static constexpr const char* kPossessesAnother = "このルミヴェインは別のルミヴェインに憑依中です。";
    static constexpr const char* kPossessesThis = "既にこのルミヴェインに憑依されています。";
    static constexpr const char* kIsPossessed = "このルミヴェインは別のルミヴェインに憑依中されています。";
    static constexpr const char* kInParty = "このルミヴェインはパーティ編成中です。";

    std::shared_ptr<Platform::Button> _executeButton;
    std::shared_ptr<Platform::Text> _executeText;
    std::shared_ptr<Shared::UnitParamatorController> _unitParamatorController;
    std::shared_ptr<Shared::UpDownParamator> _upDownParamator;
    std::shared_ptr<UnitMenuModelLoader> _UnitMenuModeLoader;
    std::shared_ptr<Platform::SceneObject> _skillIcon;
    // With a SkillIconController and a label "Name".
    std::shared_ptr<Platform::SceneObject> _lbIcon;
    std::shared_ptr<UnitSimpleInfoController> _unitSimpleInfoContoller;

    void Initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void()> callback);
    // Null chooses the release.
    void OnClickUnitList(std::shared_ptr<VO::UnitVO> vo);
    void OnClickPossesion();
    void SetButon();
    void DestroyPossesionModel();

    const std::shared_ptr<VO::UnitVO>& fromUnitVO() const { return _fromUnitVO; }
    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }

    // The panel under `parent` with its source model on a stage under `modelParent`:
    // "PossessionExecuteButton" with its label, the limit-break icon "PossessionLimitBreak".
    static std::shared_ptr<PossessionController> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                       const std::shared_ptr<Platform::SceneObject>& modelParent);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    // The text of the first window rule the source breaks; empty when none.
    const char* Refusal() const;

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::shared_ptr<VO::UnitVO> _fromUnitVO;
    std::function<void()> _callback;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
