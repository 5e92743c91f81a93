/*
 * Builds and edits the tree of scene objects: creation, re-parenting, look-ups, messages, copying
 * and the entry points for destruction. Ownership runs downwards through shared pointers, from a
 * scene's roots or a parent's children, while the links back up are weak; an object has either a
 * parent or a scene of its own, so questions about scene or activity climb to the top. Structural
 * changes follow one order: fix the links first, then let SceneManager refresh the subtree, then
 * tell the parent's components. Copies are built wholly detached and join the hierarchy only at
 * the end.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <typeinfo>

#include "platform/async/UnhandledError.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {
// Removes the first entry pointing at `p`, and does nothing when there is none. The entry may be
// the last owner, so callers that go on using the object hold their own shared pointer.
template <class V>
void EraseOne(V& v, const void* p) {
    auto it = std::find_if(v.begin(), v.end(), [p](const auto& e) { return e.get() == p; });
    if (it != v.end()) v.erase(it);
}

// Divides per axis and keeps the dividend where the divisor is zero, so a flattened parent gives
// no infinities: (2, 4, 6) by (2, 0, 3) gives (1, 4, 2).
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 r;
    for (int i = 0; i < 3; ++i) r[i] = b[i] == 0.0f ? a[i] : a[i] / b[i];
    return r;
}
}  // namespace

SceneObject::SceneObject(Key, std::string name) : _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    auto& manager = SceneManager::Instance();
    auto o = std::make_shared<SceneObject>(Key{}, std::move(name));
    auto scene = manager.CreationScene();
    o->_scene = scene;
    scene->_roots.push_back(o);
    return o;
}

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, const std::shared_ptr<SceneObject>& parent) {
    if (!IsAlive(parent)) return Create(std::move(name));
    auto o = std::make_shared<SceneObject>(Key{}, std::move(name));
    o->_parent = parent;
    parent->_children.push_back(o);
    parent->ChildrenChanged();
    return o;
}

// Climbs recursively, so one inactive or dying ancestor switches off the whole subtree. An object
// with neither parent nor scene, such as a copy still being built, counts as inactive.
bool SceneObject::activeInHierarchy() const {
    if (_destroyed || _destroying || !_activeSelf) return false;
    if (auto p = _parent.lock()) return p->activeInHierarchy();
    auto s = _scene.lock();
    return s && s->_loaded;
}

void SceneObject::SetActive(bool active) {
    if (_destroyed || _activeSelf == active) return;
    // Set before the refresh, so that activeInHierarchy already gives the new answer while it
    // runs.
    _activeSelf = active;
    SceneManager::Instance().RefreshTree(*this);
    if (auto p = _parent.lock()) p->ChildrenChanged();
}

std::shared_ptr<Scene> SceneObject::scene() const {
    if (_destroyed) return nullptr;
    return root()->_scene.lock();
}

std::shared_ptr<SceneObject> SceneObject::root() const {
    auto o = std::const_pointer_cast<SceneObject>(shared_from_this());
    while (auto p = o->parent()) o = p;
    return o;
}

std::shared_ptr<SceneObject> SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Takes one path part per round: "a/b" looks for "a" from 0, then "b" from 2. The first child of a
// matching name wins and there is no backtracking to a later sibling of the same name. An empty
// part, as in "a/", matches only a child with an empty name.
std::shared_ptr<SceneObject> SceneObject::FindChild(const std::string& path) const {
    auto current = std::const_pointer_cast<SceneObject>(shared_from_this());
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::shared_ptr<SceneObject> next;
        for (const auto& child : current->_children)
            if (child->_name == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

// An object counts as a child of itself; SetParent relies on this to refuse the object as its own
// parent.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o;) {
        if (o == &ancestor) return true;
        auto p = o->_parent.lock();
        o = p.get();
    }
    return false;
}

std::vector<std::shared_ptr<SceneObject>>* SceneObject::Siblings() const {
    // The owner holds the list; it outlives the calls that use it here.
    if (auto p = _parent.lock()) return &p->_children;
    if (auto s = _scene.lock()) return &s->_roots;
    return nullptr;
}

// The list has to be found before the links are reset, because Siblings follows those links.
void SceneObject::DetachFromOwner() {
    if (auto* list = Siblings()) EraseOne(*list, this);
    _parent.reset();
    _scene.reset();
}

bool SceneObject::SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays) {
    if (_destroyed) return false;
    if (parent && (parent->_destroyed || parent->IsChildOf(*this))) return false;
    auto current = this->parent();
    // Already in place: succeeds without moving the object to the end of its siblings.
    if (parent && parent == current) return true;
    if (!parent && !current && !_scene.expired()) return true;

    // World values are read while the old ancestors still apply; after detaching they could not be
    // recovered.
    const glm::vec3 position = _transform.position();
    const glm::quat rotation = _transform.rotation();
    const glm::vec3 scale = _transform.lossyScale();
    auto& manager = SceneManager::Instance();
    std::shared_ptr<Scene> targetScene;
    if (!parent) {
        // Also read before detaching, since scene() climbs through the old parent.
        targetScene = scene();
        if (!targetScene) targetScene = manager.CreationScene();
    }
    // Keeps the object alive between leaving the old list and entering the new one.
    auto self = shared_from_this();
    manager.HierarchyMoved();
    DetachFromOwner();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(self);
    } else {
        _scene = targetScene;
        targetScene->_roots.push_back(self);
    }
    if (worldPositionStays) {
        _transform.setPosition(position);
        _transform.setRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        _transform._localScale = parent ? SafeDivide(scale, parent->_transform.lossyScale()) : scale;
    }
    manager.RefreshTree(*this);
    if (current) current->ChildrenChanged();
    if (parent) parent->ChildrenChanged();
    return true;
}

int SceneObject::siblingIndex() const {
    const auto* list = Siblings();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    // Zero also stands for an object in no list, so it does not prove a first place.
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = Siblings();
    if (!list || list->empty()) return;
    auto self = shared_from_this();
    const int was = siblingIndex();
    EraseOne(*list, this);
    // The index counts places after removal. Moving A to the end of A, B, C with a huge index
    // clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, self);
    if (index != was) {
        SceneManager::Instance().HierarchyMoved();
        if (auto p = _parent.lock()) p->ChildrenChanged();
    }
}

bool SceneObject::SendMessage(const std::string& method, const std::any& argument) const {
    if (!activeInHierarchy()) return false;
    bool handled = false;
    // Walks a copy, so handlers may add or remove components; the destroyed check catches those
    // that an earlier handler removed.
    for (const auto& c : components()) {
        if (c->destroyed()) continue;
        bool took = false;
        // A handler that throws has still taken the message; the others hear it too.
        if (!UnhandledError::Call([&] { took = c->OnMessage(method, argument); })) took = true;
        handled |= took;
    }
    return handled;
}

// Inactive objects decline but do not stop the climb, so an active ancestor above them still hears
// the message.
bool SceneObject::SendMessageUpwards(const std::string& method, const std::any& argument) const {
    bool handled = false;
    for (auto o = std::const_pointer_cast<SceneObject>(shared_from_this()); o; o = o->parent())
        handled |= o->SendMessage(method, argument);
    return handled;
}

void SceneObject::AttachComponent(const std::shared_ptr<Component>& component) {
    // Both back links are set before the refresh, as Awake and OnEnable may run inside it and ask
    // for their object.
    component->_object = weak_from_this();
    component->_objectPointer = this;
    _components.push_back(component);
    SceneManager::Instance().RefreshComponent(*component);
    // A child's rectangle or layout settings count for the parent's layout.
    if (auto p = _parent.lock()) p->ChildrenChanged();
}

// Unlike SendMessage, this skips disabled components but does not ask whether the object is
// active. An exception from one component does not keep the rest from being told.
void SceneObject::ChildrenChanged() {
    if (_destroyed || _destroying) return;
    const auto components = _components;
    for (const auto& c : components) {
        if (c->_destroyed || !c->_enabled) continue;
        UnhandledError::Call([&] { c->OnTransformChildrenChanged(); });
    }
}

// Copies depth first and records each original with its copy in `map`. Destruction flags are not
// carried over. A throw here leaves the hierarchy untouched, since no copy is linked into it yet.
std::shared_ptr<SceneObject> SceneObject::CopyTree(CloneMap& map) const {
    auto copy = std::make_shared<SceneObject>(Key{}, _name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_activeSelf = _activeSelf;
    copy->_transform._localPosition = _transform._localPosition;
    copy->_transform._localRotation = _transform._localRotation;
    copy->_transform._localScale = _transform._localScale;
    map._objects[this] = copy;
    for (const auto& c : _components) {
        if (c->destroyed()) continue;
        auto cc = c->CloneComponent();
        if (!cc) {
            const Component& original = *c;
            throw std::logic_error(std::string("component cannot be copied: ") + typeid(original).name());
        }
        cc->_object = copy;
        cc->_objectPointer = copy.get();
        cc->_phases = c->_phases;  // the copy is of the same type
        copy->_components.push_back(cc);
        map._components[c.get()] = cc;
    }
    for (const auto& child : _children) {
        auto cc = child->CopyTree(map);
        cc->_parent = copy;
        copy->_children.push_back(cc);
    }
    return copy;
}

// Runs only after the whole tree is copied, so a component can look up counterparts anywhere in
// it, even later siblings.
void SceneObject::NotifyCloned(const CloneMap& map) {
    Walk([&](const std::shared_ptr<SceneObject>& o) {
        for (const auto& c : o->_components) c->OnCloned(map);
        return true;
    });
}

std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<SceneObject>& original,
                                         const std::shared_ptr<SceneObject>& parent, bool worldPositionStays) {
    return SceneObject::InstantiateCopy(original, parent, worldPositionStays);
}

std::shared_ptr<SceneObject> SceneObject::InstantiateCopy(const std::shared_ptr<SceneObject>& original,
                                                          const std::shared_ptr<SceneObject>& parent,
                                                          bool worldPositionStays) {
    if (!IsAlive(original)) return nullptr;
    CloneMap map;
    auto copy = original->CopyTree(map);
    copy->_name += "(Clone)";
    copy->NotifyCloned(map);
    auto& manager = SceneManager::Instance();
    const Transform& from = original->transform();
    // Without `worldPositionStays` the local placement taken over by CopyTree simply stands.
    if (IsAlive(parent)) {
        copy->_parent = parent;
        parent->_children.push_back(copy);
        if (worldPositionStays) {
            copy->_transform.setPosition(from.position());
            copy->_transform.setRotation(from.rotation());
            copy->_transform.setLocalScale(SafeDivide(from.lossyScale(), parent->_transform.lossyScale()));
        }
    } else {
        auto scene = manager.CreationScene();
        copy->_scene = scene;
        scene->_roots.push_back(copy);
        // With no parent, local and world placement coincide, so the original's world values go in
        // as local ones whatever `worldPositionStays` says.
        copy->_transform.setLocalPosition(from.position());
        copy->_transform.setLocalRotation(from.rotation());
        copy->_transform.setLocalScale(from.lossyScale());
    }
    manager.RefreshTree(*copy);
    // Asked again because hooks run by the refresh may have destroyed the parent.
    if (IsAlive(parent)) parent->ChildrenChanged();
    return copy;
}

// Only queues, so the object stays usable for the rest of the current work. The queue holds weak
// pointers and does not keep it alive.
void Destroy(const std::shared_ptr<SceneObject>& object) {
    if (IsAlive(object)) SceneManager::Instance().QueueDestroy(object);
}

void Destroy(const std::shared_ptr<Component>& component) {
    if (IsAlive(component)) SceneManager::Instance().QueueDestroy(component);
}

// Bypasses the queue and changes the hierarchy during the call, so loops that use it should walk a
// copy such as children().
void DestroyImmediate(const std::shared_ptr<SceneObject>& object) {
    if (IsAlive(object)) SceneManager::Instance().DestroyObjectNow(object);
}

void DestroyImmediate(const std::shared_ptr<Component>& component) {
    if (IsAlive(component)) SceneManager::Instance().DestroyComponentNow(component);
}

}  // namespace Platform
