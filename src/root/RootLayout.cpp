/*
 * Builds the object tree that stays under the application root. Build makes the scene loader,
 * materials, icon assets and sound objects first, then hands over to BuildCanvas, which stacks the
 * layers, overlays, windows and covers. Among siblings the order of creation is the order of
 * layering, so moving a block changes what lies over what. Parts are wired by storing shared
 * pointers in their owners' fields, and those that must not show yet start inactive, transparent
 * or with their picture switched off.
 */
#include "root/RootLayout.h"

#include "windows/icons/EquipmentIcons.h"
#include "windows/icons/UITextureAssets.h"
#include "windows/icons/UnitIconAssets.h"

#include "core/sound/BGMPlayer.h"
#include "core/sound/JinglePlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"
#include "core/util/TapEffectCanvas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BattleStart.h"
#include "scenes/BlackOutInLayer.h"
#include "home/HeaderManager.h"
#include "home/CanvasManager.h"
#include "rewards/loginbonus/LoginMenuController.h"
#include "scenes/LoginMenuTimeManager.h"
#include "social/ChatController.h"
#include "scenes/CanvasModal.h"
#include "scenes/CanvasOverlay.h"
#include "scenes/SceneLoader.h"
#include "windows/core/ReadyContentController.h"
#include "windows/core/TutorialMask.h"
#include "windows/core/WindowLayout.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
using Platform::SceneObject;

constexpr Platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Makes an object with a single coloured picture. The active flag is applied last, when the
// picture is already in place.
std::shared_ptr<SceneObject> Screen(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                    Platform::Color color, bool active) {
    auto o = SceneObject::Create(name, parent);
    o->AddComponent<Platform::Image>()->color = color;
    o->SetActive(active);
    return o;
}

// Works for a component type that has the canvas group, background and tip fields assigned below.
// It serves the loading screen and the connection modal, which thus share one structure and differ
// only in behaviour.
template <class Overlay>
std::shared_ptr<Overlay> MakeOverlay(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
    auto o = SceneObject::Create(name, parent);
    // Switched off before the overlay component is added, so that component is not active while
    // its references are still empty.
    o->SetActive(false);
    auto group = o->AddComponent<Platform::CanvasGroup>();
    // Hidden a second way: even when the object is switched on, nothing shows until the overlay
    // raises the alpha.
    group->alpha = 0.0f;
    auto background = o->AddComponent<Platform::Image>();
    background->color = kBlack;
    auto overlay = o->AddComponent<Overlay>();
    overlay->_canvasGroup = group;
    overlay->_backgroundImage = background;
    overlay->_textTips = SceneObject::Create("TextTips", o);
    overlay->_textTipsText = overlay->_textTips->template AddComponent<Platform::Text>();
    overlay->_imageTips = SceneObject::Create("ImageTips", o);
    // The tip picture takes no touches.
    overlay->_imageTips->template AddComponent<Platform::Image>()->raycastTarget = false;
    overlay->_textAndImageTips = SceneObject::Create("TextAndImageTips", o);
    overlay->_textAndImageTipsText = overlay->_textAndImageTips->template AddComponent<Platform::Text>();
    overlay->_textAndImageTipsImage = SceneObject::Create("TipImage", overlay->_textAndImageTips)
                                          ->template AddComponent<Platform::Image>();
    return overlay;
}

void BuildSound(const std::shared_ptr<SceneObject>& root) {
    auto object = SceneObject::Create("SoundManager", root);
    auto manager = object->AddComponent<Core::Sound::SoundManager>();
    // The mixer is in place before the players are created as children of the manager.
    manager->audioMixer = Platform::AudioMixer::CreateDefault();
    SceneObject::Create("BGM", object)->AddComponent<Core::Sound::BGMPlayer>();
    SceneObject::Create("SE", object)->AddComponent<Core::Sound::SEPlayer>();
    SceneObject::Create("Jingle", object)->AddComponent<Core::Sound::JinglePlayer>();
    SceneObject::Create("Voice", object)->AddComponent<Core::Sound::VoicePlayer>();
    SceneObject::Create("SESoundAssets", object)->AddComponent<Core::Sound::SESoundAssets>();
}

// Later parts use earlier ones: the windows and the header need the main canvas, the templates
// need their holder, and the tap effect needs both the templates and the canvas manager. Keep that
// order when adding a part.
void BuildCanvas(const std::shared_ptr<SceneObject>& root) {
    auto canvasObject = SceneObject::Create("Canvas", root);
    canvasObject->AddComponent<Platform::Canvas>();
    auto canvas = canvasObject->AddComponent<CanvasManager>();

    SceneObject::Create("MainCamera", canvasObject)->AddComponent<Platform::Camera>();
    auto mainCanvas = SceneObject::Create("MainCanvas", canvasObject);
    mainCanvas->AddComponent<Platform::Canvas>();
    // These names are looked up again: the auto battle window below finds its parent as
    // "MainUIContent", so renaming a layer here means renaming it there.
    for (const char* layer : {"MainContent", "MainUIContent", "MainOverlay"}) SceneObject::Create(layer, mainCanvas);
    // In the UI content layer, so a battle and the title put it away with the menus.
    canvas->_autoBattleModal = Shared::Window::AutoBattleModal::Build(mainCanvas->FindChild("MainUIContent"));
    // Above the screens, hidden until a field or the home sets it.
    Menu::HeaderManager::Build(mainCanvas);
    // The chat's buttons and window above the screens and the header, below the windows.
    ChatController::Build(mainCanvas);
    canvas->CreateBattleSkipWindow(mainCanvas);
    // Templates the canvas makes its menus from.
    auto templates = SceneObject::Create("Templates", canvasObject);
    // With the holder inactive, the templates under it do not show or run in place; only what is
    // made from them does.
    templates->SetActive(false);
    canvas->_loginMenuObject = Rewards::LoginMenuController::BuildTemplate(templates);
    // The hub is built by its own builder under the UI content layer; its template names it.
    canvas->_mainMenuObject = SceneObject::Create("MainMenu", templates);
    canvas->_dummyObject = ReadyContentController::BuildTemplate(templates);

    // The loading screen's own picture set, one drawn for each showing.
    auto loading = MakeOverlay<LoadingScene>("LoadingScene", canvasObject);
    // Fills however many slots the loading screen has. Slot 0 gets "loading_01" and slot 1 gets
    // "loading_02", each at 1280 by 720.
    for (size_t i = 0; i < loading->_tipImages.size(); ++i)
        loading->_tipImages[i] = std::make_shared<Platform::Sprite>(
            Platform::Sprite{"loading_0" + std::to_string(i + 1), 1280.0f, 720.0f});
    MakeOverlay<HTTPConnectionModal>("HTTPConnectionModal", canvasObject);

    Shared::Window::WindowLayout::Build(canvasObject);

    auto maskObject = SceneObject::Create("TutorialMask", canvasObject);
    // Kept inactive until its picture and its hole are assigned, then switched on at the end of
    // the block, so the mask does not become active half built.
    maskObject->SetActive(false);
    auto hole = SceneObject::Create("Hole", maskObject)->AddComponent<Platform::RectTransform>();
    auto mask = maskObject->AddComponent<TutorialMask>();
    mask->rootImage = maskObject->AddComponent<Platform::Image>();
    // Black at 0.6 alpha leaves the screen below dimmed but visible.
    mask->rootImage->color = {0.0f, 0.0f, 0.0f, 0.6f};
    // The dimming picture itself catches no touch, so it does not block the controls under it.
    mask->rootImage->raycastTarget = false;
    mask->maskTransform = hole;
    maskObject->SetActive(true);

    auto blackOut = Screen("BlackOutInLayer", canvasObject, kBlack, false);
    // Besides being inactive it starts fully transparent, so switching it on does not flash black
    // before a fade begins.
    blackOut->AddComponent<Platform::CanvasGroup>()->alpha = 0.0f;
    blackOut->AddComponent<BlackOutInLayer>();

    auto coverObject = SceneObject::Create("Transition", canvasObject);
    auto cover = coverObject->AddComponent<Transition>();
    // Each cover stands closed until it opens with its own state, as long as its routine waits.
    struct Cover {
        const char* name;
        // Points at a field of the Transition component, so the loop can fill both fields with the
        // same code. The component is held by cover throughout the loop, which keeps the pointers
        // valid.
        std::shared_ptr<BattleStart>* slot;
        const char* opening;
        float seconds;
    };
    // The two covers differ only in these rows: battleStart opens with kBattleState over 3
    // seconds, battleEnd with kFieldState over 1 second.
    for (const auto& c : {Cover{"BattleStart", &cover->battleStart, BattleStart::kBattleState, 3.0f},
                          Cover{"BattleEnd", &cover->battleEnd, BattleStart::kFieldState, 1.0f}}) {
        auto o = Screen(c.name, coverObject, kBlack, false);
        auto start = o->AddComponent<BattleStart>();
        // Each cover gets a controller of its own, since the opening state and its length differ.
        auto states = std::make_shared<Platform::AnimatorController>();
        states->AddState("Base", "BattleStart_Closed", 1.0f, true);
        states->AddState("Base", c.opening, c.seconds);
        start->animator = o->AddComponent<Platform::Animator>();
        start->animator->setController(states);
        *c.slot = start;
    }
    // Handed to the canvas manager only after both covers are in their slots.
    canvas->transition = cover;

    // Over everything, catching no tap itself: an effect where each touch begins.
    auto tapEffectObject = SceneObject::Create("TapEffectCanvas", canvasObject);
    tapEffectObject->AddComponent<Platform::Canvas>();
    tapEffectObject->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    // Filled first and given to AddComponent as a whole, so the component has its template and
    // camera from the moment it exists.
    Core::TapEffectCanvas tapEffect;
    tapEffect.canvasEffectTemplate = SceneObject::Create("TapEffect", templates);
    tapEffect.menuCamera = canvas->mainCamera();
    canvas->tapEffectCanvas = tapEffectObject->AddComponent<Core::TapEffectCanvas>(tapEffect);

    // Created last and left active, but with its fully transparent picture disabled. Enabled from
    // the start, that unseen picture would lie over the screens and take their touches.
    auto blocker = Screen("CanvasModal", canvasObject, {0.0f, 0.0f, 0.0f, 0.0f}, true);
    blocker->AddComponent<CanvasModal>();
    blocker->GetComponent<Platform::Image>()->setEnabled(false);
}
}  // namespace

void RootLayout::Build(const std::shared_ptr<SceneObject>& root) {
    // The child named "Canvas" is the mark of a finished build. Without this check a second call
    // would create every persistent object twice; a null root is ignored as well.
    if (!root || root->FindChild("Canvas")) return;
    SceneObject::Create("SceneLoader", root)->AddComponent<SceneLoader>();
    // The button looks' shared materials.
    auto materials = SceneObject::Create("Materials", root)->AddComponent<Shared::Materials>();
    materials->grayScele = std::make_shared<Platform::Material>("grayScele");
    materials->bright = std::make_shared<Platform::Material>("bright");
    materials->sepia = std::make_shared<Platform::Material>("sepia");
    // The unit icons' pictures, there from the sign-in for every list that shows units.
    Shared::UITextureAssets::Build(root);
    Shared::UnitIconAssets::Build(root);
    BuildSound(root);
    BuildCanvas(root);
    // The day-change clock's resume handling lives as long as the root.
    SceneObject::Create("LoginMenuTimeManager", root)->AddComponent<LoginMenuTimeManager>();
}

}  // namespace Quillmere::Voranth2::Scenes
