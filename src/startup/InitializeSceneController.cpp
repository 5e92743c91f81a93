#include "startup/InitializeSceneController.h"

#include "core/util/UtilsDelay.h"
#include "platform/log/Log.h"
#include "home/CanvasManager.h"
#include "startup/TitleSceneController.h"

namespace Quillmere::Voranth2::Scenes {

void InitializeSceneController::Awake() {
    // The platform's own logging is off from the first scene on; the sinks added to the log
    // (the debug panel, the executable's trace) still see it.
    Platform::Log::SetStderrEnabled(false);
    SceneController::Awake();
    if (auto canvas = CanvasManager::Instance()) canvas->QuitOverlay();
    auto self = std::static_pointer_cast<InitializeSceneController>(shared_from_this());
    fsm = std::make_unique<Platform::StateMachine<State>>(self);
    std::weak_ptr<InitializeSceneController> weak = self;
    fsm->OnEnter(State::Init, [weak] {
        if (auto s = weak.lock()) s->Init_Enter();
    });
    fsm->OnEnter(State::LoadTitle, [weak] {
        if (auto s = weak.lock()) s->LoadTitle_Enter();
    });
    fsm->ChangeState(State::Init);
}

void InitializeSceneController::Init_Enter() {
    std::weak_ptr<InitializeSceneController> weak =
        std::static_pointer_cast<InitializeSceneController>(shared_from_this());
    Core::Util::Utils::NextFrameCall([weak] {
        if (auto s = weak.lock(); s && !s->destroyed() && s->fsm) s->fsm->ChangeState(State::LoadTitle);
    });
}

void InitializeSceneController::LoadTitle_Enter() { TitleSceneController::Load(); }

}  // namespace Quillmere::Voranth2::Scenes
