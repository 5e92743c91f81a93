#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "platform/async/Promise.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2::Scenes {

class CanvasLayers;
class SceneController;

// The one way the application changes scenes: quits the current controller through its
// transition, destroys it, loads the next scene alone, activates and enters its
// controller. It also owns the assets that live as long as one scene.
class SceneLoader : public Platform::Component {
public:
    using ControllerCallback = std::function<void(const std::shared_ptr<SceneController>&)>;

    // The loader on "SceneLoader" below the root object; null when none.
    static std::shared_ptr<SceneLoader> Instance();

    // Loaded after the next scene is loaded and before it is entered; emptied each time.
    std::vector<std::string> LoadAssetAddressList;
    std::vector<std::shared_ptr<Platform::Scene>> additiveSceneList;
    std::string currentSceneName = "Initialize";

    Core::AssetLoader& AssetLoader() { return _assetLoader; }

    // `showTips` is accepted for the callers' sake and changes nothing.
    void LoadSceneAsync(const std::string& newSceneName, ControllerCallback assetLoadCallback,
                        ControllerCallback beforeEnterCallback, bool modal, bool showTips);
    void LoadSceneAsync(const std::string& newSceneName, ControllerCallback beforeEnterCallback, bool showTips) {
        LoadSceneAsync(newSceneName, nullptr, std::move(beforeEnterCallback), true, showTips);
    }
    void LoadSceneAsync(const std::string& newSceneName, bool showTips) {
        LoadSceneAsync(newSceneName, nullptr, nullptr, true, showTips);
    }
    // Only the second half of a switch, without quitting the current controller.
    void LoadScene(const std::string& sceneName, ControllerCallback assetLoadCallback,
                   ControllerCallback beforeEnterCallback);
    // A catalogue scene by its address; additive ones are tracked until released.
    static Platform::Promise<std::shared_ptr<Platform::Scene>> LoadScene(const std::string& assetAddress,
                                                                       Platform::LoadSceneMode mode);
    void UnloadAdditiveScenes();
    void ReleaseAssets();
    void ReleaseAssetMemory() { ReleaseAssets(); }
    void CancelLoadOperetions() { _assetLoader.CancelLoadOperetions(); }
    bool IsLoaded(const std::string& name) const { return _assetLoader.IsLoaded(name); }
    void ShowHTTPConnectionModal(const std::string& text, bool isImageShow);
    void HideHTTPConnectionModal(bool wait);
    std::shared_ptr<SceneController> GetCurrentControllerBySceneName(const std::string& sceneName);
    std::shared_ptr<CanvasLayers> canvasManager() const;

private:
    void StartLoad(const std::string& sceneName, ControllerCallback assetLoadCallback,
                   ControllerCallback beforeEnterCallback, std::shared_ptr<SceneController> old, bool fullSwitch);
    void AfterLoad(const ControllerCallback& assetLoadCallback, const ControllerCallback& beforeEnterCallback,
                   const std::shared_ptr<SceneController>& old, bool fullSwitch);
    void BeforeEnter(const std::shared_ptr<SceneController>& controller, const ControllerCallback& beforeEnter);

    Core::AssetLoader _assetLoader;
};

}  // namespace Quillmere::Voranth2::Scenes
