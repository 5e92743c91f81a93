/*
 * Gives a component guarded access to its object and ties coroutines and other owned work to that
 * object's activity. setEnabled only records the flag and leaves the resulting hooks to
 * SceneManager::RefreshComponent. The routine runner registers itself as an ordinary stop
 * listener, so RaiseStop ends routines the same way as other owned work.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

std::shared_ptr<SceneObject> Component::object() const {
    if (_destroyed) return nullptr;
    auto o = _object.lock();
    return IsAlive(o) ? o : nullptr;
}

SceneObject* Component::LiveObject() const {
    // The weak pointer is tested first because the raw pointer may only be read while the object
    // still exists.
    if (_destroyed || _object.expired()) return nullptr;
    return _objectPointer && !_objectPointer->destroyed() ? _objectPointer : nullptr;
}

Transform& Component::transform() const {
    auto* o = LiveObject();
    if (!o) throw std::logic_error("the component's object has been destroyed");
    return o->transform();
}

const std::string& Component::name() const {
    // Gives the returned reference something that outlives the call when there is no object.
    static const std::string none;
    auto* o = LiveObject();
    return o ? o->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (_destroyed || _enabled == enabled) return;
    _enabled = enabled;
    auto& manager = SceneManager::Instance();
    manager.RefreshComponent(*this);
    manager.CompactWhenIdle();
}

HookHandle Component::AddStopListener(std::function<void()> listener) {
    uint64_t id = _nextStopId++;
    _stopListeners.emplace_back(id, std::move(listener));
    std::weak_ptr<Component> self = weak_from_this();
    // The handle holds the component weakly, so it may outlive it, and removes by id because
    // std::function objects cannot be compared with each other.
    return HookHandle([self, id] {
        if (auto c = self.lock()) {
            auto& l = c->_stopListeners;
            l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
        }
    });
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    auto o = object();
    if (!o || !o->activeInHierarchy()) {
        Log::Warning("A routine was not started: the object '" + name() + "' is inactive or destroyed");
        return {};
    }
    if (!_routines) _routines = std::make_unique<RoutineRunner>();
    if (!_routinesStop) {
        // Stop listeners are raised once; the next start listens again.
        _routinesStop = AddStopListener([this] {
            _routinesStop.Release();
            StopAllCoroutines();
        });
    }
    return _routines->Start(std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (_routines) _routines->Stop(handle);
}

void Component::StopCoroutine(const Routine& routine) {
    if (_routines) _routines->Stop(routine);
}

void Component::StopAllCoroutines() {
    if (_routines) _routines->StopAll();
}

void Component::RaiseStop() {
    // The list is moved out before the loop, so a listener that adds or removes entries changes a
    // list that is not being iterated.
    auto listeners = std::move(_stopListeners);
    _stopListeners.clear();
    for (auto& [id, fn] : listeners)
        if (fn) fn();
}

}  // namespace Platform
