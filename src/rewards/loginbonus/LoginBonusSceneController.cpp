/*
 * Runs the login bonus screen, which shows the player's results one card at a time. Initialize
 * fills a card, starts loading its pictures and plays the show transition, and the next button
 * stays locked until that wait is over. A tap plays the hide transition, after which either
 * Initialize runs with the next result or, past the last one, the screen is switched off and the
 * login menu hidden. The counter _card ties each picture load to its card, and one asset loader
 * serves the cards until the screen is destroyed.
 */
#include "rewards/loginbonus/LoginBonusSceneController.h"

#include <chrono>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/SESoundAssets.h"
#include "model/master/MasterVO.h"
#include "model/master/ServerDate.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "rewards/loginbonus/LoginBonusRewardCell.h"
#include "rewards/loginbonus/LoginBonusRewardListManager.h"
#include "scenes/CanvasLayers.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
std::weak_ptr<LoginBonusSceneController>& Live() {
    static std::weak_ptr<LoginBonusSceneController> live;
    return live;
}
constexpr float kShowWait = 1.5f;
constexpr float kHideWait = 1.0f;
}  // namespace

std::shared_ptr<LoginBonusSceneController> LoginBonusSceneController::Instance() {
    auto screen = Live().lock();
    return screen && !screen->destroyed() ? screen : nullptr;
}

LoginBonusSceneController::LoginBonusSceneController() = default;
LoginBonusSceneController::~LoginBonusSceneController() = default;

// Copies just the scene references; the loader, the button subscription and the current card's
// data are not taken over. OnCloned then turns the references to the clone's own objects.
LoginBonusSceneController::LoginBonusSceneController(const LoginBonusSceneController& o)
    : Cloneable(o),
      nextButton(o.nextButton), rewardListManager(o.rewardListManager), BackgroundImage(o.BackgroundImage),
      RewardTextImage(o.RewardTextImage), TimeLimitWards(o.TimeLimitWards), _itemDetailWindow(o._itemDetailWindow) {}

void LoginBonusSceneController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(nextButton);
    map.Remap(rewardListManager);
    map.Remap(BackgroundImage);
    map.Remap(RewardTextImage);
    map.Remap(TimeLimitWards);
    map.Remap(_itemDetailWindow);
}

void LoginBonusSceneController::Awake() {
    // Registered before the button check, so Instance also finds a screen that has no next button.
    Live() = std::static_pointer_cast<LoginBonusSceneController>(shared_from_this());
    if (!nextButton) return;
    std::weak_ptr<LoginBonusSceneController> weak = Live();
    _nextTap = nextButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickNextButton();
    });
}

void LoginBonusSceneController::OnDestroy() {
    _nextTap.Reset();
    // The pictures of every card go with the login menu.
    if (_assetLoader) _assetLoader->ReleaseAssetAll();
    _assetLoader.reset();
    if (Live().lock().get() == this) Live().reset();
}

size_t LoginBonusSceneController::pendingLoads() const { return _assetLoader ? _assetLoader->pendingCount() : 0; }

// Hides the image at once and shows it again only when its texture arrives, so the previous card's
// picture is not seen on the new card. An empty address or a null texture leaves it hidden.
void LoginBonusSceneController::LoadPicture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!image) return;
    if (auto o = image->object()) o->SetActive(false);
    if (address.empty()) return;
    if (!_assetLoader) _assetLoader = std::make_unique<Core::AssetLoader>();
    std::weak_ptr<LoginBonusSceneController> weak = std::static_pointer_cast<LoginBonusSceneController>(shared_from_this());
    std::weak_ptr<Platform::RawImage> target = image;
    // The card's number at the time of the request. If the player moves from card 1 to card 2
    // while the load runs, the callback finds _card at 2 and drops the texture.
    const int card = _card;
    _assetLoader->LoadAsset<Platform::TextureAsset>(address, [weak, target, card](std::shared_ptr<Platform::TextureAsset> texture) {
        auto self = weak.lock();
        auto shown = target.lock();
        if (!self || self->destroyed() || self->_card != card || !shown || !texture) return;
        shown->texture = Platform::TextureAsset::Of(texture);
        if (auto o = shown->object()) o->SetActive(true);
    });
}

// Cuts off the time of day and writes the numbers without leading zeros, so the fifth of March
// ends in "3月5日". SetPeriod catches what an unreadable time throws.
std::string LoginBonusSceneController::TimeParseString(const std::string& time_at) {
    const auto at = VO::ServerDate::Parse(time_at);
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(at)};
    return std::to_string(static_cast<int>(day.year())) + "年" + std::to_string(static_cast<unsigned>(day.month())) + "月" +
           std::to_string(static_cast<unsigned>(day.day())) + "日";
}

void LoginBonusSceneController::SetPeriod() {
    if (!TimeLimitWards) return;
    auto o = TimeLimitWards->object();
    if (!masterVO || masterVO->start_at.empty() || masterVO->end_at.empty()) {
        if (o) o->SetActive(false);
        return;
    }
    try {
        // Both ends are parsed before the text is assigned, so a failure at either one leaves no
        // half-written period.
        TimeLimitWards->text = TimeParseString(masterVO->start_at) + "〜" + TimeParseString(masterVO->end_at);
        if (o) o->SetActive(true);
    } catch (const std::exception& e) {
        // A period the device cannot read is left out rather than shown wrong.
        Platform::Log::Warning(std::string("[LoginBonusSceneController] period not shown: ") + e.what());
        if (o) o->SetActive(false);
    }
}

void LoginBonusSceneController::Initialize(std::shared_ptr<VO::LoginBonusMasterVO> master,
                                           std::shared_ptr<VO::LoginBonusResultVO> result, int index) {
    if (!result) return;
    // Raised before the loads below, which remember it; pictures still on their way for the
    // previous card stop matching from here on.
    ++_card;
    const auto rows = VO::MasterVO::GetLoginBonusRewardMasterVOs(result->reward_group_code);
    const auto group = VO::MasterVO::GetLoginBonusRewardGroupMasterVO(result->reward_group_code);
    if (auto o = object()) o->SetActive(true);
    LoadPicture(BackgroundImage,
                master ? Core::AssetAddressPaths::GetLoginBonusBackgroundAssetAddress(master->background_asset_name) : "");
    LoadPicture(RewardTextImage,
                group ? Core::AssetAddressPaths::GetLoginBonusRewardTextImageAssetAddress(group->content_asset_name) : "");
    if (nextButton) nextButton->interactable = false;
    masterVO = std::move(master);
    resultVO = std::move(result);
    nowIndex = index;
    SetPeriod();
    if (rewardListManager) rewardListManager->SetUp(rows, resultVO);
    // Has to follow the list's SetUp, which clears the instance and lets the new card's cell
    // register. A card without the player's day gives null, and no stamp is played.
    if (auto today = LoginBonusRewardCell::Instance()) today->SetUpStamp(true);
    std::weak_ptr<LoginBonusSceneController> weak = std::static_pointer_cast<LoginBonusSceneController>(shared_from_this());
    TransitionAction(true, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->nextButton) self->nextButton->interactable = true;
    });
}

// Without an animator, showing waits 1.5 seconds and hiding 1.0; with one, the playing state's
// normalizedTime is added. The callback runs when this wait ends, not on a signal from the
// animation.
void LoginBonusSceneController::TransitionAction(bool transitionFlg, std::function<void()> callback) {
    auto animator = GetComponent<Platform::Animator>();
    float normalized = 0.0f;
    if (animator) {
        // Read before the new state has started: the wait counts from the state now playing.
        normalized = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        animator->SetBool("Disp", transitionFlg);
    }
    StartCoroutine(Transition(normalized + (transitionFlg ? kShowWait : kHideWait), std::move(callback)));
}

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
Platform::Routine LoginBonusSceneController::Transition(float seconds, std::function<void()> callback) {
    co_await Platform::WaitForSeconds(seconds);
    if (callback) callback();
}

void LoginBonusSceneController::OnClickNextButton() {
    auto keep = shared_from_this();
    // One tap moves one card: the button waits for the next card's show.
    if (nextButton) nextButton->interactable = false;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
    if (rewardListManager) rewardListManager->ResetCells();
    const auto& results = VO::LoginBonusResultVOs::List();
    const int next = nowIndex + 1;
    std::weak_ptr<LoginBonusSceneController> weak = std::static_pointer_cast<LoginBonusSceneController>(keep);
    // With three results, a tap on the card at index 2 gives next = 3 and closes the screen.
    if (next < 0 || next >= static_cast<int>(results.size())) {
        TransitionAction(false, [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            if (auto o = self->object()) o->SetActive(false);
            if (auto canvas = CanvasLayers::Instance()) canvas->HideLoginMenu();
        });
        return;
    }
    auto result = results[static_cast<size_t>(next)];
    auto master = result ? VO::MasterVO::GetLoginBonusMaster(result->login_bonus_code) : nullptr;
    TransitionAction(false, [weak, master, result, next] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Initialize(master, result, next);
    });
}

void LoginBonusSceneController::OnClickDetail(const std::shared_ptr<Shared::ItemIconManager>& itemIconManager,
                                              std::function<void()> callback) {
    if (!itemIconManager) return;
    // The icon is given the screen's window before it is asked to show it. The callback comes from
    // the tapped cell, which uses it to turn the last day's particles back on.
    itemIconManager->SetItemDetailWindow(_itemDetailWindow);
    itemIconManager->ShowItemDetailWindow(std::move(callback));
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
