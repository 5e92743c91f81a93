#pragma once

#include <memory>
#include <string>

#include "model/master/TipsMasterVO.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasOverlay.h"

namespace Quillmere::Core {
class TapEffectCanvas;
}

namespace Quillmere::Voranth2::Scenes {

class SceneController;
class Transition;

// The persistent canvas as the scene framework sees it: its layers by name, the shared
// menus made from templates, the scene put in front, and the overlays. The home's canvas
// (CanvasManager) adds its menus.
class CanvasLayers : public Platform::Component {
public:
    // The canvas on "Canvas" below the root object; null when none.
    static std::shared_ptr<CanvasLayers> Instance();

    // Set in the layout.
    std::shared_ptr<Scenes::Transition> transition;
    std::shared_ptr<Core::TapEffectCanvas> tapEffectCanvas;
    std::shared_ptr<Platform::SceneObject> _mainMenuObject;
    std::shared_ptr<Platform::SceneObject> _dummyObject;

    std::shared_ptr<Platform::Camera> mainCamera();
    std::shared_ptr<HTTPConnectionModal> httpConnectionModal();
    std::shared_ptr<LoadingScene> loadingScene();
    std::shared_ptr<Platform::Canvas> mainCanvas();
    std::shared_ptr<Platform::SceneObject> mainContentGO();
    std::shared_ptr<Platform::SceneObject> mainUIContentGO();
    std::shared_ptr<Platform::SceneObject> mainOverlayGO();
    std::shared_ptr<Platform::SceneObject> blackOutInLayerGO();
    std::shared_ptr<Scenes::Transition> Transition() const { return transition; }
    // The black-out layer of the live canvas; null when none.
    static std::shared_ptr<BlackOutInLayer> blackOutInLayer();
    // Has a screen canvas drawn by a UI camera of its own (made below it once) and returns
    // that camera: a plate that stands over a unit is placed through the camera its canvas
    // renders with, and an overlay canvas has none.
    static std::shared_ptr<Platform::Camera> RenderWithUICamera(const std::shared_ptr<Platform::Canvas>& canvas);

    // Whether a direct child of the UI content layer has that name.
    bool SerchObject(const std::string& name);
    // A main display starts transparent; the enter fade brings it in.
    void InitRootCanvasGroup(SceneController* newController);
    void SetSceneFront(SceneController* controller);

    void ShowHTTPConnectionModal(const std::string& text, bool isImageShow);
    void HideHTTPConnectionModal(bool wait);
    void ShowLoadingScene(const std::shared_ptr<VO::TipsMasterVO>& tipsVO);
    void HideLoadingScene(bool wait);
    void EnterOverlay();
    void QuitOverlay();
    void EnterUIContent();
    // The login-bonus menu when one is due; the home's canvas has it.
    virtual void ShowLoginMenu();
    virtual void HideLoginMenu() {}
    void QuitUIContent();
    void EnableTapEffect();
    void DisableTapEffect();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    // The instance of `templateObject` below the UI content layer, made once.
    void EnsureFromTemplate(const std::shared_ptr<Platform::SceneObject>& templateObject);
    // The main-menu hub below the UI content layer, made once; the home's canvas builds it.
    virtual void EnsureMainMenu() { EnsureFromTemplate(_mainMenuObject); }

private:
    std::shared_ptr<Platform::SceneObject> Layer(std::weak_ptr<Platform::SceneObject>& slot, const std::string& name);

    std::weak_ptr<Platform::SceneObject> _mainCamera, _httpConnectionModal, _loadingScene, _mainCanvas,
        _mainContentGO, _mainUIContentGO, _mainOverlayGO, _blackOutInLayer;
};

}  // namespace Quillmere::Voranth2::Scenes
