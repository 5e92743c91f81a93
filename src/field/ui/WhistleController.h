#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The HUD's auto-battle ("whistle") button: its on or off look follows auto battle.
class WhistleController : public Platform::Cloneable<WhistleController> {
public:
    std::shared_ptr<Platform::SceneObject> onObject;
    std::shared_ptr<Platform::SceneObject> offObject;

    WhistleController() = default;
    WhistleController(const WhistleController& other)
        : Platform::Cloneable<WhistleController>(other), onObject(other.onObject), offObject(other.offObject) {}

    // The look of the current mode, which it remembers.
    void SetAutoBattleButotnDisplay();
    // Switches auto battle; the cancel sound when it was on, the decide sound otherwise.
    void onClickWhistle();
    bool autoMode() const { return _autoMode; }

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(onObject);
        map.Remap(offObject);
    }

private:
    bool _autoMode = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
