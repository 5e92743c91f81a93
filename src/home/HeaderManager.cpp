/*
 * Builds and runs the bar along the top of the screen, together with the profile, favourite choice
 * and stamina refill windows that open from it. Build lays the parts out under an inactive root;
 * SetHeader then brings them to life by subscribing watchers that rewrite the texts when player
 * values change, hooking up the buttons and showing the bar. StaminaUpdater raises AP in the
 * shared player state and the AP watcher picks the change up, so neither calls the other.
 * Callbacks hold the header weakly and check that it has not been destroyed before using it.
 */
#include "home/HeaderManager.h"

#include <initializer_list>

#include "core/sound/SESoundAssets.h"
#include "field/ui/CharacterSelectController.h"
#include "field/ui/MyProfileController.h"
#include "field/ui/PlayerInfoController.h"
#include "model/master/MasterVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/social/MatchingVO.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/loop/Loop.h"
#include "platform/rx/ObserveEveryValueChanged.h"
#include "platform/rx/Timers.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "home/MenuLayout.h"
#include "home/MenuServices.h"
#include "home/RaidListWindow.h"
#include "units/SortMainController.h"
#include "units/UnitSimpleInfoController.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/ApRecoveryWindow.h"

namespace Quillmere::Voranth2::Menu {

namespace {
// The unit screens' sort bar and unit header as the favourite choice uses them.
class SortBarUnitChoice : public Scenes::Field::UnitChoiceList {
public:
    SortBarUnitChoice(std::shared_ptr<Scenes::UnitMenu::SortMainController> bar,
                      std::shared_ptr<Scenes::UnitMenu::UnitSimpleInfoController> info)
        : _bar(std::move(bar)), _info(std::move(info)) {}
    void Initialize(std::function<void(int)> action) override {
        if (auto bar = _bar.lock(); bar && !bar->destroyed()) bar->Initialize(std::move(action));
    }
    const UnitList& SortUnitList() const override {
        // The list is returned by reference, so the empty fallback has to outlive the call; a
        // local one would leave the caller with a dangling reference.
        static const UnitList none;
        auto bar = _bar.lock();
        return bar && !bar->destroyed() ? bar->SortUnitList() : none;
    }
    void ChangeCenter(int index) override {
        if (auto bar = _bar.lock(); bar && !bar->destroyed()) bar->ChangeCenter(index);
    }
    void ShowUnitInfo(const std::shared_ptr<VO::UnitVO>& unit) override {
        if (auto info = _info.lock(); info && !info->destroyed()) info->Initilze(unit);
    }

private:
    // Both components belong to scene objects, while this adapter is held by the choice
    // controller. Weak pointers keep it from prolonging their lives, and once they are gone each
    // call does nothing or gives the empty list.
    std::weak_ptr<Scenes::UnitMenu::SortMainController> _bar;
    std::weak_ptr<Scenes::UnitMenu::UnitSimpleInfoController> _info;
};

// The own profile on `top`, and the favourite choice on `choiceTop`, both hidden.
std::shared_ptr<Scenes::Field::MyProfileController> BuildMyProfile(const std::shared_ptr<Platform::SceneObject>& top,
                                                                   const std::shared_ptr<Platform::SceneObject>& choiceTop) {
    using Platform::SceneObject;
    auto profile = top->AddComponent<Scenes::Field::MyProfileController>();
    profile->_backGround = Layout::MakeButton("MyProfileBackGround", top, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto panel = Layout::Element("MyProfilePanel", top, {0.0f, 0.0f}, {700.0f, 400.0f});
    profile->PlayerIcon = Layout::Element("PlayerIcon", panel, {-250.0f, 80.0f})->AddComponent<Platform::RawImage>();
    profile->PlayerRank = Layout::Label("PlayerRank", panel, {0.0f, 120.0f});
    profile->PlayerName = Layout::Label("PlayerName", panel, {0.0f, 60.0f});
    profile->PlayerIdText = Layout::Label("PlayerIdText", panel, {0.0f, 0.0f});
    profile->PlayerExpText = Layout::Label("PlayerExpText", panel, {0.0f, -60.0f});
    profile->PlayerExpBar = Layout::Element("PlayerExpBar", panel, {0.0f, -100.0f})->AddComponent<Platform::Image>();
    profile->UnitChoiceButton = Layout::MakeButton("UnitChoiceButton", panel, {250.0f, -150.0f});
    // The choice has its own root beside the profile's, not inside it, so the profile can be
    // hidden while the choice stays visible.
    profile->UnitChoiceTop = choiceTop;

    auto choice = choiceTop->AddComponent<Scenes::Field::CharacterSelectController>();
    choice->_backGround = Layout::MakeButton("UnitChoiceBackGround", choiceTop, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto portrait = Layout::Element("UnitChoicePortrait", choiceTop, {0.0f, 120.0f}, {400.0f, 400.0f});
    choice->_BackGroundCharactor = portrait->AddComponent<Platform::RawImage>();
    portrait->SetActive(false);
    auto infoRoot = Layout::Element("UnitSimpleInfo", choiceTop, {-400.0f, 250.0f}, {300.0f, 120.0f});
    SceneObject::Create("UnitName", infoRoot)->AddComponent<Platform::RawImage>();
    auto info = infoRoot->AddComponent<Scenes::UnitMenu::UnitSimpleInfoController>();
    auto bar = Scenes::UnitMenu::BuildSortBar(choiceTop);
    choice->_SortMainController = std::make_shared<SortBarUnitChoice>(bar, info);
    choice->UnitDecidedButton = Layout::MakeButton("UnitDecidedButton", choiceTop, {500.0f, 300.0f});
    profile->_CharacterSelectController = choice;
    return profile;
}

// The refill window, hidden: a backdrop that cancels, and a panel with the before and after
// numbers, the caution and the two buttons.
std::shared_ptr<Platform::SceneObject> BuildApRecoveryWindow(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Layout::Element("ApRecoveryWindow", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    root->SetActive(false);
    // Made before the panel so that the panel and its buttons lie on top of it. It fills the
    // screen, which dims everything below by half and catches taps beside the panel.
    auto backdrop = Layout::MakeButton("ApRecoveryBackGround", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    if (auto image = backdrop->GetComponent<Platform::Image>()) image->color = {0.0f, 0.0f, 0.0f, 0.5f};
    auto panel = Layout::WindowRoot("ApRecoveryPanel", root, {600.0f, 400.0f});
    Layout::Label("ApRecoveryTitle", panel, {0.0f, 160.0f})->text = "スタミナ回復";
    auto window = root->AddComponent<Scenes::Shared::Window::ApRecoveryWindow>();
    window->_bg = backdrop;
    window->_currentStone = Layout::Label("CurrentStone", panel, {-120.0f, 80.0f});
    window->_afterStone = Layout::Label("AfterStone", panel, {120.0f, 80.0f});
    window->_currentAP = Layout::Label("CurrentAP", panel, {-120.0f, 20.0f});
    window->_afterAP = Layout::Label("AfterAP", panel, {120.0f, 20.0f});
    window->_cautionText = Layout::Label("ApRecoveryCaution", panel, {0.0f, -50.0f});
    window->_cautionText->text = "スタミナが上限を超えるため回復できません";
    window->_cancelButton = Layout::MakeButton("ApRecoveryCancelButton", panel, {-130.0f, -140.0f}, {200.0f, 70.0f});
    Layout::Label("Text", window->_cancelButton->object())->text = "キャンセル";
    window->_executeButton = Layout::MakeButton("ApRecoveryExecuteButton", panel, {130.0f, -140.0f}, {200.0f, 70.0f});
    window->_executeText = Layout::Label("Text", window->_executeButton->object());
    window->_executeText->text = "回復する";
    return root;
}

// Looks the player up on each call instead of keeping a pointer, so the watchers follow a replaced
// player object and read 0 while there is none. It takes a plain function pointer, so the lambdas
// passed in cannot capture anything.
int PlayerValue(int (*read)(const VO::MyPlayerVO&)) {
    const auto& player = VO::PlayerState::MyPlayer();
    return player ? read(*player) : 0;
}

void PlayDecide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
}  // namespace

// The first tick comes after the seconds left on the current recovery, later ones after a full
// period each: with 40 left and a period of 300, ticks fall at 40, 340 and 640 seconds. Without a
// player the first delay is 0; without game info there is no period.
void StaminaUpdater::Start() {
    const auto& player = VO::PlayerState::MyPlayer();
    auto info = VO::MasterVO::GetGameInfoVO();
    const double first = player ? player->recover_ap_remain_sec : 0;
    const double period = info ? info->recover_ap_sec : 0;
    // The timer callback must not own the component that owns the timer, or neither would be
    // released.
    std::weak_ptr<StaminaUpdater> weak = std::static_pointer_cast<StaminaUpdater>(shared_from_this());
    auto run = [weak](int64_t) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->UpdatePlayerInfo();
    };
    // A period of 0 would fire every frame; without a rhythm only the first run happens.
    if (period > 0)
        _timer.Add(Platform::Timers::Timer(first, period).Subscribe(run));
    else
        _timer.Add(Platform::Timers::Timer(first).Subscribe(run));
}

// Changes the player state only. No text is touched here, and a tick without a player is skipped.
void StaminaUpdater::UpdatePlayerInfo() {
    if (const auto& player = VO::PlayerState::MyPlayer()) player->RecoverAP();
}

// Build registers the animator states under these names and PlayRaidIconAnim asks for them by the
// same names, so both must keep going through this function. A value outside the enum falls back
// to the no-raid state.
const char* HeaderManager::AnimStateName(RaidIconAnimType type) {
    switch (type) {
        case RaidIconAnimType::IconRaidAll: return "IconRaidAll";
        case RaidIconAnimType::IconRaidGuild: return "IconRaidGuild";
        case RaidIconAnimType::IconRaidBoth: return "IconRaidBoth";
        default: return "IconRaidNone";
    }
}

// Searches the scene on each call and caches nothing, so a rebuilt header is found, and callers
// have to cope with null.
std::shared_ptr<HeaderManager> HeaderManager::Instance() {
    return Platform::SceneManager::Instance().FindObjectOfType<HeaderManager>(true);
}

std::shared_ptr<HeaderManager> HeaderManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using Platform::SceneObject;
    // The whole screen, with nothing of its own to tap: the bar's parts sit along the top in
    // the gaps the screens below leave there (the field's channel and position, the main
    // menu's button), each with its own rectangle, so nothing below them is covered.
    auto root = Layout::Element("Header", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    // Switched off before the components are added, so OnEnable waits until ShowHeader, when
    // SetHeader has already looked up the animator.
    root->SetActive(false);
    auto header = root->AddComponent<HeaderManager>();
    header->staminaUpdater = SceneObject::Create("StaminaUpdater", root);
    header->staminaUpdater->AddComponent<StaminaUpdater>();
    // Kept off separately from the root, so that recovery ticks begin only once SetHeader has
    // asked for them.
    header->staminaUpdater->SetActive(false);
    header->playerInfo = Layout::Element("PlayerInfo", root, {-420.0f, 320.0f}, {140.0f, 80.0f});
    std::shared_ptr<Scenes::Field::PlayerInfoController> info;
    {
        info = header->playerInfo->AddComponent<Scenes::Field::PlayerInfoController>();
        info->PlayerIcon = Layout::Element("PlayerIcon", header->playerInfo, {-40.0f, 0.0f}, {60.0f, 60.0f})
                               ->AddComponent<Platform::RawImage>();
        info->PlayerRank = Layout::Label("PlayerRank", header->playerInfo, {30.0f, 25.0f});
        info->PlayerName = Layout::Label("PlayerName", header->playerInfo, {30.0f, 0.0f});
        info->PlayerExpText = Layout::Label("PlayerExpText", header->playerInfo, {30.0f, -25.0f});
        info->PlayerExpBar = Layout::Element("PlayerExpBar", header->playerInfo, {30.0f, -35.0f}, {100.0f, 8.0f})
                                 ->AddComponent<Platform::Image>();
        // Shown, not tapped (the profile button is).
        for (Platform::Graphic* shown : std::initializer_list<Platform::Graphic*>{
                 info->PlayerIcon.get(), info->PlayerRank.get(), info->PlayerName.get(), info->PlayerExpText.get(),
                 info->PlayerExpBar.get()})
            shown->raycastTarget = false;
        info->MyProfileButton = Layout::MakeButton("MyProfileButton", header->playerInfo, {0.0f, 0.0f}, {100.0f, 60.0f});
    }
    header->staminaRootObject = Layout::Element("Stamina", root, {60.0f, 320.0f}, {220.0f, 60.0f});
    header->apText = Layout::Label("APText", header->staminaRootObject, {-40.0f, 0.0f});
    header->apButton = Layout::MakeButton("APButton", header->staminaRootObject, {70.0f, 0.0f}, {70.0f, 60.0f});
    header->moneyText = Layout::Label("MoneyText", root, {240.0f, 335.0f});
    header->powerText = Layout::Label("PowerText", root, {240.0f, 300.0f});
    // Only the scene object is stored; SetHeader gets the button and the animator back from it
    // with GetComponent. The town icon works the same way.
    header->raidIcon = Layout::MakeButton("RaidIcon", root, {350.0f, 320.0f}, {70.0f, 60.0f})->object();
    // One state per kind of open recruitment, named as the header asks for them.
    auto raidStates = std::make_shared<Platform::AnimatorController>();
    // Each enum value needs its state here. A new kind of raid icon has to be added to this list
    // as well as to AnimStateName.
    for (auto type : {RaidIconAnimType::IconRaidNone, RaidIconAnimType::IconRaidAll, RaidIconAnimType::IconRaidGuild,
                      RaidIconAnimType::IconRaidBoth})
        raidStates->AddState("Base", AnimStateName(type), 1.0f, true);
    header->raidIcon->AddComponent<Platform::Animator>()->setController(raidStates);
    header->GoTownIcon = Layout::MakeButton("GoTownIcon", root, {440.0f, 320.0f}, {70.0f, 60.0f})->object();
    // Above the bar: the own profile with the favourite choice, and the refill window.
    info->MyProfileTop = Layout::Element("MyProfileTop", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    info->MyProfileTop->SetActive(false);
    auto choiceTop = Layout::Element("UnitChoiceTop", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    choiceTop->SetActive(false);
    info->_MyProfileController = BuildMyProfile(info->MyProfileTop, choiceTop);
    header->ApRecoveryWindow = BuildApRecoveryWindow(root);
    // Never opened itself: each tap on the raid icon that gets its data clones this template.
    header->raidListWindowTemplate = RaidListWindow::BuildTemplate(root);
    return header;
}

// A reference to the shared player slot, not a copy; it may hold null.
const std::shared_ptr<VO::MyPlayerVO>& HeaderManager::myPlayerVO() const { return VO::PlayerState::MyPlayer(); }

void HeaderManager::SetHeader() {
    std::weak_ptr<HeaderManager> weak = std::static_pointer_cast<HeaderManager>(shared_from_this());
    // Locks the header for the length of one callback and gives null once it is destroyed. The
    // destroyed check is needed besides the lock, since another shared pointer can keep the object
    // in memory after its scene life has ended.
    auto alive = [weak]() -> std::shared_ptr<HeaderManager> {
        auto self = weak.lock();
        return self && !self->destroyed() ? self : nullptr;
    };
    // Watches the AP number, whatever changed it: spending, a recovery tick or a server update.
    _watchers.Add(Platform::ObserveEveryValueChanged([] { return PlayerValue([](const VO::MyPlayerVO& p) { return p.ap; }); })
                      .Subscribe([alive](const int&) {
                          if (auto self = alive()) self->UpDateAPtext();
                      }));
    if (apButton) {
        // Clearing first leaves the button with a single listener even if SetHeader runs again;
        // the raid and town buttons below do the same.
        apButton->onClick.RemoveAllListeners();
        apButton->onClick.AddListener([alive] {
            if (auto self = alive()) self->OnClickApButtonCallback();
        });
    }
    _watchers.Add(
        Platform::ObserveEveryValueChanged([] { return PlayerValue([](const VO::MyPlayerVO& p) { return p.money; }); })
            .Subscribe([alive](const int& money) {
                if (auto self = alive(); self && self->moneyText) self->moneyText->text = Thousands(money);
            }));
    _watchers.Add(
        Platform::ObserveEveryValueChanged([] { return PlayerValue([](const VO::MyPlayerVO& p) { return p.power(); }); })
            .Subscribe([alive](const int& power) {
                if (auto self = alive(); self && self->powerText) self->powerText->text = Thousands(power);
            }));
    _raidIconButton = raidIcon ? raidIcon->GetComponent<Platform::Button>() : nullptr;
    if (_raidIconButton) {
        _raidIconButton->onClick.RemoveAllListeners();
        _raidIconButton->onClick.AddListener([alive] {
            if (auto self = alive()) self->OnClickRaidButtonCallback();
        });
    }
    _GoTownIconButton = GoTownIcon ? GoTownIcon->GetComponent<Platform::Button>() : nullptr;
    if (_GoTownIconButton) {
        _GoTownIconButton->onClick.RemoveAllListeners();
        _GoTownIconButton->onClick.AddListener([alive] {
            if (auto self = alive()) self->OnClickGoTownButton();
        });
    }
    _raidIconAnim = raidIcon ? raidIcon->GetComponent<Platform::Animator>() : nullptr;
    if (_raidIconAnim) {
        // Passing true also reports the present count on subscribing, so recruitments that are
        // already listed set the icon without waiting for a change.
        _watchers.Add(VO::MatchingListItemVOs::List().ObserveCountChanged(true).Subscribe([alive](const int&) {
            auto self = alive();
            if (!self) return;
            // The enum values double as bit flags: open to all is 1, guild is 2. Two groups for
            // all and one for the guild give 1 | 1 | 2 = 3, which is IconRaidBoth; an empty list
            // gives 0, IconRaidNone. The cast below relies on these numbers.
            int type = 0;
            for (const auto& group : VO::MatchingListItemVOs::List()) {
                if (!group) continue;
                if (group->recruit_type == VO::MatchingVO::RECRUIT_TYPE::all) type |= 1;
                if (group->recruit_type == VO::MatchingVO::RECRUIT_TYPE::guild) type |= 2;
            }
            auto kind = static_cast<RaidIconAnimType>(type);
            // An unchanged kind leaves the running animation alone, so one more group of the same
            // sort does not restart it.
            if (kind == self->_raidIconAnimType) return;
            self->_raidIconAnimType = kind;
            std::weak_ptr<HeaderManager> later = self;
            // The first report arrives while SetHeader is still running and the header may be
            // inactive; one frame later ShowHeader has been called. The kind is read when the
            // animation is played, so the latest one wins.
            Platform::Loop::Instance().NextFrame([later] {
                if (auto h = later.lock(); h && !h->destroyed()) h->PlayRaidIconAnim();
            });
        }));
    }
    // On the first call the root is still inactive, so the updater really starts when ShowHeader
    // switches the whole tree on. Showing comes last, after the texts, buttons and animator are
    // connected.
    if (staminaUpdater) staminaUpdater->SetActive(true);
    ShowHeader();
}

void HeaderManager::ShowHeader() {
    if (auto o = object()) o->SetActive(true);
}

void HeaderManager::HideHeader() {
    if (auto o = object()) o->SetActive(false);
}

// The panel's controller sits on the playerInfo object and is looked up each time; without the
// object or the controller the call does nothing.
void HeaderManager::UpdatePlayerHeader() {
    if (auto info = playerInfo ? playerInfo->GetComponent<Scenes::Field::PlayerInfoController>() : nullptr) info->UpdatePlayerInfo();
}

void HeaderManager::ShowPlayerInfo() {
    if (playerInfo) playerInfo->SetActive(true);
}

void HeaderManager::HidePlayerInfo() {
    if (playerInfo) playerInfo->SetActive(false);
}

// Takes the same path as a tap on the profile button, so opening from code and opening by hand
// behave alike.
void HeaderManager::ShowMyProfile() {
    if (auto info = playerInfo ? playerInfo->GetComponent<Scenes::Field::PlayerInfoController>() : nullptr)
        info->OnClickPlayerProfileButton();
}

void HeaderManager::ShowStaminaRootObject() {
    if (staminaRootObject) staminaRootObject->SetActive(true);
}

void HeaderManager::HideStaminaRootObject() {
    if (staminaRootObject) staminaRootObject->SetActive(false);
}

void HeaderManager::ShowGoTownIcon() {
    if (GoTownIcon) GoTownIcon->SetActive(true);
}

void HeaderManager::HideGoTownIcon() {
    if (GoTownIcon) GoTownIcon->SetActive(false);
}

// White while any AP is left, red at zero. Without a player the text is a red "0/0".
void HeaderManager::UpDateAPtext() {
    if (!apText) return;
    const auto& player = myPlayerVO();
    const int ap = player ? player->ap : 0;
    const int max = player ? player->max_ap() : 0;
    apText->color = ap > 0 ? Platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : Platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
    apText->text = std::to_string(ap) + "/" + std::to_string(max);
}

// Does nothing before SetHeader, which is what fills in the animator.
void HeaderManager::PlayRaidIconAnim() {
    if (_raidIconAnim) _raidIconAnim->Play(AnimStateName(_raidIconAnimType));
}

// Asks for the current state again each time the header is shown after being hidden, since the
// kind may have changed in the meantime.
void HeaderManager::OnEnable() { PlayRaidIconAnim(); }

// Ends the subscriptions with the header; otherwise the value watchers would go on being polled
// for a bar that no longer exists.
void HeaderManager::OnDestroy() { _watchers.Dispose(); }

// The refill window is a ready-made child that is merely switched on, unlike the raid list, which
// is cloned for each opening.
void HeaderManager::OnClickApButtonCallback() {
    if (ApRecoveryWindow) ApRecoveryWindow->SetActive(true);
    PlayDecide();
}

// The window is opened from the load callback, so it is built after the matching data has been
// requested and delivered. The sound belongs to the tap and stays outside that callback. Without a
// matching service only the sound plays.
void HeaderManager::OnClickRaidButtonCallback() {
    if (auto matching = MenuServices::Instance().raidMatching) {
        std::weak_ptr<HeaderManager> weak = std::static_pointer_cast<HeaderManager>(shared_from_this());
        matching->Load([weak] {
            auto self = weak.lock();
            // The header may have been destroyed while the load was under way, and the template
            // goes with it.
            if (!self || self->destroyed() || !self->raidListWindowTemplate) return;
            auto made = Platform::Instantiate(self->raidListWindowTemplate->object());
            auto window = made ? made->GetComponent<RaidListWindow>() : nullptr;
            if (!window) return;
            // The clone is filled before it is handed to the window manager, so it does not open
            // with the template's contents.
            window->Initialize();
            Scenes::Shared::Window::WindowManager::OpenWithModal(window, true);
        });
    }
    PlayDecide();
}

// Only passes the request on to the field service, which puts up the confirmation. Unlike the
// other two buttons, it plays no sound here.
void HeaderManager::OnClickGoTownButton() {
    if (auto field = MenuServices::Instance().field) field->OpenConfirmGoTownField();
}

std::string HeaderManager::Thousands(long long value) {
    // The sign is taken off before grouping, because it would count as a digit: "-100" has four
    // characters and would come out as "-,100".
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three,
        // except at the very start. For 1234567 that is before the 2 (six left) and before the 5
        // (three left), giving "1,234,567"; 999 gets none.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

}  // namespace Quillmere::Voranth2::Menu
