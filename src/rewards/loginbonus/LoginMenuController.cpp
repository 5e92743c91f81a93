/*
 * Claims the login bonuses that are due and starts their stamp cards. Initialize leads to
 * ShowLoginBonus, which syncs the server time, then claims, and ClaimStep passes the first result
 * to the stamp-card screen; each step runs in the success callback of the one before. A failed
 * sync or claim hides the menu through the canvas, while an empty result destroys it.
 * BuildTemplate puts together the inactive object tree, and OnCloned ties a copy's controller to
 * the copy's own screen.
 */
#include "rewards/loginbonus/LoginMenuController.h"

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "model/master/MasterVO.h"
#include "model/player/LoginBonusResultVOs.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/LoginBonusProxy.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "rewards/common/RewardsLayout.h"
#include "rewards/loginbonus/LoginBonusRewardCell.h"
#include "rewards/loginbonus/LoginBonusRewardListManager.h"
#include "rewards/loginbonus/LoginBonusSceneController.h"
#include "scenes/CanvasLayers.h"
#include "scenes/LoginMenuTimeManager.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
// The slot is weak, so it finds the live menu without keeping it alive.
std::weak_ptr<LoginMenuController>& Live() {
    static std::weak_ptr<LoginMenuController> live;
    return live;
}
}  // namespace

// Null before a menu has woken, and also for one that is already destroyed but still held by some
// pointer.
std::shared_ptr<LoginMenuController> LoginMenuController::Instance() {
    auto menu = Live().lock();
    return menu && !menu->destroyed() ? menu : nullptr;
}

// The copied pointer still refers to the source's screen until OnCloned remaps it.
LoginMenuController::LoginMenuController(const LoginMenuController& o)
    : Cloneable(o), loginBonusSceneController(o.loginBonusSceneController) {}

// Without this a cloned menu would drive the screen inside its template instead of its own.
void LoginMenuController::OnCloned(const Platform::CloneMap& map) { map.Remap(loginBonusSceneController); }

// The menu that woke last takes the slot.
void LoginMenuController::Awake() { Live() = std::static_pointer_cast<LoginMenuController>(shared_from_this()); }

void LoginMenuController::OnDestroy() {
    // Clears the slot only if it still holds this menu; a newer one may have taken it over in
    // Awake.
    if (Live().lock().get() == this) Live().reset();
}

void LoginMenuController::Initialize() {
    if (GameEnvironment::Root().TutorialVO().is_tutorial()) return;
    ShowLoginBonus();
}

void LoginMenuController::ShowLoginBonus() {
    // The requests hold the menu weakly, so a late answer neither keeps it alive nor touches one
    // that is gone. Each callback checks for both an expired pointer and a destroyed menu, because
    // a destroyed object can still have owners.
    std::weak_ptr<LoginMenuController> weak = std::static_pointer_cast<LoginMenuController>(shared_from_this());
    // A failure (the sender has shown it) takes the menu away, which would otherwise stand
    // invisible over the home and take every tap; the bonus flag stays, so the next visit
    // to the home asks again.
    auto failed = [weak](const std::string&) {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (auto canvas = CanvasLayers::Instance()) canvas->HideLoginMenu();
    };
    // The claim goes out only after the time sync has succeeded. Both requests share the same
    // failure handler, so either one failing hides the menu.
    Proxy::GameProxy().SyncServerTime(
        [weak, failed] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            Proxy::LoginBonusProxy().ReceiveLoginBonus(
                [weak] {
                    if (auto menu = weak.lock(); menu && !menu->destroyed()) menu->ClaimStep();
                },
                failed);
        },
        false, failed);
}

void LoginMenuController::ClaimStep() {
    const auto& results = VO::LoginBonusResultVOs::List();
    // Only the first result is started here. Index 0 tells the screen its place in the claimed
    // list, from which it finds the following cards itself.
    if (!results.empty() && loginBonusSceneController) {
        const auto& first = results.front();
        auto master = VO::MasterVO::GetLoginBonusMaster(first->login_bonus_code);
        // BuildTemplate leaves the screen's object inactive, so it has to be switched on here
        // before the card can be seen.
        if (auto o = loginBonusSceneController->object()) o->SetActive(true);
        loginBonusSceneController->Initialize(master, first, 0);
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySELoginBonus();
    } else if (auto o = object()) {
        // With no result, or no screen to show it on, the whole menu object goes, so that its
        // backdrop does not stay over the home.
        Platform::Destroy(o);
    }
    // Runs in both cases, whether a card was shown or the menu was destroyed.
    LoginMenuTimeManager::SetOffsetTime();
}

namespace {
using Layout::Obj;

// One day's cell: its stamp (with the stamp's own animator), day, item and detail button.
Obj CellTemplate(const std::string& name, const Obj& parent) {
    using namespace Layout;
    auto o = Box(name, parent, {-255, 120}, {160, 180});
    // The cell's own picture takes no taps; only the detail button inside it does.
    o->AddComponent<Platform::Image>()->raycastTarget = false;
    o->AddComponent<Platform::Animator>();
    auto cell = o->AddComponent<LoginBonusRewardCell>();
    cell->ReceiveDay = Label("ReceiveDay", o, {0, 70});
    cell->ItemIcon = ItemIcon("ItemIcon", o, {0, 0})->object();
    auto button = Box("LoginBonusDetailButton", o, {0, 0}, {100, 100});
    // Alpha 0 keeps the button's picture unseen over the item icon, while its raycastTarget is
    // left as it is, unlike the other pictures of the cell.
    button->AddComponent<Platform::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    cell->ItemDetailButton = button->AddComponent<Platform::Button>();
    cell->StampObj = Box("Stamp", o, {30, -30}, {80, 80});
    auto stamp = Box("LoginBonusStamp", cell->StampObj, {}, {80, 80});
    stamp->AddComponent<Platform::RawImage>()->raycastTarget = false;
    stamp->AddComponent<Platform::Animator>();
    // A cell copied from this template starts without its stamp. Hiding the outer object also
    // hides the animated stamp inside it.
    cell->StampObj->SetActive(false);
    return o;
}

std::shared_ptr<Production::ProductionItemDetail> ItemDetail(const Obj& parent) {
    using namespace Layout;
    // The root fills the 1280x720 screen, but the closing background is 600 high and moved down by
    // 60, which leaves the upper 120 units free.
    auto root = Box("LoginBonusItemDetail", parent, {}, {1280, 720});
    auto popup = root->AddComponent<Production::ProductionItemDetail>();
    // Below the header bar, which stays above the menus.
    popup->_backGround = MakeButton("LoginBonusItemDetailBackGround", root, {0, -60}, {1280, 600})->object();
    popup->itemDetailObject = Box("EquipmentLayout", root, {}, {600, 500});
    // The popup starts with the equipment layout off and the item layout on, under a root that is
    // itself off.
    popup->itemDetailObject->SetActive(false);
    popup->itemDescriptionObejct = Box("ItemLayout", root, {}, {600, 400});
    popup->itemName = Label("ItemName", popup->itemDescriptionObejct, {0, 150});
    popup->itemDescription = Label("ItemDescription", popup->itemDescriptionObejct, {0, 0});
    popup->itemIcon = ItemIcon("ItemIcon", popup->itemDescriptionObejct, {-200, 150});
    root->SetActive(false);
    return popup;
}
}  // namespace

std::shared_ptr<Platform::SceneObject> LoginMenuController::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace Layout;
    auto root = Box("LoginMenu", parent, {}, {1280, 720});
    // Switched off before any component is added, so a half-built menu is not shown.
    root->SetActive(false);
    // Over the home: nothing below the menu takes a tap while it stands.
    root->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    auto menu = root->AddComponent<LoginMenuController>();

    auto sceneObject = Box("LoginBonusScene", root, {}, {1280, 720});
    sceneObject->AddComponent<Platform::Animator>();
    auto screen = sceneObject->AddComponent<LoginBonusSceneController>();
    screen->BackgroundImage = Box("BackgroundImage", sceneObject, {}, {1280, 720})->AddComponent<Platform::RawImage>();
    screen->BackgroundImage->raycastTarget = false;
    screen->RewardTextImage = Box("RewardTextImage", sceneObject, {0, 280}, {600, 80})->AddComponent<Platform::RawImage>();
    screen->RewardTextImage->raycastTarget = false;
    screen->TimeLimitWards = Label("TimeLimitWards", sceneObject, {0, 220});
    auto templates = Box("Templates", sceneObject);
    // The holder is inactive rather than the cells, so the templates stay hidden under it.
    templates->SetActive(false);
    auto list = Box("RewardList", sceneObject, {0, 0}, {700, 400})->AddComponent<LoginBonusRewardListManager>();
    list->itemTemplate = CellTemplate("LoginBonusItem", templates);
    // Built exactly like the ordinary cell, but kept as a separate object for the last day.
    list->lastDayTemplate = CellTemplate("LoginBonusItemSpecial", templates);
    screen->rewardListManager = list;
    screen->nextButton = MakeButton("LoginBonusNextButton", sceneObject, {480, -290}, {200, 70}, "次へ");
    screen->_itemDetailWindow = ItemDetail(sceneObject);
    // Stays off until ClaimStep has a result to show.
    sceneObject->SetActive(false);
    // The screen lies inside the menu's own tree, which is what lets OnCloned find its counterpart
    // in a copy.
    menu->loginBonusSceneController = screen;
    return root;
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
