/*
 * Switches scenes in a chain of callbacks. LoadSceneAsync quits the current controller, whose
 * quit-complete handler releases the old scene's assets, destroys its object and calls StartLoad;
 * AfterLoad then finds the new controller, preloads the listed addresses and goes on to
 * BeforeEnter, which enters it. LoadScene with callbacks joins at StartLoad and leaves entering to
 * the caller. The steps may be frames apart, so each callback holds the loader weakly and stops
 * when it is gone. The static LoadScene is a separate path that loads a scene by address and
 * reports through a promise.
 */
#include "scenes/SceneLoader.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "scenes/Tips.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The generation tells which run of the platform loop the loader was found in; one found in
// another run is not returned, even if it is still alive.
struct Cache {
    std::weak_ptr<SceneLoader> loader;
    uint64_t generation = 0;
};
Cache& Cached() {
    static Cache cache;
    return cache;
}

// An error thrown by a caller's callback is reported and the switch goes on. The controller passed
// may be null.
void Call(const SceneLoader::ControllerCallback& callback, const std::shared_ptr<SceneController>& controller) {
    if (callback) CallReported([&] { callback(controller); });
}

// Finds the controller by its object's name, which SceneController::Awake sets to the scene name.
// Null when the name is not below the root or carries no controller.
std::shared_ptr<SceneController> ControllerOn(const std::shared_ptr<Platform::SceneObject>& searchRoot,
                                              const std::string& name) {
    auto found = SceneObjectExtensions::FindDeep(searchRoot, name, true);
    return found ? found->GetComponentInChildren<SceneController>(true) : nullptr;
}
}  // namespace

std::shared_ptr<SceneLoader> SceneLoader::Instance() {
    auto& cache = Cached();
    if (cache.generation == Platform::Loop::generation())
        if (auto l = cache.loader.lock(); l && !l->destroyed() && l->object()) return l;
    auto root = Platform::SceneManager::Instance().FindTopLevel("App");
    auto found = SceneObjectExtensions::FindDeep<SceneLoader>(root, "SceneLoader", true);
    // A failed search is stored too, but as an empty pointer, so the next call searches again.
    cache.loader = found;
    cache.generation = Platform::Loop::generation();
    return found;
}

std::shared_ptr<CanvasLayers> SceneLoader::canvasManager() const { return CanvasLayers::Instance(); }

void SceneLoader::ShowHTTPConnectionModal(const std::string& text, bool isImageShow) {
    if (auto canvas = canvasManager()) canvas->ShowHTTPConnectionModal(text, isImageShow);
}

void SceneLoader::HideHTTPConnectionModal(bool wait) {
    if (auto canvas = canvasManager()) canvas->HideHTTPConnectionModal(wait);
}

// Looks in three places in order: the main content of the persistent canvas, the scene's own
// "Canvas" if it is active, and last any loaded controller. That last step ignores the name, so
// the result may belong to another scene.
std::shared_ptr<SceneController> SceneLoader::GetCurrentControllerBySceneName(const std::string& sceneName) {
    auto& scenes = Platform::SceneManager::Instance();
    std::shared_ptr<SceneController> found;
    if (auto canvas = canvasManager()) found = ControllerOn(canvas->mainContentGO(), sceneName);
    if (!found) {
        auto sceneCanvas = scenes.FindTopLevel("Canvas");
        if (sceneCanvas && sceneCanvas->activeInHierarchy()) found = ControllerOn(sceneCanvas, sceneName);
    }
    if (!found) found = scenes.FindObjectOfType<SceneController>(true);
    return found;
}

void SceneLoader::UnloadAdditiveScenes() {
    // The list is emptied before the first unload, so nothing that runs during the unloading finds
    // these scenes still tracked.
    auto scenes = std::exchange(additiveSceneList, {});
    for (const auto& scene : scenes) Platform::SceneManager::Instance().UnloadScene(scene);
}

void SceneLoader::ReleaseAssets() {
    _assetLoader.ReleaseAssetAll();
    UnloadAdditiveScenes();
}

Platform::Promise<std::shared_ptr<Platform::Scene>> SceneLoader::LoadScene(const std::string& assetAddress,
                                                                          Platform::LoadSceneMode mode) {
    auto loader = Instance();
    // A single load replaces the tracked additive scenes, so they are unloaded first. Without a
    // loader the scene still loads, but additive ones are not tracked.
    if (mode == Platform::LoadSceneMode::Single && loader) loader->UnloadAdditiveScenes();
    Platform::Promise<std::shared_ptr<Platform::Scene>> promise;
    std::weak_ptr<SceneLoader> weak = loader;
    // Shared by both ways below; it needs a name that is already registered.
    auto load = [promise, mode, weak](const std::string& name) {
        auto operation = Platform::SceneManager::Instance().LoadSceneAsync(name, mode);
        if (!operation) {
            promise.Reject(std::make_exception_ptr(std::runtime_error("no scene at " + name)));
            return;
        }
        operation->OnCompleted([promise, mode, weak](const std::shared_ptr<Platform::Scene>& scene) {
            // Tracked before the promise resolves, so a handler that releases the additive scenes
            // at once includes this one.
            if (mode == Platform::LoadSceneMode::Additive)
                if (auto l = weak.lock(); l && !l->destroyed()) l->additiveSceneList.push_back(scene);
            promise.Resolve(scene);
        });
    };
    if (Platform::SceneManager::Instance().IsRegistered(assetAddress)) {
        load(assetAddress);
        return promise;
    }
    // A scene of the asset catalogue: read its template, register it, then load it.
    auto& assets = Platform::AssetSystem::Instance();
    // An unknown address is rejected here, before any read is started.
    if (!assets.Locate(assetAddress)) {
        promise.Reject(std::make_exception_ptr(std::runtime_error("no scene at " + assetAddress)));
        return promise;
    }
    auto read = assets.LoadAssetAsync<Platform::TemplateAsset>(assetAddress);
    read.OnCompleted([load, promise, assetAddress](const auto& op) {
        auto scene = op.Status() == Platform::AsyncOperationStatus::Succeeded ? op.Result() : nullptr;
        if (scene) {
            if (scene->isScene()) scene->RegisterScene();
            // The registered scene keeps its own copy of the template.
            Platform::AssetSystem::Instance().Release(scene);
        }
        // Covers a failed read as well as an asset that was read but is not a scene; the latter
        // has been released above all the same.
        if (!scene || !scene->isScene()) {
            promise.Reject(std::make_exception_ptr(std::runtime_error("no scene at " + assetAddress)));
            return;
        }
        // The template's own scene name is used from here on, which may differ from the address.
        load(scene->sceneName());
    });
    return promise;
}

void SceneLoader::LoadSceneAsync(const std::string& newSceneName, ControllerCallback assetLoadCallback,
                                 ControllerCallback beforeEnterCallback, bool modal, bool showTips) {
    auto canvas = canvasManager();
    // Comes before the checks below, so the main camera is switched on even when the request is
    // then ignored or refused.
    if (auto camera = canvas ? canvas->mainCamera() : nullptr) {
        camera->setEnabled(true);
        if (auto o = camera->object()) o->SetActive(true);
    }
    if (newSceneName == "Initialize") return;
    // A request for the scene already shown is ignored, except for "Title" and "Field", which are
    // quit and loaded anew.
    if (currentSceneName != "Title" && currentSceneName != "Field" && newSceneName == currentSceneName) return;
    // Refused before the current scene quits: a name nothing builds would leave no scene at all.
    if (!Platform::SceneManager::Instance().IsRegistered(newSceneName)) {
        Platform::Log::Error("[SceneLoader] no scene named " + newSceneName);
        return;
    }
    if (modal && canvas) canvas->ShowHTTPConnectionModal("", false);

    auto current = GetCurrentControllerBySceneName(currentSceneName);
    std::weak_ptr<SceneLoader> weak = std::static_pointer_cast<SceneLoader>(shared_from_this());
    auto startLoad = [weak, newSceneName, assetLoadCallback, beforeEnterCallback](
                         const std::shared_ptr<SceneController>& old) {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->StartLoad(newSceneName, assetLoadCallback, beforeEnterCallback, old, true);
    };
    // With nothing to quit, the load starts at once; no assets are released on this path.
    if (!current) {
        startLoad(nullptr);
        return;
    }
    std::weak_ptr<SceneController> weakCurrent = current;
    // Added before Quit is called, since a transition that finishes at once would otherwise
    // complete without this handler. The controller is captured weakly because the handler is
    // stored in that same controller, and a strong pointer would keep it alive for good.
    current->onQuitComplete.Add([weak, weakCurrent, startLoad] {
        auto self = weak.lock();
        auto old = weakCurrent.lock();
        if (!self || !old) return;
        auto oldObject = old->object();
        if (oldObject) oldObject->SetActive(false);
        // Has to come before startLoad: the next scene preloads into the same asset loader, and a
        // later release would drop its assets too.
        self->ReleaseAssets();
        // Leaving a battle blackens the screen without a fade before the battle's object is
        // destroyed. SceneController::CallOnBeforeEnter lifts the black again for the next scene.
        if (old->displayType() == SceneController::DisplayType::Battle) {
            if (auto layer = CanvasLayers::blackOutInLayer()) {
                if (auto o = layer->object()) o->SetActive(true);
                layer->BlackOutNowait();
            }
        }
        if (oldObject && !oldObject->destroyed()) Platform::Destroy(oldObject);
        // The old controller is handed on by shared pointer, so it outlives its destroyed object
        // until AfterLoad has cleared its callbacks.
        startLoad(old);
    });
    current->Quit();
}

void SceneLoader::LoadScene(const std::string& sceneName, ControllerCallback assetLoadCallback,
                            ControllerCallback beforeEnterCallback) {
    StartLoad(sceneName, std::move(assetLoadCallback), std::move(beforeEnterCallback), nullptr, false);
}

// Runs the caller's callback before the controller is entered. Main and field scenes are then
// entered directly, while a battle is entered from the callback of the black-out, or directly when
// there is no black layer.
void SceneLoader::BeforeEnter(const std::shared_ptr<SceneController>& controller,
                              const ControllerCallback& beforeEnter) {
    Call(beforeEnter, controller);
    // The callback may have destroyed the controller, and a scene may have none; either way
    // nothing is entered.
    if (!controller || controller->destroyed()) return;
    auto canvas = canvasManager();
    if (controller->displayType() != SceneController::DisplayType::Battle) {
        if (canvas) canvas->SetSceneFront(controller.get());
        if (controller->isHideWhenSceneLoaded()) HideHTTPConnectionModal(false);
        controller->Enter();
        return;
    }
    // The black-out may end after the loader or the controller is gone, so both are held weakly
    // and checked again in the callback.
    std::weak_ptr<SceneLoader> weak = std::static_pointer_cast<SceneLoader>(shared_from_this());
    std::weak_ptr<SceneController> weakController = controller;
    auto enter = [weak, weakController] {
        auto self = weak.lock();
        auto c = weakController.lock();
        if (!self || !c || c->destroyed()) return;
        self->HideHTTPConnectionModal(false);
        if (auto canvas = self->canvasManager()) canvas->SetSceneFront(c.get());
        c->Enter();
    };
    if (auto layer = CanvasLayers::blackOutInLayer())
        layer->BlackOut(enter);
    else
        enter();
}

void SceneLoader::StartLoad(const std::string& sceneName, ControllerCallback assetLoadCallback,
                            ControllerCallback beforeEnterCallback, std::shared_ptr<SceneController> old,
                            bool fullSwitch) {
    auto operation = Platform::SceneManager::Instance().LoadSceneAsync(sceneName, Platform::LoadSceneMode::Single);
    // When the load cannot start, neither callback runs. The connection overlay is hidden here
    // because the step that normally hides it is not reached.
    if (!operation) {
        Platform::Log::Error("[SceneLoader] no scene named " + sceneName);
        HideHTTPConnectionModal(false);
        return;
    }
    std::weak_ptr<SceneLoader> weak = std::static_pointer_cast<SceneLoader>(shared_from_this());
    // Goes on in the frame the scene has loaded, so a switch with nothing to preload
    // enters the new scene in that same frame.
    operation->OnCompleted([weak, assetLoadCallback = std::move(assetLoadCallback),
                            beforeEnterCallback = std::move(beforeEnterCallback), old = std::move(old),
                            fullSwitch](const std::shared_ptr<Platform::Scene>&) {
        auto self = weak.lock();
        if (self && !self->destroyed()) self->AfterLoad(assetLoadCallback, beforeEnterCallback, old, fullSwitch);
    });
}

void SceneLoader::AfterLoad(const ControllerCallback& assetLoadCallback, const ControllerCallback& beforeEnterCallback,
                            const std::shared_ptr<SceneController>& old, bool fullSwitch) {
    // Taken from the active scene, not from the requested name. The controller lookup and the
    // repeat check of the next LoadSceneAsync both rely on it.
    currentSceneName = Platform::SceneManager::Instance().activeSceneName();
    auto controller = GetCurrentControllerBySceneName(currentSceneName);
    if (auto canvas = canvasManager()) canvas->InitRootCanvasGroup(controller.get());
    if (controller)
        if (auto o = controller->object()) o->SetActive(true);

    std::weak_ptr<SceneLoader> weak = std::static_pointer_cast<SceneLoader>(shared_from_this());
    // Runs at once or after the preload. It holds the new and the old controller strongly, so both
    // objects last until it has run.
    auto enter = [weak, controller, beforeEnterCallback, old, fullSwitch] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (fullSwitch)
            self->BeforeEnter(controller, beforeEnterCallback);
        else
            Call(beforeEnterCallback, controller);
        // Drops the quit-complete handlers of the old controller, among them the one
        // LoadSceneAsync added, so another quit-complete call cannot start a second load.
        if (old) old->ClearCallbacks();
    };
    if (fullSwitch) {
        // Called before the preload starts, so addresses the callback adds to LoadAssetAddressList
        // are loaded in this same pass.
        Call(assetLoadCallback, controller);
        auto tip = GameEnvironment::Root().Tips().NextDownloadImagePath();
        // The next tip picture joins the list, so it is held before the new scene is entered.
        if (!tip.empty()) LoadAssetAddressList.push_back(tip);
        GameEnvironment::Windows().CloseAllWindow();
    } else if (assetLoadCallback) {
        // A load without a full switch preloads only when there is an asset callback; otherwise it
        // goes straight to enter and leaves the list as it is.
        Call(assetLoadCallback, controller);
    } else {
        enter();
        return;
    }
    // Preloaded as the platform's default kind: what the next screens test is that it is held.
    // The callback comes at once when everything listed is held already.
    _assetLoader.LoadAssets<Platform::TextAsset>(
        LoadAssetAddressList,
        [weak, enter](const auto&) {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // Emptied before enter, so addresses added while the scene is being entered stay in
            // the list for the next switch.
            self->LoadAssetAddressList.clear();
            self->HideHTTPConnectionModal(false);
            enter();
        },
        false);
}

}  // namespace Quillmere::Voranth2::Scenes
