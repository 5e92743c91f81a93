#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/ClickFunctionable.h"

namespace Quillmere::Voranth2 {

// GameProxy.Masters: downloads the server's master data into MasterVO::Instance() and
// then calls back; on failure the sender's own error handling runs and there is no call.
class GameProxyMasters {
public:
    virtual ~GameProxyMasters() = default;
    virtual void Masters(std::function<void()> callback) = 0;
};

// The shared windows that the data model's rules open.
class SharedWindows {
public:
    virtual ~SharedWindows() = default;
    // A yes/no window opened over a modal blocker; either action may be empty. The window
    // closes after a press, then runs the action of the button pressed.
    virtual void OpenYesNoWithModal(const std::string& title, const std::string& message,
                                    std::function<void()> onYesClick, std::function<void()> onNoClick,
                                    const std::string& yesButtonLabel, const std::string& noButtonLabel,
                                    bool animation, bool showBlackBackground) = 0;
    // An annotation with the reward sound, playing the animation state and removing itself
    // when it ends.
    virtual void OpenAnnotationWithAnimation(const std::string& text, const std::string& animState) = 0;
};

// The mode of the server-communication layer's tutorial battle server.
class TutorialBattleServerMode {
public:
    virtual ~TutorialBattleServerMode() = default;
    // Off: battles run against the game server.
    virtual bool IsOff() const = 0;
    // Load: a recorded tutorial battle is replayed.
    virtual bool IsLoad() const = 0;
};

// What the data model calls on the layers above it. They install the implementations
// at start-up; tests install fakes and Reset() between tests.
struct ModelEnvironment {
    std::shared_ptr<GameProxyMasters> gameProxyMasters;
    std::shared_ptr<SharedWindows> windows;
    // The actions of click function 0 (the in-game web view) and 1 (the device's browser).
    std::shared_ptr<Common::ClickFunctionable> openWebview;
    std::shared_ptr<Common::ClickFunctionable> openBrowser;
    // Without one, battles run against the game server.
    std::shared_ptr<TutorialBattleServerMode> tutorialBattleServer;

    static bool TutorialBattleServerIsOff();
    static bool TutorialBattleServerIsLoad();

    static ModelEnvironment& Instance();
    static void Reset();
};

}  // namespace Quillmere::Voranth2
