/*
 * Passes animator events on to scene objects and callbacks. The two listening components subscribe
 * when enabled and drop their handles when disabled, so a handler belongs to one enabled period.
 * Each handler first checks a weak pointer to its component before it reads any member. State
 * events travel up the hierarchy as messages, and motion-finish events end in the registered
 * callback.
 */
#include "actors/AnimEventTransfer.h"

#include "platform/anim/Animator.h"

namespace Torv {

bool AnimEventTransfer::OnMessage(const std::string& method, const std::any&) {
    if (method != "OnAnimatorMove") return false;
    if (auto o = owner.get()) o->SendMessage("OnAnimatorMoveTransfer");
    // The message counts as taken even when the owner is gone and nothing was forwarded.
    return true;
}

void AnimStateEvent::OnEnable() {
    auto animator = GetComponent<Platform::Animator>();
    if (!animator) return;
    std::weak_ptr<Component> weak = weak_from_this();
    // The state name decides whether this component reports, but the message carries the
    // short-name hash, so receivers compare hashes.
    _exit = animator->onStateExit.Subscribe([this, weak](int, const Platform::AnimatorStateInfo& left) {
        if (weak.expired() || !notifyExit || !Carries(left.name)) return;
        if (auto o = object()) o->SendMessageUpwards("OnExitAnimState", left.shortNameHash);
    });
    _move = animator->onStateMove.Subscribe([this, weak](int, const Platform::AnimatorStateInfo& playing) {
        if (weak.expired() || !notifyMove || !Carries(playing.name)) return;
        if (auto o = object()) o->SendMessageUpwards("OnMoveAnimState", playing.shortNameHash);
    });
}

void AnimStateEvent::OnDisable() {
    _exit = {};
    _move = {};
}

void EventRegister::OnEnable() {
    auto animator = GetComponent<Platform::Animator>();
    if (!animator) return;
    std::weak_ptr<Component> weak = weak_from_this();
    _event = animator->onEvent.Subscribe([this, weak](const Platform::AnimationEvent& e) {
        if (weak.expired() || e.functionName != kMotionFinishEvent) return;
        OnMotionFinish(e.stringParameter);
    });
}

void EventRegister::OnDisable() { _event = {}; }

bool EventRegister::OnMessage(const std::string& method, const std::any& argument) {
    if (method != kMotionFinishEvent) return false;
    // An argument that holds anything but a std::string, a plain char pointer included, leaves the
    // label empty, and the callback then hears just "MotionFinish:".
    std::string label;
    if (const auto* s = std::any_cast<std::string>(&argument)) label = *s;
    OnMotionFinish(label);
    return true;
}

}  // namespace Torv
