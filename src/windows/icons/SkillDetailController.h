/*
 * Declares a window with two SetIcon overloads, where the type of the ability decides which icon
 * object is shown. Both end in the same state: texts written, close action stored, background
 * bound to CloseWindow.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/icons/PassiveIconController.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The skill detail window: name, description and the skill's icon; a tap on its
// background closes it.
class SkillDetailController : public Platform::Cloneable<SkillDetailController> {
public:
    std::shared_ptr<Platform::Button> _backGround;
    std::shared_ptr<Platform::SceneObject> _passiveSkillIcon;
    std::shared_ptr<Platform::SceneObject> _activeSkillIcon;
    std::shared_ptr<Platform::Text> _skillName;
    std::shared_ptr<Platform::Text> _description;
    // Run by CloseWindow before the window is hidden; may be empty. SetIcon replaces it, and the
    // copy constructor leaves it out, so a clone has no close action until its own SetIcon.
    std::function<void()> action;

    SkillDetailController() = default;
    SkillDetailController(const SkillDetailController& o)
        : Platform::Cloneable<SkillDetailController>(o), _backGround(o._backGround),
          _passiveSkillIcon(o._passiveSkillIcon), _activeSkillIcon(o._activeSkillIcon), _skillName(o._skillName),
          _description(o._description) {}

    void SetIcon(const std::shared_ptr<VO::PassiveAbilityMasterVO>& ability, std::function<void()> onClose);
    void SetIcon(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability, std::function<void()> onClose);
    void CloseWindow();

protected:
    // The copy constructor takes over the source's pointers, so they are passed through the map
    // here. A new part field needs a line in both places.
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_backGround);
        map.Remap(_passiveSkillIcon);
        map.Remap(_activeSkillIcon);
        map.Remap(_skillName);
        map.Remap(_description);
    }

private:
    void BindBackground();
    void SetTexts(const std::string& name, const std::string& description);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
