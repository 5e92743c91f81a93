#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"

namespace Platform {

class CloneMap;
class SceneManager;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The scene manager calls the lifecycle hooks from
// the frame loop: Awake once when the object is first active, OnEnable/OnDisable as the
// component enters and leaves the active set, Start before its first update, then
// FixedUpdate, Update and LateUpdate each frame, OnDestroy when it goes.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // The object carrying this component; null once either is destroyed.
    std::shared_ptr<SceneObject> object() const;
    // The same without taking a reference, for the frame loop's walks over many components
    // on the main thread: use it at once, never keep it.
    SceneObject* LiveObject() const;
    // Throws std::logic_error when the component has no object any more.
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return _live; }
    bool destroyed() const { return _destroyed; }

    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

    // Work owned by this component that must end with its object's activity (frame-spanning
    // routines) listens here: raised when the object leaves the active hierarchy and when the
    // component is destroyed; not when only the component is disabled. Each listener is
    // raised once and then dropped.
    [[nodiscard]] HookHandle AddStopListener(std::function<void()> listener);

    // Frame-spanning routines owned by this component. One starts only while the object is
    // active in the hierarchy (otherwise the handle is empty and a warning is logged); they
    // all stop when the object leaves the active hierarchy or the component is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

protected:
    // Copies only the settings of a component; the copy belongs to no object yet.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), _enabled(other._enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    // The object's children changed: one was added, removed, moved in the order, shown or
    // hidden, or gained a component. Runs at once, on enabled components only.
    virtual void OnTransformChildrenChanged() {}
    // A message sent to the object by method name; true when this component handles it.
    virtual bool OnMessage(const std::string& method, const std::any& argument) { return false; }

    // Copying objects (templates) asks each component for a copy of itself; a component
    // that returns null cannot be copied. `Cloneable<T>` implements it with the copy constructor.
    virtual std::shared_ptr<Component> CloneComponent() const { return nullptr; }
    // Runs on the copy once the whole copied tree exists: point references into the
    // original tree at their copies (`map.Remap(field)`).
    virtual void OnCloned(const CloneMap& map) {}

private:
    friend class SceneManager;
    friend class SceneObject;

    // The per-frame hooks a component type overrides; the frame phases visit only those.
    enum PhaseBits : uint8_t { kFixedUpdateBit = 1, kUpdateBit = 2, kLateUpdateBit = 4, kAllPhases = 7 };
    // A hook named through T is Component's own unless T (or a class between) overrides it;
    // an override that this class cannot name (protected or private in T) counts as one.
    template <class T>
    static constexpr auto OverridesFixedUpdate(int) -> decltype(&T::FixedUpdate, bool()) {
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    }
    template <class T>
    static constexpr bool OverridesFixedUpdate(...) { return true; }
    template <class T>
    static constexpr auto OverridesUpdate(int) -> decltype(&T::Update, bool()) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    }
    template <class T>
    static constexpr bool OverridesUpdate(...) { return true; }
    template <class T>
    static constexpr auto OverridesLateUpdate(int) -> decltype(&T::LateUpdate, bool()) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }
    template <class T>
    static constexpr bool OverridesLateUpdate(...) { return true; }
    template <class T>
    static constexpr uint8_t PhasesOf() {
        return static_cast<uint8_t>((OverridesFixedUpdate<T>(0) ? kFixedUpdateBit : 0) |
                                    (OverridesUpdate<T>(0) ? kUpdateBit : 0) |
                                    (OverridesLateUpdate<T>(0) ? kLateUpdateBit : 0));
    }

    void RaiseStop();

    std::weak_ptr<SceneObject> _object;
    // The same object, for looks on the main thread that need no reference of their own
    // (transform() runs many times a frame); valid only while _object has not expired.
    SceneObject* _objectPointer = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;       // OnEnable called and OnDisable not yet
    bool _wasActive = false;  // its object was active in the hierarchy at the last look
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
    uint8_t _phases = kAllPhases;  // which frame phases it takes part in
    bool _listed = false;          // in the scene manager's phase lists
    uint64_t _liveSince = 0;       // the phase count when it last became live
    uint64_t _nextStopId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> _stopListeners;
    std::unique_ptr<RoutineRunner> _routines;  // made on the first start
    HookHandle _routinesStop;
};

// Gives a component the copy used when its object is copied.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

protected:
    std::shared_ptr<Component> CloneComponent() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Platform
