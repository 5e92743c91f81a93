#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/http/AppLoader.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes {

// Turns a new device account into a player: the game-start story with its name entry
// (which creates the player), the prologue story, then the wait until the server has the
// player, the new player's sign-in and on to the tutorial field.
class PrologueSceneController : public SceneController {
public:
    enum class State { PlayerCreation = 0, ShowPrologueMovie = 1, WaitPlayerCreation = 2, Complete = 3 };
    static constexpr int kChecks = 10;
    static constexpr double kCheckSeconds = 6.0;

    static State& initState();
    static void LoadScene();

    std::string sceneName() const override { return "Prologue"; }

    void PlayerCreate(const std::string& name, std::function<void()> callback);
    void ChangeCurrentStateNextFrame(State state);
    State state() const { return fsm ? fsm->State() : initState(); }
    int checksMade() const { return _checks; }

protected:
    void Awake() override;

private:
    void StartMachine();
    void PlayerCreation_Enter();
    void ShowPrologueMovie_Enter() { _loadPrologueMovie = false; }
    void ShowPrologueMovie_Update();
    void WaitPlayerCreation_Enter();
    Platform::Routine WaitPlayerCreate();
    void OnPlayerCreated();
    static void OnSignedIn();
    // A load the screen cannot go on without failed: the title once the sender's window is answered.
    static AppLoader::ErrorCallback LeaveOnFailure(std::weak_ptr<PrologueSceneController> weak);
    Platform::Routine LeaveForTitle();
    static void OpenCreationFailed();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    bool _loadPrologueMovie = false;
    int _checks = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
