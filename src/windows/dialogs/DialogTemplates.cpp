/*
 * Builds in code the object trees that the shared dialogs are cloned from, and hands them out
 * through static getters. Build hangs a DialogTemplates on the window layer's object and fills its
 * slots; the getters find that component again through the WindowManager instance, so they give
 * null until both exist. Small helpers make the placed elements, labels, buttons and the common
 * frame that the larger templates are put together from. Child names are part of the contract,
 * since a dialog may look its children up by name, as the reward list does with "ContentChild" and
 * "Background".
 */
#include "windows/dialogs/DialogTemplates.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/dialogs/PlayerInfoWindow.h"
#include "windows/dialogs/ProfileWindow.h"
#include "windows/dialogs/SmallDialogs.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProfileFaceIcon.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {

using Platform::SceneObject;

// Looked up afresh on each call and not cached, so the getters follow the window layer that is
// current and hold nothing once it is gone.
std::shared_ptr<DialogTemplates> Held() {
    auto layer = WindowManager::instance();
    return layer ? layer->object()->GetComponent<DialogTemplates>() : nullptr;
}

// The base of the other helpers: a named child with a RectTransform, placed by its offset from the
// anchor and its size.
std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                     glm::vec2 position, glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                      glm::vec2 position, int fontSize = 28) {
    auto text = Element(name, parent, position, {400.0f, 48.0f})->AddComponent<Platform::Text>();
    text->fontSize = fontSize;
    // A label often lies on top of a button; if it took raycasts it would catch the tap meant for
    // the button below.
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::Button> AddButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                            glm::vec2 position, const std::string& label) {
    auto o = Element(name, parent, position, {240.0f, 80.0f});
    // This outer Image keeps its default raycast setting, while the inner "Image" and the label
    // are switched off, so a tap lands on the object that carries the Button.
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    Element("Image", o, {0.0f, 0.0f}, {240.0f, 80.0f})->AddComponent<Platform::Image>()->raycastTarget = false;
    Label("Text", o, {0.0f, 0.0f})->text = label;
    return button;
}

// The common body of the windows: a canvas group, a backing image, and the "TitleText" and
// "MainText" labels, both left without text. Its 592 by 472 equals _minX and _minY of YesNoWindow.
std::shared_ptr<SceneObject> Frame(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
    auto root = Element(name, parent, {0.0f, 0.0f}, {592.0f, 472.0f});
    root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Platform::Image>();
    Label("TitleText", root, {0.0f, 180.0f}, 32);
    auto message = Label("MainText", root, {0.0f, 20.0f});
    message->object()->AddComponent<Platform::ContentSizeFitter>();
    return root;
}

// The item picture of the shared icon, bare.
std::shared_ptr<SceneObject> Icon(const std::shared_ptr<SceneObject>& parent) {
    auto o = Element("ItemIcon", parent, {0.0f, 40.0f}, {120.0f, 120.0f});
    ItemIconTextureAssets::AddTo(o);
    auto icon = o->AddComponent<ItemIconManager>();
    // The layers are made from back to front, base, picture, frame and then the texts, because
    // later siblings are drawn over earlier ones.
    icon->baseImage = Element("Base", o, {0.0f, 0.0f}, {120.0f, 120.0f})->AddComponent<Platform::RawImage>();
    icon->iconImage = Element("Icon", o, {0.0f, 0.0f}, {120.0f, 120.0f})->AddComponent<Platform::RawImage>();
    auto frame = Element("Frame", o, {0.0f, 0.0f}, {120.0f, 120.0f});
    icon->frameImage = frame->AddComponent<Platform::RawImage>();
    frame->AddComponent<Platform::Button>();
    icon->itemName = Label("Name", o, {0.0f, -70.0f}, 20);
    icon->itemNum = Label("Num", o, {30.0f, -40.0f}, 20);
    icon->selectFrame = Element("SelectFrame", o, {0.0f, 0.0f}, {120.0f, 120.0f});
    // Starts hidden, so a fresh icon does not look selected.
    icon->selectFrame->SetActive(false);
    return o;
}

// Makes a controller whose states all sit on the "Base" layer, each with its length in seconds.
// The pop-up's In, Stay and Exit of 0.4, 0.8 and 0.3 come to 1.5 seconds together.
std::shared_ptr<Platform::AnimatorController> States(std::initializer_list<std::pair<const char*, float>> states) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    for (const auto& [name, seconds] : states) controller->AddState("Base", name, seconds);
    return controller;
}

// Another player's profile with its eight buttons, all but chat and chase hidden by the
// window itself; it closes through its backdrop.
std::shared_ptr<PlayerInfoWindow> PlayerInfoTemplate(const std::shared_ptr<SceneObject>& holder) {
    auto root = Frame("PlayerInfoWindow", holder);
    auto window = root->AddComponent<PlayerInfoWindow>();
    window->_faceIcon = Element("PlayerInfoFace", root, {-180.0f, 80.0f}, {120.0f, 120.0f})->AddComponent<Platform::RawImage>();
    window->_faceIcon->raycastTarget = false;
    window->_playerName = Label("PlayerInfoName", root, {80.0f, 120.0f});
    window->_playerRank = Label("PlayerInfoRank", root, {80.0f, 70.0f});
    window->_playerID = Label("PlayerInfoId", root, {80.0f, 20.0f});
    window->_guildName = Label("PlayerInfoGuild", root, {80.0f, -30.0f});
    // Pairs the address of each button slot in the window with its object's name, so that one loop
    // can build the button and store it in the right member.
    const std::pair<std::shared_ptr<Platform::Button>*, const char*> buttons[] = {
        {&window->_guildInviteButton, "GuildInviteButton"}, {&window->_unitInformationButton, "UnitInformationButton"},
        {&window->_forceExitButton, "ForceExitButton"},     {&window->_appointLeaderButton, "AppointLeaderButton"},
        {&window->_releaseLeaderButton, "ReleaseLeaderButton"}, {&window->_releaseMemberButton, "ReleaseMemberButton"}};
    // Six buttons 80 wide, set 90 apart, leave gaps of 10. The centres run -225, -135, -45, 45,
    // 135, 225, so the row is centred and spans -265 to 265, inside the frame's half width of 296.
    // A seventh button would need a new start and step.
    float x = -225.0f;
    for (const auto& [slot, name] : buttons) {
        auto o = Element(name, root, {x, -110.0f}, {80.0f, 50.0f});
        o->AddComponent<Platform::Image>();
        *slot = o->AddComponent<Platform::Button>();
        x += 90.0f;
    }
    // These two get a caption and the full button size through AddButton, while the six above are
    // bare images without text.
    window->_chatButton = AddButton("PlayerInfoChatButton", root, {-130.0f, -180.0f}, "チャット");
    window->_chaseButton = AddButton("ChaseButton", root, {130.0f, -180.0f}, "追跡");
    return window;
}

std::shared_ptr<ProfileWindow> ProfileTemplate(const std::shared_ptr<SceneObject>& holder) {
    auto root = Frame("ProfileWindow", holder);
    auto window = root->AddComponent<ProfileWindow>();
    auto face = Element("ProfileFace", root, {-180.0f, 60.0f}, {120.0f, 120.0f});
    // The icon component and the RawImage it draws into share one object, so the image has to be
    // added and handed over by hand.
    window->_faceIcon = face->AddComponent<ProfileFaceIcon>();
    window->_faceIcon->_iconRawImage = face->AddComponent<Platform::RawImage>();
    window->_faceIcon->_iconRawImage->raycastTarget = false;
    window->_playerNameText = Label("ProfileName", root, {80.0f, 100.0f});
    window->_rankText = Label("ProfileRank", root, {80.0f, 50.0f});
    window->_playerId = Label("ProfileId", root, {80.0f, 0.0f});
    window->_goChatButton = AddButton("ProfileChatButton", root, {0.0f, -160.0f}, "チャット");
    return window;
}

}  // namespace

// Like the getters below, gives the shared template itself and not a copy. Callers must
// instantiate it and leave the original unchanged, or every later dialog would inherit the change.
std::shared_ptr<GetItemDialogWindow> DialogTemplates::getItemDialogTemplate() {
    auto t = Held();
    return t ? t->_getItemDialogTemplate : nullptr;
}
std::shared_ptr<GetMultiItemDialogWindow> DialogTemplates::getItemsListDialogTemplate() {
    auto t = Held();
    return t ? t->_getItemsListDialogTemplate : nullptr;
}
std::shared_ptr<AnnotationBase> DialogTemplates::annotationBaseTemplate() {
    auto t = Held();
    return t ? t->_annotationBaseTemplate : nullptr;
}
std::shared_ptr<ChallengeShrineWindow> DialogTemplates::ChallengeShrineTemplate() {
    auto t = Held();
    return t ? t->_challengeShrineTemplate : nullptr;
}
std::shared_ptr<Units::RankUpManager> DialogTemplates::RankUpTemplate() {
    auto t = Held();
    return t ? t->_rankUpTemplate : nullptr;
}

// The component is added to the layer first and its slots are filled one by one. The template
// objects go under the holder and not under the layer, so what keeps them out of sight is the
// holder being inactive.
std::shared_ptr<DialogTemplates> DialogTemplates::Build(const std::shared_ptr<SceneObject>& layer,
                                                        const std::shared_ptr<SceneObject>& holder) {
    auto templates = layer->AddComponent<DialogTemplates>();

    // The single reward pop-up: two states, then "Exit".
    auto single = Element("GetItemDialog", holder, {0.0f, 0.0f}, {400.0f, 300.0f});
    single->AddComponent<Platform::CanvasGroup>();
    single->AddComponent<Platform::Animator>()->setController(States({{"In", 0.4f}, {"Stay", 0.8f}, {"Exit", 0.3f}}));
    auto popup = single->AddComponent<GetItemDialogWindow>();
    popup->_getItemIcon = Icon(single);
    popup->_getItemName = Label("ItemName", single, {0.0f, -60.0f});
    popup->_getItemNumber = Label("ItemNumber", single, {0.0f, -100.0f});
    templates->_getItemDialogTemplate = popup;

    // The list of several rewards, closed by a tap on its "Background" button, which
    // covers the window (a tap beside it reaches the backdrop).
    auto list = Frame("GetItemsListDialog", holder);
    // GetMultiItemDialogWindow finds this object by name in its Awake and hooks the Button on it.
    // Its size matches the frame, so a tap anywhere on the window counts.
    auto background = Element("Background", list, {0.0f, 0.0f}, {592.0f, 472.0f});
    // Fully transparent, yet still an Image: the Button needs a graphic to receive taps.
    background->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    background->AddComponent<Platform::Button>();
    // CreateCell and Lines look this container up by name, so renaming it would leave the list
    // empty.
    auto content = Element("ContentChild", list, {0.0f, 0.0f}, {520.0f, 300.0f});
    // One line under another, from the top.
    auto lines = content->AddComponent<Platform::VerticalLayoutGroup>();
    lines->spacing = 4.0f;
    lines->childAlignment = Platform::TextAnchor::UpperCenter;
    // The pattern for one line of the list. It stays inactive, and CreateCell clones it beside
    // itself and switches the clone on, so the pattern takes no row of its own.
    auto line = Label("GetItemResultText", content, {0.0f, 0.0f});
    line->object()->SetActive(false);
    auto many = list->AddComponent<GetMultiItemDialogWindow>();
    many->GetItemResultText = line;
    Label("TitleText", list, {0.0f, 180.0f})->text = "獲得アイテム";
    templates->_getItemsListDialogTemplate = many;

    // A notice that plays its state once.
    auto notice = Frame("AnnotationBase", holder);
    // Shown, not tapped: what lies under it stays usable while it plays.
    notice->GetComponent<Platform::Image>()->raycastTarget = false;
    // The state's name comes from AnnotationBase's own constant, so the controller and the
    // component cannot drift apart.
    notice->AddComponent<Platform::Animator>()->setController(States({{AnnotationBase::ANIM_STATE, 2.0f}}));
    templates->_annotationBaseTemplate = notice->AddComponent<AnnotationBase>();

    // None of the component's fields are set here, unlike the rank-up below. The children's names
    // are the only handle this code gives it, so they should not be changed on their own.
    auto shrine = Frame("ChallengeShrine", holder);
    auto shade = Element("Background", shrine, {0.0f, 0.0f}, {1280.0f, 720.0f});
    shade->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    // Frame has already added the title and message, so the shade is moved ahead of them to lie
    // behind the text. At 1280 by 720 it reaches well past the frame and darkens what is around
    // it.
    shade->SetAsFirstSibling();
    Label("ContentText", shrine, {0.0f, 60.0f});
    Label("BeforeNumber", shrine, {-100.0f, -40.0f});
    Label("AfterNumber", shrine, {100.0f, -40.0f});
    Element("StampIcon", shrine, {0.0f, 0.0f}, {96.0f, 96.0f})->AddComponent<Platform::RawImage>();
    AddButton("DicedeButton", shrine, {150.0f, -160.0f}, "決定");
    AddButton("BackButton", shrine, {-150.0f, -160.0f}, "戻る");
    templates->_challengeShrineTemplate = shrine->AddComponent<ChallengeShrineWindow>();

    // Built from a plain Element and not from Frame: it fills the 1280 by 720 area and has no
    // backing image, title or message.
    auto rankUp = Element("RankUp", holder, {0.0f, 0.0f}, {1280.0f, 720.0f});
    rankUp->AddComponent<Platform::CanvasGroup>();
    auto effect = Element("RankUpEffect", rankUp, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto animator = effect->AddComponent<Platform::Animator>();
    animator->setController(States({{"RankUpStart", 1.0f}, {"RankUpEnd", 2.0f}}));
    // The effect starts hidden, as does the tap area below, so a fresh clone neither shows the
    // effect nor takes taps until they are switched on.
    effect->SetActive(false);
    // Made after the effect and therefore above it, so the effect cannot cover it. The image is
    // transparent and only serves to catch the tap.
    auto tap = Element("TapArea", rankUp, {0.0f, 0.0f}, {1280.0f, 720.0f});
    tap->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto tapButton = tap->AddComponent<Platform::Button>();
    tap->SetActive(false);
    auto manager = rankUp->AddComponent<Units::RankUpManager>();
    manager->closeTapArea = tapButton;
    manager->animator = animator;
    // Old values stand at x = -200 and new ones at x = 200, with rank, AP and cost in rows at 60,
    // 0 and -60.
    manager->beforeRank = Label("BeforeRank", rankUp, {-200.0f, 60.0f});
    manager->afterRank = Label("AfterRank", rankUp, {200.0f, 60.0f});
    manager->beforeAp = Label("BeforeAp", rankUp, {-200.0f, 0.0f});
    manager->afterAp = Label("AfterAp", rankUp, {200.0f, 0.0f});
    manager->beforeCost = Label("BeforeCost", rankUp, {-200.0f, -60.0f});
    manager->afterCost = Label("AfterCost", rankUp, {200.0f, -60.0f});
    templates->_rankUpTemplate = manager;

    // These templates live in the window manager's own fields, so they are built only if the layer
    // already carries one. The manager has to be added to the layer before Build is called.
    if (auto windows = layer->GetComponent<WindowManager>()) {
        windows->playerInfoTemplate = PlayerInfoTemplate(holder);
        windows->profileWindowTemplate = ProfileTemplate(holder);
        // The notices the server's events show go through the layer's own slot.
        windows->_annotationBaseTemplate = templates->_annotationBaseTemplate;
    }
    return templates;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
