#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/ui/MotionEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvent.h"

namespace Torv {

// Forwards the root motion of the animator on its object to the actor's object.
class AnimEventTransfer : public Platform::Cloneable<AnimEventTransfer> {
public:
    Platform::Ref<Platform::SceneObject> owner;

protected:
    bool OnMessage(const std::string& method, const std::any& argument) override;
};

// Reports the exits of the animator states it sits on: "OnExitAnimState" with the state's
// short-name hash to the animator's object and its ancestors, and while such a state plays
// with `notifyMove`, "OnMoveAnimState" the same way. No state names: every state.
class AnimStateEvent : public Platform::Cloneable<AnimStateEvent> {
public:
    std::set<std::string> states;
    bool notifyStart = false;
    bool notifyMove = false;
    bool notifyExit = true;

    AnimStateEvent() = default;
    AnimStateEvent(const AnimStateEvent& o)
        : Cloneable(o), states(o.states), notifyStart(o.notifyStart), notifyMove(o.notifyMove), notifyExit(o.notifyExit) {}

    bool Carries(const std::string& state) const { return states.empty() || states.count(state) > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::HookHandle _exit;
    Platform::HookHandle _move;
};

// Turns a UI animation's motion-finish event into a callback: the animator on its object
// raises "OnMotionFinish" with the motion's label, and the owner of the object hears
// "MotionFinish:" + label.
class EventRegister : public Platform::Cloneable<EventRegister>, public Quillmere::Core::MotionEventReceiver {
public:
    static constexpr const char* kMotionFinishEvent = "OnMotionFinish";

    std::function<void(const std::string&)> callback;

    EventRegister() = default;
    // A copy waits for its own owner's callback and its own animator.
    EventRegister(const EventRegister& o) : Cloneable(o), MotionEventReceiver(o) {}

    void SetCallback(std::function<void(const std::string&)> c) override { callback = std::move(c); }

    void OnMotionFinish(const std::string& label) {
        if (!callback) return;
        // The callback may destroy this object; it runs from a copy.
        auto call = callback;
        call("MotionFinish:" + label);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnMessage(const std::string& method, const std::any& argument) override;

private:
    Platform::HookHandle _event;
};

}  // namespace Torv
