/*
 * Creates the object trees of the startup, home and field scenes and registers a builder for each
 * under the scene's name, for the scene manager to run when that scene loads. Small helpers make
 * the labels, buttons and window frames that the title is assembled from. The builders share one
 * order: create the root inactive, add the components and fill the controller's fields, then
 * activate the root, so that the controller does not wake with those fields empty. Register has to
 * run before the first of these scenes is loaded by name.
 */
#include "startup/StartupScenes.h"

#include <string>

#include "core/assets/AssetAddressPaths.h"
#include "core/debug/VersionChecker.h"
#include "core/sound/PackagedSounds.h"
#include "field/FieldUIManager.h"
#include "field/InputController.h"
#include "field/TutorialFieldSceneController.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/MiniMap.h"
#include "field/ui/DailyMissionListController.h"
#include "items/production/ProductionHub.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "home/HomeSceneController.h"
#include "startup/InitializeSceneController.h"
#include "startup/PrologueSceneController.h"
#include "startup/TitleSceneController.h"
#include "startup/TransferWindow.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
using Platform::SceneObject;

// Takes no raycasts, so a caption laid over a button does not catch the tap meant for the button.
std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                      const std::string& text = {}, glm::vec2 position = {}) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = {400.0f, 40.0f};
    auto label = o->AddComponent<Platform::Text>();
    label->text = text;
    label->raycastTarget = false;
    return label;
}

// The caption child is 400 wide and the button 200, but the caption ignores raycasts, so it does
// not widen the tap area beyond the button's own image.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             const std::string& label, glm::vec2 position) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = {200.0f, 60.0f};
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    Label("Text", o, label);
    return button;
}

// A window's root: a rectangle, a canvas group, a title and a message.
std::shared_ptr<SceneObject> WindowFrame(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                         const std::string& title, const std::string& text) {
    auto root = SceneObject::Create(name, parent);
    auto rect = root->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = {592.0f, 472.0f};
    root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Platform::Image>();
    Label("TitleText", root, title, {0.0f, 180.0f});
    Label("MainText", root, text, {0.0f, 20.0f});
    return root;
}

// A main display: the controller's object with its canvas group inside the scene's "Canvas".
std::shared_ptr<SceneObject> MainRoot(const std::string& name) {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto root = SceneObject::Create(name, canvas);
    // Handed back inactive: the caller adds the controller, fills its fields and must then
    // activate the root itself.
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();
    root->AddComponent<Platform::CanvasGroup>();
    return root;
}

// One state of `seconds`, looping or played once.
std::shared_ptr<Platform::AnimatorController> OneState(const char* state, float seconds, bool loop) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Base", state, seconds, loop);
    return controller;
}

void BuildTitle() {
    auto root = MainRoot("Title");
    // The title waits for its "Logo" to end before the music and the title call: a short
    // sting, over before a player can reach the start button.
    root->AddComponent<Platform::Animator>()->setController(OneState(TitleSceneController::kLogoState, 0.2f, false));
    root->AddComponent<Core::VersionChecker>();
    auto templates = SceneObject::Create("WindowTemplates", root);
    // Under an inactive parent the windows below neither show nor wake; they are there as
    // templates.
    templates->SetActive(false);

    auto terms = WindowFrame("TermsWindow", templates, "利用規約", "利用規約に同意のうえ、ゲームを開始してください。");
    MakeButton("TermsButton", terms, "利用規約", {0.0f, -60.0f});
    // The two buttons stand 300 apart and are 200 wide, which leaves a gap of 100 between them.
    MakeButton("DecideButton", terms, "同意する", {-150.0f, -160.0f});
    MakeButton("CancelButton", terms, "同意しない", {150.0f, -160.0f});
    // Added after the buttons and given no pointers to them here, so keep the child names and this
    // order when changing the window.
    auto termsWindow = terms->AddComponent<TermsWindow>();

    auto clearing = WindowFrame("NowCacheClearingWindow", templates, "確認", "キャッシュクリア中…");
    clearing->AddComponent<NowCacheClearingWindow>();
    auto cache = WindowFrame("CacheClearWindow", templates, "確認", "キャッシュクリアしますか？");
    MakeButton("YesButton", cache, "はい", {-150.0f, -160.0f});
    MakeButton("NoButton", cache, "いいえ", {150.0f, -160.0f});
    auto cacheWindow = cache->AddComponent<CacheClearWindow>();
    // The question window carries the progress window's template, which is why that one is built
    // first.
    cacheWindow->_nowCacheClearingWindowTemplate = clearing;

    auto title = root->AddComponent<TitleSceneController>();
    title->clientVersion = Label("ClientVersion", root, {}, {500.0f, -330.0f});
    title->playerId = Label("PlayerId", root, {}, {-500.0f, -330.0f});
    title->logoGO = SceneObject::Create("Logo", root);
    SceneObject::Create("LogoAnimation", title->logoGO)
        ->AddComponent<Platform::Animator>()
        ->setController(OneState("LogoAnimation", 2.0f, true));
    // Same state name as on the root, but this one loops over 2 seconds and so has no end; the
    // root's single run of 0.2 seconds is the one that finishes.
    title->logoGO->AddComponent<Platform::Animator>()->setController(OneState(TitleSceneController::kLogoState, 2.0f, true));
    title->tapStartObj = SceneObject::Create("TapStart", root);
    // Hidden at first; the start button built below is a separate object and stays active.
    title->tapStartObj->SetActive(false);
    title->termsWindow = termsWindow;
    title->cacheClearWindow = cacheWindow;
    // Placed under the same inactive parent as the other windows, so it stays hidden too.
    title->transferWindow = TransferWindow::BuildTemplate(templates);
    title->startButton = MakeButton("StartButton", root, "タップしてスタート", {0.0f, -150.0f});
    title->informationButton = MakeButton("InformationButton", root, "お知らせ", {-500.0f, 300.0f});
    title->transferButton = MakeButton("TransferButton", root, "引き継ぎ", {-500.0f, 220.0f});
    title->cacheClerButton = MakeButton("CacheClearButton", root, "キャッシュクリア", {-500.0f, 140.0f});
    title->supportButton = MakeButton("SupportButton", root, "お問い合わせ", {-500.0f, 60.0f});
    title->skipButton = MakeButton("SkipButton", root, "スキップ", {500.0f, 300.0f});
    // The title's own music and calls, packaged with the application: they play before the
    // sign-in has read the asset catalogue.
    using Core::Sound::PackagedSounds;
    title->_bgm = PackagedSounds::ReadSound<Core::Sound::BGMData>(Core::AssetAddressPaths::BgmAssetPath(), "bgm_title");
    // A call for which ReadSound gives nothing is left out, so the list holds none, one or two
    // entries and never a null: with vo_title_02 missing it has just vo_title_01.
    for (const char* call : {"vo_title_01", "vo_title_02"})
        if (auto voice = PackagedSounds::ReadSound<Core::Sound::VoiceData>(Core::AssetAddressPaths::VoiceAssetPath(), call))
            title->titleCallList.push_back(std::move(voice));
    // Has to come last: activated earlier, the controller would wake before its buttons, windows
    // and sounds were assigned.
    root->SetActive(true);
}

// There are no fields to fill here, but the controller is still added before activation, as in
// BuildTitle.
void BuildInitialize() {
    auto root = MainRoot("Initialize");
    root->AddComponent<InitializeSceneController>();
    root->SetActive(true);
}

void BuildPrologue() {
    auto root = MainRoot("Prologue");
    root->AddComponent<PrologueSceneController>();
    root->SetActive(true);
}

// Works for a controller type with a maskImage member. It returns the controller already active,
// so what the caller sets on it afterwards, such as miniMap, is not there yet when it wakes.
template <class Controller>
std::shared_ptr<Controller> BuildField(const std::string& name) {
    auto root = SceneObject::Create(name);
    root->SetActive(false);
    auto mask = SceneObject::Create("MaskImage", root);
    mask->AddComponent<Platform::Image>();
    auto controller = root->AddComponent<Controller>();
    controller->maskImage = mask;
    root->SetActive(true);
    return controller;
}
}  // namespace

// Stores the builders and builds nothing yet; the names must match those passed to the scene
// loader, such as "Prologue" in PrologueSceneController::LoadScene.
void StartupScenes::Register() {
    auto& scenes = Platform::SceneManager::Instance();
    scenes.Register("Initialize", [](Platform::Scene&) { BuildInitialize(); });
    scenes.Register("Title", [](Platform::Scene&) { BuildTitle(); });
    scenes.Register("Prologue", [](Platform::Scene&) { BuildPrologue(); });
    scenes.Register("Home", [](Platform::Scene&) { BuildField<HomeSceneController>("Home"); });
    scenes.Register("TutorialField", [](Platform::Scene&) {
        BuildField<TutorialFieldSceneController>("TutorialField");
        // Walked like any field, with the HUD's tutorial notice; no minimap.
        Platform::SceneObject::Create("InputController")->AddComponent<Field::InputController>();
        Field::FieldUIManager::Build(nullptr);
    });
    scenes.Register("Field", [](Platform::Scene&) {
        auto field = BuildField<Field::FieldSceneController>("Field");
        Platform::SceneObject::Create("InputController")->AddComponent<Field::InputController>();
        // The HUD comes before the production hub and the minimap because both are built under its
        // object.
        auto hud = Field::FieldUIManager::Build(nullptr);
        hud->ProductionControllerTemplate = Production::BuildProductionHub(hud->object());
        field->miniMap = Field::MiniMap::Build(hud->object());
        // The goal band goes with the minimap: a quest that hides its map hides the walk to its goals.
        field->notice = hud->fieldNoticeObject;
    });
}

}  // namespace Quillmere::Voranth2::Scenes
