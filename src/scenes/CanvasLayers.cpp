/*
 * Finds the persistent canvas and its named layers on demand and offers them to the scene code.
 * Instance caches the canvas, and each layer getter caches its object in a weak slot, searching by
 * name again when the object has gone. SetSceneFront uses those layers to place a scene or to make
 * the shared menus from templates. The show, hide, enter and quit calls do nothing when their
 * layer is absent.
 */
#include "scenes/CanvasLayers.h"

#include "core/util/SceneObjectExtensions.h"
#include "core/util/TapEffectCanvas.h"
#include "model/player/HomeBannerVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BattleStart.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The canvas last found, with the loop generation it was found in; the pointer counts only while
// that generation is the current one.
struct Cache {
    std::weak_ptr<CanvasLayers> canvas;
    uint64_t generation = 0;
};
Cache& Cached() {
    static Cache cache;
    return cache;
}
}  // namespace

std::shared_ptr<CanvasLayers> CanvasLayers::Instance() {
    auto& cache = Cached();
    // A hit needs the same generation and a canvas that is alive, not destroyed and still on an
    // object. A failed search is not remembered as an answer: the empty pointer does not lock, so
    // the next call searches again.
    if (cache.generation == Platform::Loop::generation())
        if (auto c = cache.canvas.lock(); c && !c->destroyed() && c->object()) return c;
    auto root = Platform::SceneManager::Instance().FindTopLevel("App");
    auto found = SceneObjectExtensions::FindDeep<CanvasLayers>(root, "Canvas", true);
    cache.canvas = found;
    cache.generation = Platform::Loop::generation();
    return found;
}

// Passes the layout's references through the clone map, so that they can follow the copied
// objects.
void CanvasLayers::OnCloned(const Platform::CloneMap& map) {
    map.Remap(transition);
    map.Remap(tapEffectCanvas);
    map.Remap(_mainMenuObject);
    map.Remap(_dummyObject);
}

// Shared lookup for the layers: a live object in `slot` is returned without a search, otherwise
// the canvas is searched by name and the slot refilled. The slot is weak, so it never keeps a
// removed layer alive.
std::shared_ptr<Platform::SceneObject> CanvasLayers::Layer(std::weak_ptr<Platform::SceneObject>& slot,
                                                            const std::string& name) {
    if (auto found = slot.lock(); found && !found->destroyed()) return found;
    auto found = SceneObjectExtensions::FindDeep(object(), name, true);
    slot = found;
    return found;
}

std::shared_ptr<Platform::Camera> CanvasLayers::mainCamera() {
    auto o = Layer(_mainCamera, "MainCamera");
    return o ? o->GetComponent<Platform::Camera>() : nullptr;
}
std::shared_ptr<HTTPConnectionModal> CanvasLayers::httpConnectionModal() {
    auto o = Layer(_httpConnectionModal, "HTTPConnectionModal");
    return o ? o->GetComponent<HTTPConnectionModal>() : nullptr;
}
std::shared_ptr<LoadingScene> CanvasLayers::loadingScene() {
    auto o = Layer(_loadingScene, "LoadingScene");
    return o ? o->GetComponent<LoadingScene>() : nullptr;
}
std::shared_ptr<Platform::Canvas> CanvasLayers::mainCanvas() {
    auto o = Layer(_mainCanvas, "MainCanvas");
    return o ? o->GetComponent<Platform::Canvas>() : nullptr;
}
std::shared_ptr<Platform::SceneObject> CanvasLayers::mainContentGO() {
    if (auto found = _mainContentGO.lock(); found && !found->destroyed()) return found;
    // The search starts at the main canvas, not at this object, so an object of the same name in
    // another layer is not picked up.
    auto canvas = Layer(_mainCanvas, "MainCanvas");
    auto found = SceneObjectExtensions::FindDeep(canvas, "MainContent", true);
    _mainContentGO = found;
    return found;
}
std::shared_ptr<Platform::SceneObject> CanvasLayers::mainUIContentGO() {
    if (auto found = _mainUIContentGO.lock(); found && !found->destroyed()) return found;
    auto canvas = Layer(_mainCanvas, "MainCanvas");
    auto found = SceneObjectExtensions::FindDeep(canvas, "MainUIContent", true);
    _mainUIContentGO = found;
    return found;
}
std::shared_ptr<Platform::SceneObject> CanvasLayers::mainOverlayGO() {
    if (auto found = _mainOverlayGO.lock(); found && !found->destroyed()) return found;
    auto canvas = Layer(_mainCanvas, "MainCanvas");
    auto found = SceneObjectExtensions::FindDeep(canvas, "MainOverlay", true);
    _mainOverlayGO = found;
    return found;
}
std::shared_ptr<Platform::SceneObject> CanvasLayers::blackOutInLayerGO() {
    return Layer(_blackOutInLayer, "BlackOutInLayer");
}

std::shared_ptr<BlackOutInLayer> CanvasLayers::blackOutInLayer() {
    // Being static, this goes through the live canvas, whichever instance the caller may hold.
    auto canvas = Instance();
    auto o = canvas ? canvas->blackOutInLayerGO() : nullptr;
    return o ? o->GetComponent<BlackOutInLayer>() : nullptr;
}

std::shared_ptr<Platform::Camera> CanvasLayers::RenderWithUICamera(const std::shared_ptr<Platform::Canvas>& canvas) {
    if (!canvas || !canvas->object()) return nullptr;
    // A canvas that already has a camera keeps it, with its render mode unchanged; this is also
    // what makes repeated calls create just one.
    if (auto camera = canvas->worldCamera.get()) return camera;
    auto camera = Platform::SceneObject::Create("UICamera", canvas->object())->AddComponent<Platform::Camera>();
    // Over the scene's own camera, and seeing only the UI, so no model counts as seen by it.
    camera->clearFlags = Platform::CameraClearFlags::Depth;
    camera->orthographic = true;
    camera->depth = 10.0f;
    const int ui = Platform::LayerMask::NameToLayer("UI");
    // An unknown layer gives a negative index, which must not be used as a shift count; the mask
    // is then 0 and the camera draws nothing. Index 5, for example, would give 32.
    camera->cullingMask = ui >= 0 ? 1 << ui : 0;
    canvas->renderMode = Platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    return camera;
}

bool CanvasLayers::SerchObject(const std::string& name) {
    auto content = mainUIContentGO();
    if (!content) return false;
    // Direct children only; a match deeper down does not count. EnsureFromTemplate relies on this
    // test to make each menu once.
    for (const auto& child : content->children())
        if (child->name() == name) return true;
    return false;
}

void CanvasLayers::InitRootCanvasGroup(SceneController* newController) {
    if (!newController || newController->displayType() != SceneController::DisplayType::Main) return;
    if (auto group = newController->rootCanvasGroup()) group->alpha = 0.0f;
}

void CanvasLayers::EnsureFromTemplate(const std::shared_ptr<Platform::SceneObject>& templateObject) {
    auto content = mainUIContentGO();
    if (!templateObject || !content || SerchObject(templateObject->name())) return;
    auto made = Platform::Instantiate(templateObject, content, false);
    if (!made) return;
    // The copy must bear the template's name, because the name is what the test above looks for;
    // under another name each call would add one more copy.
    made->setName(templateObject->name());
    // Starts hidden; whoever needs the menu activates it.
    made->SetActive(false);
}

// Only a main display is moved, below the main content layer. A field stays where it is and just
// gets the shared menus it needs, and a battle needs neither.
void CanvasLayers::SetSceneFront(SceneController* controller) {
    if (!controller) return;
    switch (controller->displayType()) {
        case SceneController::DisplayType::Field:
            EnsureMainMenu();
            EnsureFromTemplate(_dummyObject);
            break;
        case SceneController::DisplayType::Main:
            if (auto o = controller->object()) o->SetParent(mainContentGO(), false);
            break;
        case SceneController::DisplayType::Battle:
            break;
    }
}

void CanvasLayers::ShowHTTPConnectionModal(const std::string& text, bool isImageShow) {
    if (auto modal = httpConnectionModal()) modal->Show(text, isImageShow);
}
void CanvasLayers::HideHTTPConnectionModal(bool wait) {
    if (auto modal = httpConnectionModal()) modal->Hide(wait);
}
void CanvasLayers::ShowLoadingScene(const std::shared_ptr<VO::TipsMasterVO>& tipsVO) {
    if (auto screen = loadingScene()) screen->Show(tipsVO);
}
void CanvasLayers::HideLoadingScene(bool wait) {
    if (auto screen = loadingScene()) screen->Hide(wait);
}

void CanvasLayers::EnterOverlay() {
    if (auto o = mainOverlayGO()) o->SetActive(true);
}
void CanvasLayers::QuitOverlay() {
    if (auto o = mainOverlayGO()) o->SetActive(false);
}
void CanvasLayers::EnterUIContent() {
    if (auto o = mainUIContentGO()) o->SetActive(true);
}
void CanvasLayers::ShowLoginMenu() {
    // The flag is only read, not cleared, so each call logs again while a bonus is due. A canvas
    // with such a menu overrides this.
    if (!VO::LoginMenuVO::can_receive_login_bonus_flg) return;
    Platform::Log::Info("[CanvasManager] a login bonus is due; this canvas has no login-bonus menu");
}
void CanvasLayers::QuitUIContent() {
    if (auto o = mainUIContentGO()) o->SetActive(false);
}
void CanvasLayers::EnableTapEffect() {
    // Set by the layout rather than found by name, so a canvas without it simply has no tap
    // effect.
    if (tapEffectCanvas) tapEffectCanvas->EnableEffect(true);
}
void CanvasLayers::DisableTapEffect() {
    if (tapEffectCanvas) tapEffectCanvas->EnableEffect(false);
}

}  // namespace Quillmere::Voranth2::Scenes
