#pragma once

#include <memory>

#include "platform/fsm/StateMachine.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes {

// The boot scene: hands over to the title on its second frame.
class InitializeSceneController : public SceneController {
public:
    enum class State { Init = 0, LoadTitle = 1 };

    std::string sceneName() const override { return "Initialize"; }

protected:
    void Awake() override;

private:
    void Init_Enter();
    void LoadTitle_Enter();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
};

}  // namespace Quillmere::Voranth2::Scenes
