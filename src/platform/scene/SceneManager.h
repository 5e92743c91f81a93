#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

enum class LoadSceneMode {
    Single,    // unloads every loaded scene first; the new one becomes active
    Additive,  // joins the loaded scenes; the active scene stays
};

// A scene load that completes on a later frame.
class SceneLoadOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // The loaded scene once done.
    std::shared_ptr<Scene> scene() const { return _scene; }
    // Runs at once when already done.
    void OnCompleted(std::function<void(const std::shared_ptr<Scene>&)> callback);

private:
    friend class SceneManager;
    void Complete(std::shared_ptr<Scene> scene);

    bool _done = false;
    std::shared_ptr<Scene> _scene;
    std::vector<std::function<void(const std::shared_ptr<Scene>&)>> _callbacks;
};

// The world of scene objects: scenes registered by name as builder functions, the loaded
// scenes and the persistent one, look-ups, deferred destruction, and the component
// lifecycle driven by the frame loop. One per frame loop: a reset loop gets a fresh one.
class SceneManager {
    struct Key {};

public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    static SceneManager& Instance();
    // Drops every scene, object and builder without lifecycle calls.
    static void Reset();

    explicit SceneManager(Key);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // --- scenes -----------------------------------------------------------
    // A builder creates the scene's objects with SceneObject::Create; their Awake and
    // OnEnable run once the whole scene exists.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return _builders.count(name) != 0; }
    // Loads now. Null (and nothing changes) for an unregistered name. When the builder
    // throws, its half-built scene is dropped and the exception passes on.
    std::shared_ptr<Scene> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame. Null for an unregistered name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects. Refuses the last loaded scene and the persistent one.
    bool UnloadScene(const std::shared_ptr<Scene>& scene);
    bool UnloadScene(const std::string& name);  // the most recently loaded of that name
    std::shared_ptr<Scene> activeScene() const { return _active; }
    std::string activeSceneName() const { return _active ? _active->name() : std::string(); }
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    std::vector<std::shared_ptr<Scene>> loadedScenes() const { return _scenes; }
    std::shared_ptr<Scene> GetSceneByName(const std::string& name) const;
    std::shared_ptr<Scene> persistentScene() const { return _persistent; }

    // Moves the object's top-level ancestor into the persistent scene, which no load unloads.
    void DontDestroyOnLoad(const std::shared_ptr<SceneObject>& object);

    // --- look-ups (loaded scenes in load order, then the persistent one) --
    // The first object active in the hierarchy with that name.
    std::shared_ptr<SceneObject> Find(const std::string& name) const;
    std::shared_ptr<SceneObject> FindWithTag(const std::string& tag) const;
    std::vector<std::shared_ptr<SceneObject>> FindObjectsWithTag(const std::string& tag) const;
    // A top-level object of that name, active or not.
    std::shared_ptr<SceneObject> FindTopLevel(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const;

    // Every top-level object of every loaded scene and the persistent one.
    std::vector<std::shared_ptr<SceneObject>> AllRoots() const;

private:
    friend class SceneObject;
    friend class Component;
    friend void Destroy(const std::shared_ptr<SceneObject>&);
    friend void Destroy(const std::shared_ptr<Component>&);
    friend void DestroyImmediate(const std::shared_ptr<SceneObject>&);
    friend void DestroyImmediate(const std::shared_ptr<Component>&);

    std::shared_ptr<Scene> NewScene(const std::string& name);
    // The scene new top-level objects go to.
    std::shared_ptr<Scene> CreationScene();
    void UnloadNow(const std::shared_ptr<Scene>& scene);

    // Lifecycle.
    void RefreshTree(SceneObject& root);
    void RefreshComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunPause(bool paused);
    void QueueDestroy(const std::shared_ptr<SceneObject>& object);
    void QueueDestroy(const std::shared_ptr<Component>& component);
    void RunPendingDestroys();
    void RunPendingDestroyRounds();
    void DestroyObjectNow(const std::shared_ptr<SceneObject>& object);
    void DestroyComponentNow(const std::shared_ptr<Component>& component);

    // The phase lists: per frame phase, the live and started components that override its
    // hook, in hierarchy order (loaded scenes in load order, then the persistent one; each
    // object before its children, its components in order). Rebuilt from the hierarchy
    // only when something may have come in or moved; what leaves is skipped at its visit
    // and dropped when no phase is running.
    using PhaseList = std::vector<std::shared_ptr<Component>>;
    enum PhaseIndex { kFixedUpdateList, kUpdateList, kLateUpdateList, kPhaseLists };
    void HierarchyMoved() { _listsDirty = true; }
    void RebuildPhaseLists();
    void CompactPhaseLists();
    void CompactWhenIdle() {
        if (_listsStale && _phaseDepth == 0 && _batchDepth == 0) CompactPhaseLists();
    }
    template <class Hook>
    void RunPhase(PhaseIndex index, Hook hook);

    std::map<std::string, Builder> _builders;
    std::vector<std::shared_ptr<Scene>> _scenes;  // loaded, in load order
    std::shared_ptr<Scene> _persistent;
    std::shared_ptr<Scene> _active;
    std::shared_ptr<Scene> _building;
    int _nextHandle = 1;
    std::vector<std::weak_ptr<Component>> _pendingStarts;
    std::vector<std::weak_ptr<SceneObject>> _pendingObjectDestroys;
    std::vector<std::weak_ptr<Component>> _pendingComponentDestroys;
    std::vector<HookHandle> _hooks;
    // Each list is shared so a phase holds the one it walks while a later phase replaces it.
    std::shared_ptr<const PhaseList> _phaseLists[kPhaseLists];
    bool _listsDirty = true;
    bool _listsStale = false;  // a listed component left the live set
    int _phaseDepth = 0;       // phases running (a hook may step the loop)
    int _batchDepth = 0;       // many destructions in a row: compact once after them
    uint64_t _phaseCount = 0;
};

template <class T>
std::shared_ptr<T> SceneManager::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : AllRoots())
        if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& root : AllRoots())
        for (auto& t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(std::move(t));
    return found;
}

}  // namespace Platform
