/*
 * Runs a scene controller's enter and quit callbacks around a visual effect. The fade plays one
 * tween flow forwards or backwards and reports through the flow's completion; the black-out leaves
 * the flow alone and reports from the layer's callback. Both hold the controller weakly, so an
 * effect that finishes after the controller has gone does nothing. With invokeCallbacks false the
 * effect runs without the controller's before and complete callbacks.
 */
#include "scenes/SceneTransition.h"

#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneController.h"
#include "platform/tween/WeakMember.h"

namespace Quillmere::Voranth2::Scenes {

// The controller must already be held by a shared_ptr, as shared_from_this throws otherwise; a
// transition cannot be made in the controller's own constructor.
SceneTransition::SceneTransition(SceneController& controller)
    : _controller(std::static_pointer_cast<SceneController>(controller.shared_from_this())),
      _flow(Platform::Tweens::Flow()) {
    // Quit plays this flow backwards after Enter has finished it, so finishing must not destroy
    // it.
    _flow->SetAutoKill(false);
    _flow->SetTag("SceneTransition");
    _flow->Pause();
}

SceneTransition::~SceneTransition() { Dispose(); }

void SceneTransition::Dispose() {
    // The member is emptied before Kill, so the destructor finds nothing left to do after an
    // explicit Dispose.
    if (auto flow = std::exchange(_flow, nullptr)) flow->Kill();
}

void SceneTransition::SetOnCompleteHandler() {
    if (!_flow) return;
    std::weak_ptr<SceneController> weak = _controller;
    std::weak_ptr<Platform::TweenFlow> weakFlow = _flow;
    _flow->OnComplete([this, weak, weakFlow] {
        // The controller owns this transition: while it lives, so does the transition.
        auto controller = weak.lock();
        auto flow = weakFlow.lock();
        if (!controller || !flow || controller->destroyed()) return;
        OnComplete(*flow);
    });
}

void SceneTransition::DisposeOnCompleteHandler() {
    if (_flow) _flow->OnComplete([] {});
}

void SceneTransition::OnComplete(const Platform::Tween& tween) {
    auto controller = _controller.lock();
    if (!controller) return;
    // The flow's direction tells quit from enter. On quit the event fires before the controller's
    // local step, on enter after it.
    if (tween.IsBackwards()) {
        controller->onQuitComplete.Invoke();
        controller->OnQuitCompleteLocal();
    } else {
        controller->OnEnterCompleteLocal();
        controller->onEnterComplete.Invoke();
    }
    // One completion reports once; the next Enter or Quit has to set the handler again.
    DisposeOnCompleteHandler();
}

DefaultSceneTransition::DefaultSceneTransition(SceneController& controller) : SceneTransition(controller) {
    auto group = controller.rootCanvasGroup();
    if (!group) return;
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    Platform::WeakMember alphaOf(group, &Platform::CanvasGroup::alpha);
    auto fade = Platform::Tweens::To(alphaOf, alphaOf, 1.0f, duration());
    fade->OnStart([weak] {
        if (auto g = weak.lock()) g->alpha = 0.0f;
    });
    _flow->Insert(0.0f, fade);
}

void DefaultSceneTransition::Enter(bool invokeCallbacks) {
    if (invokeCallbacks) {
        if (auto c = _controller.lock()) c->CallOnBeforeEnter();
        SetOnCompleteHandler();
    } else {
        DisposeOnCompleteHandler();
    }
    if (!_flow) return;
    // Enter starts over at 0, while Quit runs back from wherever the flow stands: quitting 0.05 s
    // into the 0.2 s fade takes 0.05 s.
    _flow->Goto(0.0f);
    _flow->PlayForward();
}

void DefaultSceneTransition::Quit(bool invokeCallbacks) {
    if (invokeCallbacks) {
        if (auto c = _controller.lock()) c->CallOnBeforeQuit();
        SetOnCompleteHandler();
    } else {
        DisposeOnCompleteHandler();
    }
    if (_flow) _flow->PlayBackwards();
}

BlackOutInTransition::BlackOutInTransition(SceneController& controller) : SceneTransition(controller) {}

void BlackOutInTransition::Enter(bool invokeCallbacks) {
    auto controller = _controller.lock();
    if (!controller) return;
    if (auto o = controller->object()) o->SetActive(true);
    if (invokeCallbacks) controller->CallOnBeforeEnter();
    auto layer = CanvasLayers::blackOutInLayer();
    std::weak_ptr<SceneController> weak = controller;
    auto done = [weak, invokeCallbacks] {
        auto c = weak.lock();
        if (!c || c->destroyed() || !invokeCallbacks) return;
        c->OnEnterCompleteLocal();
        c->CallOnEnterComplete();
    };
    if (layer)
        layer->BlackIn(done);
    else
        done();
}

void BlackOutInTransition::Quit(bool invokeCallbacks) {
    auto controller = _controller.lock();
    if (!controller) return;
    if (invokeCallbacks) controller->CallOnBeforeQuit();
    auto layer = CanvasLayers::blackOutInLayer();
    std::weak_ptr<SceneController> weak = controller;
    auto done = [weak, invokeCallbacks] {
        auto c = weak.lock();
        if (!c || c->destroyed()) return;
        if (invokeCallbacks) {
            c->OnQuitCompleteLocal();
            c->CallOnQuitComplete();
        }
        // The quit callbacks may have destroyed the controller, so it is asked again. The object
        // is switched off without callbacks too.
        if (!c->destroyed())
            if (auto o = c->object()) o->SetActive(false);
    };
    if (layer)
        layer->BlackOut(done);
    else
        done();
}

}  // namespace Quillmere::Voranth2::Scenes
