#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The HUD's auto-battle ("whistle") button: its on or off look follows the field's
// automatic roaming, checked every frame.
class WhistleController : public Platform::Cloneable<WhistleController> {
public:
    std::shared_ptr<Platform::SceneObject> _on;
    std::shared_ptr<Platform::SceneObject> _off;

    // The state the button last showed, shared by every whistle.
    static bool& AutoMode();
    static void ResetStatics() { AutoMode() = false; }

    WhistleController() = default;
    WhistleController(const WhistleController& other)
        : Platform::Cloneable<WhistleController>(other), _on(other._on), _off(other._off) {}

    // Shows the look of the field's flag and remembers it; nothing without both looks.
    void SetAutoBattleButotnDisplay();
    // Asks the HUD to switch; the cancel sound when it showed on, the decide sound otherwise.
    void onClickWhistle();

protected:
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_on);
        map.Remap(_off);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Field
