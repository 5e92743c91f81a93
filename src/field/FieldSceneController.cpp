/*
 * Moves a field scene through its states. Awake ties enter handlers to the states and then enters
 * the start state; handlers such as SetupUI_Enter pass control on by changing the state again.
 * BeforeReadyStory goes to auto battle when the player's flag is set, and otherwise through
 * LoginMenu to Ready.
 */
#include "field/FieldSceneController.h"

#include "core/util/UtilsDelay.h"
#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::Scenes {

// The static outlives any scene: a value written here is what a later Awake starts from, and
// nothing here sets it back.
FieldSceneController::State& FieldSceneController::initState() {
    static State state = State::QuestStart;
    return state;
}

void FieldSceneController::Awake() {
    SceneController::Awake();
    if (maskImage) maskImage->SetActive(true);
    auto self = std::static_pointer_cast<FieldSceneController>(shared_from_this());
    std::weak_ptr<FieldSceneController> weak = self;
    fsm = std::make_unique<Platform::StateMachine<State>>(self);
    auto on = [&](State state, void (FieldSceneController::*handler)()) {
        // The weak pointer keeps the machine, which the scene owns, from owning the scene in turn.
        // Calling through the member pointer still reaches a subclass's override.
        fsm->OnEnter(state, [weak, handler] {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*handler)();
        });
    };
    on(State::HomeStart, &FieldSceneController::HomeStart_Enter);
    on(State::SetupUI, &FieldSceneController::SetupUI_Enter);
    on(State::BeforeReadyTutorialStory, &FieldSceneController::BeforeReadyTutorialStory_Enter);
    on(State::BeforeReadyStory, &FieldSceneController::BeforeReadyStory_Enter);
    on(State::LoginMenu, &FieldSceneController::LoginMenu_Enter);
    on(State::Ready, &FieldSceneController::Ready_Enter);
    // Must follow the registrations, or the start state's handler would be missed.
    fsm->ChangeState(initState());
}

void FieldSceneController::Update() {
    SceneController::Update();
    CheckNetwork();
}

void FieldSceneController::ChangeState(State state) {
    if (fsm) fsm->ChangeState(state);
}

void FieldSceneController::ChangeCurrentStateNextFrame(State state) {
    std::weak_ptr<FieldSceneController> weak = std::static_pointer_cast<FieldSceneController>(shared_from_this());
    Core::Util::Utils::NextFrameCall([weak, state] {
        if (auto s = weak.lock(); s && !s->destroyed()) s->ChangeState(state);
    });
}

void FieldSceneController::HideMaskImage() {
    if (maskImage) maskImage->SetActive(false);
}

void FieldSceneController::SetupUI_Enter() { ChangeState(State::BeforeEnterFieldStory); }

void FieldSceneController::BeforeReadyStory_Enter() {
    const auto& me = VO::PlayerState::MyPlayer();
    ChangeState(me && me->auto_battle_flg ? State::AutoBattleStart : State::LoginMenu);
}

}  // namespace Quillmere::Voranth2::Scenes
