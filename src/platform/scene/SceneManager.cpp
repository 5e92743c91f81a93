/*
 * Drives scenes and component lifecycles from the frame loop. State changes funnel through
 * RefreshComponent, which compares the wanted state with the recorded one and raises the hooks
 * that follow. A component that becomes live queues for Start and joins the phase lists only after
 * that; later departures mark the lists stale and arrivals mark them dirty. Destruction is queued
 * and carried out at the end of the frame, or at once when a scene unloads. Hooks can call back
 * into the manager, so many flags are set before a call and work lists are copied or moved out
 * first.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"

namespace Platform {

namespace {
struct Holder {
    std::unique_ptr<SceneManager> manager;
    uint64_t generation = 0;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

// Bounds the rounds of work that callbacks may add while it is being done.
constexpr int kMaxRounds = 100;
}  // namespace

void SceneLoadOperation::OnCompleted(std::function<void(const std::shared_ptr<Scene>&)> callback) {
    if (!callback) return;
    if (_done)
        callback(_scene);
    else
        _callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Complete(std::shared_ptr<Scene> scene) {
    // Marked done before the callbacks run, so one that registers another callback has it called
    // at once. The scene may be null when LoadScene refused the request.
    _done = true;
    _scene = std::move(scene);
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks) cb(_scene);
}

SceneManager& SceneManager::Instance() {
    auto& holder = TheHolder();
    const uint64_t generation = Loop::generation();
    if (!holder.manager || holder.generation != generation) {
        auto old = std::move(holder.manager);
        holder.generation = generation;
        // The new manager is in place before the old one is torn down, so a call to Instance()
        // during that teardown reaches the new one.
        holder.manager = std::make_unique<SceneManager>(Key{});
        old.reset();
    }
    return *holder.manager;
}

void SceneManager::Reset() {
    // Moved out first, so the holder is already empty while the old manager is destroyed; the next
    // Instance() builds a fresh one.
    auto old = std::move(TheHolder().manager);
    old.reset();
}

SceneManager::SceneManager(Key) {
    // The persistent scene is kept apart from _scenes, which is why a Single load does not unload
    // it.
    _persistent = NewScene(kPersistentSceneName);
    _persistent->_loaded = true;
    auto& loop = Loop::Instance();
    _hooks.push_back(loop.AddHook(Phase::FixedUpdate, [this] { RunFixedUpdate(); }));
    _hooks.push_back(loop.AddHook(Phase::Update, [this] { RunUpdate(); }));
    _hooks.push_back(loop.AddHook(Phase::LateUpdate, [this] { RunLateUpdate(); }));
    // Last in the frame, after every other end-of-frame hook.
    _hooks.push_back(loop.AddHook(Phase::EndOfFrame, [this] { RunPendingDestroys(); }, 1 << 20));
    _hooks.push_back(loop.OnApplicationPause([this](bool paused) { RunPause(paused); }));
}

SceneManager::~SceneManager() {
    // The hooks capture `this`, so they are dropped before any state goes.
    _hooks.clear();
    // Every object reads as gone, and references between them no longer keep them alive.
    auto roots = AllRoots();
    std::vector<std::shared_ptr<Scene>> scenes = _scenes;
    scenes.push_back(_persistent);
    if (_building) scenes.push_back(_building);
    std::vector<std::shared_ptr<SceneObject>> all;
    for (const auto& s : scenes)
        for (const auto& root : s->_roots) root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            all.push_back(o);
            return true;
        });
    // Flags and clears only after the walk has collected everything, since emptying _children
    // during it would cut it short. Stop listeners are discarded here without being raised, and
    // OnDestroy is not called.
    for (const auto& o : all) {
        o->_destroyed = true;
        for (const auto& c : o->_components) {
            c->_destroyed = true;
            c->_live = false;
            c->_stopListeners.clear();
        }
        o->_components.clear();
        o->_children.clear();
    }
    for (const auto& s : scenes) {
        s->_roots.clear();
        s->_loaded = false;
    }
}

// --- scenes --------------------------------------------------------------

std::shared_ptr<Scene> SceneManager::NewScene(const std::string& name) {
    return std::make_shared<Scene>(Scene::Key{}, name, _nextHandle++);
}

std::shared_ptr<Scene> SceneManager::CreationScene() {
    // While a builder runs, new objects belong to the scene being built, even if another scene is
    // active.
    if (_building) return _building;
    if (!_active) {
        // Objects made before any scene load live in an untitled scene.
        _active = NewScene("");
        _active->_loaded = true;
        _scenes.push_back(_active);
    }
    return _active;
}

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

std::shared_ptr<Scene> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = _builders.find(name);
    if (it == _builders.end() || !it->second) return nullptr;
    if (_building) return nullptr;  // a load from inside a builder would interleave two scenes
    Builder builder = it->second;   // a copy: the builder may register again
    if (mode == LoadSceneMode::Single) {
        // Walks a copy because UnloadNow erases from _scenes. The old scenes go before the builder
        // runs, so a builder that throws does not bring them back.
        auto scenes = _scenes;
        for (const auto& s : scenes) UnloadNow(s);
        _scenes.clear();
        _active = nullptr;
    }
    auto scene = NewScene(name);
    _building = scene;
    try {
        builder(*scene);
    } catch (...) {
        // Cleared before the cleanup, so objects made by OnDestroy handlers no longer join the
        // failed scene and another load is possible.
        _building = nullptr;
        for (const auto& root : scene->rootObjects()) DestroyObjectNow(root);
        throw;
    }
    _building = nullptr;
    scene->_loaded = true;
    _scenes.push_back(scene);
    if (mode == LoadSceneMode::Single || !_active) _active = scene;
    // Refreshed only once the scene is listed, so Awake and OnEnable can already find its objects
    // through the manager. The copy of the roots lets those hooks add or remove top-level objects.
    for (const auto& root : scene->rootObjects()) RefreshTree(*root);
    return scene;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    // The manager is looked up again when the callback runs, not captured, so the operation does
    // not depend on the instance that queued it.
    Loop::Instance().NextFrame([op, name, mode] { op->Complete(SceneManager::Instance().LoadScene(name, mode)); });
    return op;
}

void SceneManager::UnloadNow(const std::shared_ptr<Scene>& scene) {
    // OnDestroy handlers may make new objects in the dying scene; they go with it.
    ++_batchDepth;
    // Each round takes a fresh copy of the roots; the bound ends the loop even if handlers add a
    // new object in every round.
    for (int round = 0; round < kMaxRounds && !scene->_roots.empty(); ++round)
        for (const auto& root : scene->rootObjects()) DestroyObjectNow(root);
    --_batchDepth;
    CompactWhenIdle();
    scene->_roots.clear();
    scene->_loaded = false;
    _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front();
}

bool SceneManager::UnloadScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || scene == _persistent) return false;
    if (std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end()) return false;
    // The last ordinary scene cannot be unloaded this way; only a Single load replaces it.
    if (_scenes.size() == 1) return false;
    UnloadNow(scene);
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    // Searches newest first, so of several loads with one name the latest is chosen, whereas
    // GetSceneByName returns the earliest.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        if ((*it)->name() == name) return UnloadScene(*it);
    return false;
}

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || std::find(_scenes.begin(), _scenes.end(), scene) == _scenes.end()) return false;
    _active = scene;
    return true;
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->name() == name) return s;
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(const std::shared_ptr<SceneObject>& object) {
    if (!IsAlive(object)) return;
    // The whole tree moves: passing a child takes its top-level ancestor and everything below it
    // along.
    auto root = object->root();
    if (root->_scene.lock() == _persistent) return;
    root->DetachFromOwner();
    root->_scene = _persistent;
    _persistent->_roots.push_back(root);
    HierarchyMoved();
    RefreshTree(*root);
}

// --- look-ups ------------------------------------------------------------

std::vector<std::shared_ptr<SceneObject>> SceneManager::AllRoots() const {
    std::vector<std::shared_ptr<SceneObject>> roots;
    for (const auto& s : _scenes) roots.insert(roots.end(), s->_roots.begin(), s->_roots.end());
    // Persistent roots come last, so a name or tag look-up prefers a match in an ordinary scene,
    // and among those the earlier loaded one.
    roots.insert(roots.end(), _persistent->_roots.begin(), _persistent->_roots.end());
    return roots;
}

namespace {
template <class Match>
void WalkActive(const std::vector<std::shared_ptr<SceneObject>>& roots, Match&& match) {
    bool stop = false;
    for (const auto& root : roots) {
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            // Inactive objects are never offered to `match`. The stop flag is tested here too, so
            // a callback after the first hit does no more matching.
            if (stop || !o->activeInHierarchy()) return false;
            if (match(o)) stop = true;
            return !stop;
        });
        if (stop) return;
    }
}
}  // namespace

std::shared_ptr<SceneObject> SceneManager::Find(const std::string& name) const {
    std::shared_ptr<SceneObject> found;
    WalkActive(AllRoots(), [&](const std::shared_ptr<SceneObject>& o) {
        if (o->name() != name) return false;
        found = o;
        return true;
    });
    return found;
}

std::shared_ptr<SceneObject> SceneManager::FindWithTag(const std::string& tag) const {
    std::shared_ptr<SceneObject> found;
    WalkActive(AllRoots(), [&](const std::shared_ptr<SceneObject>& o) {
        if (!o->CompareTag(tag)) return false;
        found = o;
        return true;
    });
    return found;
}

std::vector<std::shared_ptr<SceneObject>> SceneManager::FindObjectsWithTag(const std::string& tag) const {
    std::vector<std::shared_ptr<SceneObject>> found;
    WalkActive(AllRoots(), [&](const std::shared_ptr<SceneObject>& o) {
        if (o->CompareTag(tag)) found.push_back(o);
        return false;
    });
    return found;
}

std::shared_ptr<SceneObject> SceneManager::FindTopLevel(const std::string& name) const {
    // Unlike Find, this also returns inactive objects, but looks at top-level ones only.
    for (const auto& root : AllRoots())
        if (root->name() == name) return root;
    return nullptr;
}

// --- lifecycle -----------------------------------------------------------

void SceneManager::RefreshTree(SceneObject& root) {
    ++_batchDepth;
    root.Walk([&](const std::shared_ptr<SceneObject>& o) {
        for (const auto& c : o->components()) RefreshComponent(*c);
        return true;
    });
    --_batchDepth;
    CompactWhenIdle();
}

void SceneManager::RefreshComponent(Component& c) {
    // Running this again without a change raises nothing. A hook may destroy the component or
    // deactivate its object, so both are read again after Awake and before the final activity
    // check. A disabled component on an active object gets Awake here but no OnEnable; enabling it
    // later raises OnEnable and queues Start.
    if (c._destroyed) return;
    auto o = c._object.lock();
    bool active = o && o->activeInHierarchy();
    if (active && !c._awoken) {
        // Set before the call, so a refresh triggered from inside Awake does not call it twice.
        c._awoken = true;
        c._wasActive = true;
        c.Awake();
        if (c._destroyed) return;
        active = o->activeInHierarchy();
    }
    const bool shouldLive = active && c._enabled;
    if (shouldLive && !c._live) {
        c._live = true;
        // RunPhase compares this with its own pass number to keep a component out of the pass in
        // which it became live.
        c._liveSince = _phaseCount;
        // A started one comes back into the phases; a new one joins them after its Start.
        if (c._started && c._phases && !c._listed) _listsDirty = true;
        c.OnEnable();
        QueueStart(c);
    } else if (!shouldLive && c._live) {
        c._live = false;
        if (c._listed) _listsStale = true;
        c.OnDisable();
    }
    if (c._destroyed) return;
    active = o && o->activeInHierarchy();
    if (active) {
        c._wasActive = true;
    } else if (c._wasActive) {
        // Follows the object's activity, not the component's enabled flag, so disabling just the
        // component leaves its routines running. Cleared first so that a nested refresh does not
        // raise the stop again.
        c._wasActive = false;
        c.RaiseStop();
    }
}

void SceneManager::QueueStart(Component& c) {
    // Allows one queue entry at a time and one Start in a lifetime.
    if (c._started || c._startQueued) return;
    c._startQueued = true;
    _pendingStarts.push_back(c.weak_from_this());
}

void SceneManager::RunPendingStarts() {
    // A Start may make further components live; they are started in the next round of the same
    // call. Whatever is left after the last round stays queued for the next call.
    for (int round = 0; round < kMaxRounds && !_pendingStarts.empty(); ++round) {
        auto pending = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (const auto& w : pending) {
            auto c = w.lock();
            if (!c) continue;
            c->_startQueued = false;
            // One disabled before its Start waits for its next OnEnable.
            if (c->_destroyed || c->_started || !c->_live) continue;
            // Set before Start runs, so a Start that throws is not repeated.
            c->_started = true;
            if (c->_phases) _listsDirty = true;
            UnhandledError::Call([&] { c->Start(); });
        }
    }
}

void SceneManager::RebuildPhaseLists() {
    _listsDirty = false;
    _listsStale = false;
    // Resets the old members first, so those that no longer qualify end up unlisted.
    for (const auto& list : _phaseLists)
        if (list)
            for (const auto& c : *list) c->_listed = false;
    PhaseList lists[kPhaseLists];
    auto visit = [&](const SceneObject& o) {
        for (const auto& c : o._components) {
            if (!c->_live || !c->_started || c->_destroyed) continue;
            c->_listed = true;
            // One component can enter several lists: _phases of 6 has bits 2 and 4 set, which puts
            // it in the Update and LateUpdate lists but not in FixedUpdate.
            if (c->_phases & Component::kFixedUpdateBit) lists[kFixedUpdateList].push_back(c);
            if (c->_phases & Component::kUpdateBit) lists[kUpdateList].push_back(c);
            if (c->_phases & Component::kLateUpdateBit) lists[kLateUpdateList].push_back(c);
        }
    };
    // Pre-order over the objects active in the hierarchy, without copying child lists.
    auto walk = [&](auto& self, const SceneObject& o) -> void {
        visit(o);
        // The parent is already known to be active, so the child's own flags settle the matter
        // without climbing the hierarchy again.
        for (const auto& child : o._children)
            if (child->_activeSelf && !child->_destroyed && !child->_destroying) self(self, *child);
    };
    auto collect = [&](const std::shared_ptr<Scene>& scene) {
        for (const auto& root : scene->_roots)
            if (root->activeInHierarchy()) walk(walk, *root);
    };
    for (const auto& s : _scenes) collect(s);
    collect(_persistent);
    for (int i = 0; i < kPhaseLists; ++i) _phaseLists[i] = std::make_shared<const PhaseList>(std::move(lists[i]));
}

void SceneManager::CompactPhaseLists() {
    _listsStale = false;
    for (auto& list : _phaseLists) {
        if (!list) continue;
        // Filters into a new list because RunPhase may still be walking the old one through its
        // shared pointer. The order is kept, so no tree walk is needed.
        auto kept = std::make_shared<PhaseList>();
        kept->reserve(list->size());
        for (const auto& c : *list)
            if (c->_live && !c->_destroyed)
                kept->push_back(c);
            else
                c->_listed = false;
        list = std::move(kept);
    }
}

template <class Hook>
void SceneManager::RunPhase(PhaseIndex index, Hook hook) {
    if (_listsDirty) RebuildPhaseLists();
    // Held here: a hook may replace the manager's list, never the one being walked.
    const auto list = _phaseLists[index];
    if (!list) return;
    // What became live during this pass waits for the next one.
    const uint64_t pass = ++_phaseCount;
    ++_phaseDepth;
    // The flags are tested right before each call because an earlier hook in the same pass may
    // have disabled or destroyed the component.
    for (const auto& c : *list)
        if (c->_live && !c->_destroyed && c->_liveSince < pass) UnhandledError::Call([&] { hook(*c); });
    --_phaseDepth;
    CompactWhenIdle();
}

void SceneManager::RunFixedUpdate() {
    RunPendingStarts();
    RunPhase(kFixedUpdateList, [](Component& c) { c.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    RunPendingStarts();
    RunPhase(kUpdateList, [](Component& c) { c.Update(); });
}

void SceneManager::RunLateUpdate() {
    // Does not run pending starts: a component that became live during Update gets its Start at
    // the next FixedUpdate or Update, and no LateUpdate before that.
    RunPhase(kLateUpdateList, [](Component& c) { c.LateUpdate(); });
}

void SceneManager::RunPause(bool paused) {
    std::vector<std::shared_ptr<Component>> live;
    for (const auto& root : AllRoots())
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            if (!o->activeInHierarchy()) return false;
            for (const auto& c : o->_components)
                if (c->_live) live.push_back(c);
            return true;
        });
    // Called from a collected list, since handlers may change the tree; a component that an
    // earlier handler disabled or destroyed is skipped.
    for (const auto& c : live)
        if (c->_live && !c->_destroyed) UnhandledError::Call([&] { c->OnApplicationPause(paused); });
}

// --- destruction ---------------------------------------------------------

void SceneManager::QueueDestroy(const std::shared_ptr<SceneObject>& object) {
    if (object->_destroyed || object->_destroyQueued) return;
    // The flag keeps a repeated request from adding a second entry.
    object->_destroyQueued = true;
    _pendingObjectDestroys.push_back(object);
}

void SceneManager::QueueDestroy(const std::shared_ptr<Component>& component) {
    if (component->_destroyed || component->_destroyQueued) return;
    component->_destroyQueued = true;
    _pendingComponentDestroys.push_back(component);
}

void SceneManager::RunPendingDestroys() {
    ++_batchDepth;
    RunPendingDestroyRounds();
    --_batchDepth;
    CompactWhenIdle();
}

void SceneManager::RunPendingDestroyRounds() {
    // OnDestroy handlers may queue more destruction; it is done in further rounds of the same
    // frame, up to the bound.
    for (int round = 0; round < kMaxRounds; ++round) {
        if (_pendingComponentDestroys.empty() && _pendingObjectDestroys.empty()) return;
        auto components = std::move(_pendingComponentDestroys);
        _pendingComponentDestroys.clear();
        auto objects = std::move(_pendingObjectDestroys);
        _pendingObjectDestroys.clear();
        // Single components go before whole objects. One whose object is queued as well is already
        // marked destroyed and detached by then, so it gets OnDestroy only once.
        for (const auto& w : components)
            if (auto c = w.lock()) DestroyComponentNow(c);
        for (const auto& w : objects)
            if (auto o = w.lock()) DestroyObjectNow(o);
    }
}

void SceneManager::DestroyObjectNow(const std::shared_ptr<SceneObject>& object) {
    if (object->_destroyed || object->_destroying) return;
    object->_destroying = true;  // the subtree reads as inactive from here
    // Remembered now because the object is detached from its owner before the parent is told.
    auto parent = object->parent();
    ++_batchDepth;
    // With the subtree reading as inactive, this raises OnDisable and the stop listeners ahead of
    // OnDestroy.
    RefreshTree(*object);
    std::vector<std::shared_ptr<SceneObject>> all;
    object->Walk([&](const std::shared_ptr<SceneObject>& o) {
        all.push_back(o);
        return true;
    });
    // Components that never awoke get no OnDestroy, so Awake and OnDestroy stay paired.
    for (const auto& o : all)
        for (const auto& c : o->components())
            if (!c->_destroyed && c->_awoken) c->OnDestroy();
    object->DetachFromOwner();
    // Again, for whatever the OnDestroy handlers attached meanwhile.
    all.clear();
    object->Walk([&](const std::shared_ptr<SceneObject>& o) {
        all.push_back(o);
        return true;
    });
    for (const auto& o : all) {
        o->_destroyed = true;
        for (const auto& c : o->_components) {
            c->_destroyed = true;
            c->_live = false;
            if (c->_listed) _listsStale = true;
            // Listeners raised by the refresh above are already dropped, so this reaches only
            // those added since.
            c->RaiseStop();
        }
    }
    // A separate pass, so every object and component in the subtree is marked destroyed before any
    // list is emptied, and no list is cleared while the loop above walks it.
    for (const auto& o : all) {
        o->_components.clear();
        o->_children.clear();
    }
    --_batchDepth;
    // Told last, when the subtree is detached, marked and emptied, so the parent's handlers see
    // the finished result.
    if (parent) parent->ChildrenChanged();
    CompactWhenIdle();
}

void SceneManager::DestroyComponentNow(const std::shared_ptr<Component>& component) {
    if (component->_destroyed) return;
    if (component->_live) {
        component->_live = false;
        component->OnDisable();
    }
    // OnDisable may itself have destroyed the object and this component with it; going on would
    // call OnDestroy twice.
    if (component->_destroyed) return;
    if (component->_awoken) component->OnDestroy();
    component->_destroyed = true;
    if (component->_listed) _listsStale = true;
    component->RaiseStop();
    if (auto o = component->_object.lock()) {
        auto& list = o->_components;
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
    }
    CompactWhenIdle();
}

}  // namespace Platform
