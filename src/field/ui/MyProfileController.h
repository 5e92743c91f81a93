#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

class CharacterSelectController;
class InputController;

// The own profile: rank, name, player id, rank experience and the favourite's face, with
// the way to the favourite choice. It holds the field input while it is open.
class MyProfileController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _backGround;
    std::shared_ptr<Platform::RawImage> PlayerIcon;
    std::shared_ptr<Platform::Text> PlayerRank;
    std::shared_ptr<Platform::Text> PlayerName;
    std::shared_ptr<Platform::Text> PlayerExpText;
    std::shared_ptr<Platform::Text> PlayerIdText;
    std::shared_ptr<Platform::Image> PlayerExpBar;
    std::shared_ptr<Platform::Button> UnitChoiceButton;
    std::shared_ptr<Platform::SceneObject> UnitChoiceTop;
    std::shared_ptr<CharacterSelectController> _CharacterSelectController;

    // Opens the profile; `callback` runs after a new favourite was saved.
    void SetStatus(std::function<void()> callback);
    void SetIcon();
    void EventClick();
    void OpenUnitChoice();

protected:
    void Start() override;
    void OnDisable() override { _choiceClick = {}; }
    void OnDestroy() override;

private:
    void ReleaseInput();

    std::function<void()> _callback;
    Platform::HookHandle _backClick;
    Platform::HookHandle _choiceClick;
    // The field input this panel holds a lock of; a later field's input is not this one.
    std::weak_ptr<InputController> _lockedInput;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
