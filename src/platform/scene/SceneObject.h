#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Scene;
class SceneManager;

// A node of a scene: name, tag, layer, active flag, parent and ordered children, a
// transform, and its components. Owned by its scene (top level) or its parent; a destroyed
// object stays readable but reports `destroyed()` and drops its children and components.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
    struct Key {};

public:
    static constexpr const char* kUntagged = "Untagged";

    // A new top-level object in the scene being built, otherwise in the active scene.
    static std::shared_ptr<SceneObject> Create(std::string name = "New Object");
    // A new child of `parent` at its local origin (top level when `parent` is null or gone).
    static std::shared_ptr<SceneObject> Create(std::string name, const std::shared_ptr<SceneObject>& parent);

    SceneObject(Key, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself, every ancestor active, and in a loaded scene.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return _destroyed; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    // The scene holding this object's top-level ancestor; null while detached or destroyed.
    std::shared_ptr<Scene> scene() const;

    // --- hierarchy --------------------------------------------------------
    std::shared_ptr<SceneObject> parent() const { return _parent.lock(); }
    std::shared_ptr<SceneObject> root() const;
    // A copy, so callers may destroy or move children while walking it.
    std::vector<std::shared_ptr<SceneObject>> children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    std::shared_ptr<SceneObject> GetChild(int index) const;
    // A child by name, or a path of child names joined by "/"; inactive children included.
    std::shared_ptr<SceneObject> FindChild(const std::string& path) const;
    // Moves under `parent` (top level of this object's scene when null) as its last child.
    // Keeps the world placement when `worldPositionStays`, else the local one. Refuses
    // (returns false) a destroyed parent or one inside this object's own subtree.
    bool SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject& ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // --- components -------------------------------------------------------
    // Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object first, then its descendants depth first; only objects active in the
    // hierarchy unless `includeInactive`.
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;
    std::vector<std::shared_ptr<Component>> components() const { return _components; }

    // --- messages by method name -------------------------------------------
    // Offers the message to every component of this object (enabled or not) while the object
    // is active in the hierarchy; true when one handled it.
    bool SendMessage(const std::string& method, const std::any& argument = {}) const;
    // The same on this object, then on each ancestor.
    bool SendMessageUpwards(const std::string& method, const std::any& argument = {}) const;

    // Pre-order walk of this object and its descendants; `visit` returns false to skip a subtree.
    template <class F>
    void Walk(F&& visit) const;

private:
    friend class SceneManager;
    friend class Scene;
    friend class Component;
    friend std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<SceneObject>&,
                                                    const std::shared_ptr<SceneObject>&, bool);
    static std::shared_ptr<SceneObject> InstantiateCopy(const std::shared_ptr<SceneObject>& original,
                                                        const std::shared_ptr<SceneObject>& parent,
                                                        bool worldPositionStays);

    void AttachComponent(const std::shared_ptr<Component>& component);
    // Tells this object's components that its children changed (OnTransformChildrenChanged).
    void ChildrenChanged();
    std::shared_ptr<SceneObject> CopyTree(CloneMap& map) const;
    void NotifyCloned(const CloneMap& map);
    void DetachFromOwner();
    // The list this object stands in: its parent's children, or its scene's roots.
    std::vector<std::shared_ptr<SceneObject>>* Siblings() const;

    std::string _name;
    std::string _tag = kUntagged;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroying = false;
    bool _destroyQueued = false;
    Transform _transform;
    std::weak_ptr<SceneObject> _parent;
    std::weak_ptr<Scene> _scene;  // set on top-level objects only
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

using ObjectPtr = std::shared_ptr<SceneObject>;

// Copies an object with its descendants and components. The copy's name is the original's
// followed by "(Clone)". It goes under `parent` keeping the original's local placement (or
// at the original's world placement when `worldPositionStays`), or to the top level of the
// active scene at the original's world placement. Null for a destroyed original. Throws
// std::logic_error when a component cannot be copied.
std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<SceneObject>& original,
                                         const std::shared_ptr<SceneObject>& parent = nullptr,
                                         bool worldPositionStays = false);

// Destroys at the end of the current frame (the next one when called between frames).
void Destroy(const std::shared_ptr<SceneObject>& object);
void Destroy(const std::shared_ptr<Component>& component);
// Destroys now: OnDisable and OnDestroy run before this returns.
void DestroyImmediate(const std::shared_ptr<SceneObject>& object);
void DestroyImmediate(const std::shared_ptr<Component>& component);

// --- templates -------------------------------------------------------------

template <class T, class... Args>
std::shared_ptr<T> SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
    if (_destroyed) return nullptr;
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    component->_phases = Component::PhasesOf<T>();
    AttachComponent(component);
    return component;
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& c : _components)
        if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->destroyed()) found.push_back(std::move(t));
    return found;
}

template <class F>
void SceneObject::Walk(F&& visit) const {
    auto self = std::const_pointer_cast<SceneObject>(shared_from_this());
    if (!visit(self)) return;
    for (const auto& child : children()) child->Walk(visit);
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::shared_ptr<T> found;
    Walk([&](const std::shared_ptr<SceneObject>& o) {
        if (found) return false;
        if (!includeInactive && !o->activeInHierarchy()) return false;
        found = o->GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    Walk([&](const std::shared_ptr<SceneObject>& o) {
        if (!includeInactive && !o->activeInHierarchy()) return false;
        for (auto& t : o->GetComponents<T>()) found.push_back(std::move(t));
        return true;
    });
    return found;
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    for (auto o = std::const_pointer_cast<SceneObject>(shared_from_this()); o; o = o->parent()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
    auto o = object();
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> Component::GetComponentInChildren(bool includeInactive) const {
    auto o = object();
    return o ? o->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    auto o = object();
    return o ? o->GetComponentsInChildren<T>(includeInactive) : std::vector<std::shared_ptr<T>>{};
}

template <class T>
std::shared_ptr<T> Component::GetComponentInParent(bool includeInactive) const {
    auto o = object();
    return o ? o->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Platform
