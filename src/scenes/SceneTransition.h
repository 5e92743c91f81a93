#pragma once

#include <memory>

#include "platform/tween/Tweens.h"

namespace Quillmere::Voranth2::Scenes {

class SceneController;

// How a controller enters and quits: a tween flow played forwards to enter and backwards
// to quit, whose completion runs the controller's callback points.
class SceneTransition {
public:
    explicit SceneTransition(SceneController& controller);
    virtual ~SceneTransition();
    SceneTransition(const SceneTransition&) = delete;
    SceneTransition& operator=(const SceneTransition&) = delete;

    virtual float duration() const { return 0.2f; }
    virtual void Enter(bool invokeCallbacks) = 0;
    virtual void Quit(bool invokeCallbacks) = 0;
    virtual void SetOnCompleteHandler();
    virtual void OnComplete(const Platform::Tween& tween);
    virtual void DisposeOnCompleteHandler();
    // Destroys the flow and drops it.
    void Dispose();

    const std::shared_ptr<Platform::TweenFlow>& flow() const { return _flow; }

protected:
    std::weak_ptr<SceneController> _controller;
    std::shared_ptr<Platform::TweenFlow> _flow;
};

// The fade of the controller's root canvas group, 0 to 1 in 0.2 s.
class DefaultSceneTransition : public SceneTransition {
public:
    explicit DefaultSceneTransition(SceneController& controller);
    void Enter(bool invokeCallbacks) override;
    void Quit(bool invokeCallbacks) override;
};

// Enter and quit through the black-out layer.
class BlackOutInTransition : public SceneTransition {
public:
    explicit BlackOutInTransition(SceneController& controller);
    void Enter(bool invokeCallbacks) override;
    void Quit(bool invokeCallbacks) override;
};

}  // namespace Quillmere::Voranth2::Scenes
