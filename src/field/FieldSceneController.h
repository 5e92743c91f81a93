#pragma once

#include <memory>
#include <string>

#include "platform/fsm/StateMachine.h"
#include "shell/scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes {

// The shared 3D field scene, for now the least its home and tutorial scenes need: the
// state machine with its start state and the steps from the interface set-up to Ready.
// Joining town and quest fields, the map, the objects, the players and the HUD come with
// the field screens.
class FieldSceneController : public SceneController {
public:
    enum class State {
        TutorialFieldStart = 0, HomeStart = 1, TownStart = 2, QuestStart = 3, JoinRaidField = 4, FieldReload = 5,
        FieldInitialize = 6, LoadAddressedAsset = 7, CreateFieldObject = 8, SetupUI = 9, BeforeEnterFieldStory = 10,
        AfterEnterFieldStory = 11, BeforeReadyTutorialStory = 12, BeforeReadyStory = 13, LoginMenu = 14,
        AutoBattleStart = 15, Ready = 16, QuestAchieve = 17, Encount = 18, Leave = 19, Error = 20, Finish = 21,
    };

    // The state the next field scene starts in.
    static State& initState();

    DisplayType displayType() const override { return DisplayType::Field; }
    std::string sceneName() const override { return "Field"; }

    void ChangeState(State state);
    void ChangeCurrentStateNextFrame(State state);
    State CurrentState() const { return fsm ? fsm->State() : initState(); }
    void HideMaskImage();

    std::shared_ptr<Platform::SceneObject> maskImage;
    bool IsReload = false;

protected:
    void Awake() override;
    void Update() override;

    virtual void CheckNetwork() {}
    virtual void HomeStart_Enter() { IsReload = false; }
    virtual void SetupUI_Enter();
    virtual void BeforeReadyTutorialStory_Enter() { ChangeState(State::AfterEnterFieldStory); }
    virtual void BeforeReadyStory_Enter();
    virtual void LoginMenu_Enter() { ChangeState(State::Ready); }
    virtual void Ready_Enter() {}

    std::unique_ptr<Platform::StateMachine<State>> fsm;
};

}  // namespace Quillmere::Voranth2::Scenes
