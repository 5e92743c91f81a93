#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

class LoginBonusSceneController;

// The login menu the canvas shows when a login bonus is due: it claims every bonus due and
// shows their stamp cards one after the other.
class LoginMenuController : public Platform::Cloneable<LoginMenuController> {
public:
    static std::shared_ptr<LoginMenuController> Instance();

    std::shared_ptr<LoginBonusSceneController> loginBonusSceneController;

    LoginMenuController() = default;
    LoginMenuController(const LoginMenuController& o);

    // Each time the canvas shows the menu; nothing while the tutorial runs.
    void Initialize();
    void ShowLoginBonus();

    // The menu's template with its stamp-card screen, cell templates and item popup,
    // inactive under `parent`.
    static std::shared_ptr<Platform::SceneObject> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ClaimStep();
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
