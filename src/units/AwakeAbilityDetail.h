/*
 * Declares a reusable window whose content SetWindow replaces and which is hidden, not destroyed,
 * on closing. State runs from SetWindow to the click handlers: the unit, callback and ability code
 * kept there are what OnClickExe sends. SetWindow does not switch the window on; whoever opens it
 * does that.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
// Forward declarations are enough, since the window only stores shared pointers to these and
// passes them on to ShowPicture.
class PassiveIconController;
class SkillIconController;
}  // namespace Quillmere::Voranth2::Scenes::Shared

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The detail window of an awake ability: its picture, name, description, grade and price,
// and on the not-learned tab the button that learns it.
class AwakeAbilityDetail : public Platform::Component {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;

    std::shared_ptr<Platform::Button> _exeBtn;
    std::shared_ptr<Platform::Text> _btnText, _name, _description, _starPoint, _leranPoint;
    std::shared_ptr<Platform::RawImage> icon;
    std::shared_ptr<Platform::SceneObject> iconRoot;
    TexturePtr posssionIcon, depend, expand;
    std::shared_ptr<Shared::PassiveIconController> PassiveIcon;
    std::shared_ptr<Shared::SkillIconController> ActiveIcon;
    std::shared_ptr<Platform::Button> _bg;

    void SetWindow(const std::shared_ptr<VO::AwakeAbilityMasterVO>& row, std::shared_ptr<VO::UnitVO> unit,
                   std::function<void()> callback, bool masterFlg);
    void OnClickExe();
    void DisableWindow();
    int awake_ability_code() const { return _awake_ability_code; }

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    std::function<void()> _callback;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _awake_ability_code = 0;
    bool _masterFlg = false;
    // Picks the closing sound. It is set by the learn button, not by the background: after
    // SetWindow it is false and a closing tap plays the cancel sound, after OnClickExe it is true
    // and the decide sound plays.
    bool clickBgFlg = false;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
