#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// Routines that a caller starts on one of its own components.
class EndAnimationController {
public:
    // Activates `obj`, plays `animState` and calls back once that animation has ended (or
    // the animator has moved on to another state).
    static Platform::Routine EndAnimatorAction(std::shared_ptr<Platform::SceneObject> obj, std::string animState = {},
                                               std::function<void()> endActioncallback = nullptr);
    // The same, waiting for the length of the clip named `animState` (the last of that
    // name; no wait when none) whatever the animator does meanwhile.
    static Platform::Routine EndAnimatorActionForMultipleStates(std::shared_ptr<Platform::SceneObject> obj,
                                                                std::string animState = {},
                                                                std::function<void()> endActioncallback = nullptr);
};

class PlayAnimatorController {
public:
    // Plays the pop-up through `stateNum` states and its "Exit", destroys it, then calls back.
    static Platform::Routine PlayAnimatorState(std::shared_ptr<Platform::SceneObject> obj, int stateNum = 1,
                                               std::function<void()> endActioncallback = nullptr);
};

class WaitSecondsController {
public:
    // Waits `waitTime` seconds of game time, then calls back.
    static Platform::Routine WaitSecondsAction(float waitTime, std::function<void()> endActioncallback = nullptr);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
