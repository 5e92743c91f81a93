/*
 * Presents a cleared quest in stages: the reward panel, a rank-up popup if the rank rose, a window
 * naming released areas and quests, and finally the caller's close callback. Initialize stores the
 * result and fills the panel, and a tap then moves on to the popup or straight to the released
 * content. The popup and the window report back through callbacks, so the stages run one after
 * another and not in one call. Build creates the layout that these steps show and hide, and the
 * root object stays active while only the panel inside it is toggled.
 */
#include "field/ui/QuestResultUIManager.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "field/ui/HudLayout.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/DialogTemplates.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

// Null and destroyed objects are skipped, so callers can pass optional parts of the layout without
// checking them.
void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (o && !o->destroyed()) o->SetActive(shown);
}
void SetShown(const std::shared_ptr<Platform::Text>& t, bool shown) {
    if (t) SetShown(t->object(), shown);
}

// Works byte by byte, which is sound for UTF-8 text: the line-feed byte never occurs inside a
// multi-byte character. The length stays the same.
void ReplaceLineBreaks(std::string& text) {
    for (auto& c : text)
        if (c == '\n') c = ' ';
}

}  // namespace

// Copies the layout references only. The tap subscription, the stored result, the close callback
// and the pending popup are left out, so a clone starts with no result in progress.
QuestResultUIManager::QuestResultUIManager(const QuestResultUIManager& other)
    : Platform::Cloneable<QuestResultUIManager>(other),
      questResultRoot(other.questResultRoot),
      rewardGetText(other.rewardGetText),
      itemIcon(other.itemIcon),
      itemName(other.itemName),
      closeTapArea(other.closeTapArea),
      playerRankUpTemplate(other.playerRankUpTemplate) {}

// After the copy constructor the pointers still name the source's objects. Each reference copied
// there needs its line here, or the clone would drive the template's panel.
void QuestResultUIManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(questResultRoot);
    map.Remap(rewardGetText);
    map.Remap(itemIcon);
    map.Remap(itemName);
    map.Remap(closeTapArea);
    map.Remap(playerRankUpTemplate);
}

void QuestResultUIManager::Awake() { SetShown(questResultRoot, false); }

void QuestResultUIManager::OnEnable() {
    if (!Platform::IsAlive(closeTapArea)) return;
    // The handler holds a weak pointer so that the button does not keep this manager alive, and it
    // checks for a destroyed object because one can outlive its destruction while something still
    // owns it.
    std::weak_ptr<QuestResultUIManager> weak = std::static_pointer_cast<QuestResultUIManager>(shared_from_this());
    _tap = closeTapArea->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnTapped();
    });
}

// Pairs with OnEnable: the subscription lasts only while the component is enabled, and enabling it
// again does not leave two handlers that would each advance a stage on one tap.
void QuestResultUIManager::OnDisable() { _tap.Reset(); }

void QuestResultUIManager::SetQuiestCompleteVoice() {
    auto me = VO::PlayerState::MyPlayer();
    // No player, no favorite unit or a unit without a voice ends this quietly, and the result is
    // still shown.
    auto unit = me ? me->favoriteUnitMasterVO() : nullptr;
    if (!unit || !unit->HasVoice()) return;
    if (auto* sound = Core::Sound::SoundManager::Instance())
        sound->PlayVoice(Core::AssetAddressPaths::GetUnitVoiceAssetAddress(
                             unit->voice_asset_name, unit->voice_asset_name + "_" + questCompleteVoice),
                         -1.0f);
}

void QuestResultUIManager::Initialize(std::shared_ptr<VO::QuestAchieveVO> questAchieveVO,
                                      std::function<void()> closeCallback) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEQuestComplete();
    SetQuiestCompleteVoice();
    // Both are replaced on each call, as OnTapped and the later stages read them long after this
    // method has returned.
    _questAchieveVO = std::move(questAchieveVO);
    _closeCallback = std::move(closeCallback);
    // A popup of an earlier clear that was never shown goes with it.
    if (_rankUpManager && !_rankUpManager->destroyed())
        if (auto o = _rankUpManager->object()) Platform::Destroy(o);
    // Cleared even if no new popup follows, since the test further down and OnTapped both take a
    // set pointer to mean that a rank-up is waiting.
    _rankUpManager = nullptr;

    // The two branches differ in value category, so the vector is copied into a temporary that the
    // const reference keeps alive to the end of the method. A missing result or resource becomes
    // an empty list.
    const auto& rewards = _questAchieveVO && _questAchieveVO->itemResourceVO ? _questAchieveVO->itemResourceVO->results
                                                                             : std::vector<std::shared_ptr<VO::ItemResourceResultVO>>{};
    if (rewards.empty() || !rewards.front()) {
        SetShown(rewardGetText, false);
        SetShown(itemIcon, false);
        if (itemName) itemName->text.clear();
        SetShown(itemName, false);
        SetShown(questResultRoot, true);
        return;
    }
    const auto& first = rewards.front();
    auto me = VO::PlayerState::MyPlayer();
    // _questAchieveVO needs no null test here, since a non-empty reward list can only have come
    // from it. With rank 4 and after_rank 5 the block runs; with after_rank 0, or 4 again, it is
    // skipped.
    if (me && _questAchieveVO->after_rank > 0 && me->rank < _questAchieveVO->after_rank) {
        if (Platform::IsAlive(playerRankUpTemplate)) {
            auto copy = Platform::Instantiate(playerRankUpTemplate, object(), false);
            _rankUpManager = copy ? copy->GetComponent<Units::RankUpManager>() : nullptr;
        }
        if (_rankUpManager) {
            std::weak_ptr<QuestResultUIManager> weak = std::static_pointer_cast<QuestResultUIManager>(shared_from_this());
            // Must come before UpdatePlayerRank, as it reads the old rank: the popup gets 4 and 5,
            // whereas afterwards both numbers would be 5.
            _rankUpManager->Initialize(me->rank, _questAchieveVO->after_rank, [weak] {
                auto self = weak.lock();
                if (!self || self->destroyed()) return;
                // Dropped before going on, so the popup counts as done and a later tap no longer
                // asks for it.
                self->_rankUpManager = nullptr;
                self->ShowNewAreasAndQuests();
            });
        } else {
            Platform::Log::Warning("[QuestResultUIManager] no rank-up popup to show the new rank with");
        }
        me->UpdatePlayerRank(_questAchieveVO->after_rank, _questAchieveVO->after_rank_exp);
    }
    // The reward parts are switched on again explicitly because an earlier result without rewards
    // may have hidden them.
    SetShown(rewardGetText, true);
    if (Platform::IsAlive(itemIcon))
        if (auto icon = itemIcon->GetComponent<Shared::ItemIconManager>()) {
            icon->Initialize(first->master, 0, nullptr, 0);
            icon->HideBackFrame();
            icon->HideSelectFrame();
            // The icon's own name and number are hidden because the label below carries both.
            icon->HideItemName();
            icon->HideItemNum();
        }
    SetShown(itemIcon, true);
    // Joins name and amount without a space: "Potion" with 3 gives "Potionx3", and a reward
    // without a master gives just "x3".
    if (itemName) itemName->text = (first->master ? first->master->name : std::string()) + "x" + std::to_string(first->num);
    SetShown(itemName, true);
    SetShown(questResultRoot, true);
}

void QuestResultUIManager::OnTapped() {
    // Ignores taps while the panel is hidden, for example once the window for the released content
    // has taken over.
    if (!Platform::IsAlive(questResultRoot) || !questResultRoot->activeSelf()) return;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
    if (_rankUpManager && !_rankUpManager->destroyed())
        _rankUpManager->Show();
    else
        ShowNewAreasAndQuests();
}

// With no areas and one title pair "A\n" and "B", the result is an empty line, the quest heading
// and "A B". A null area still takes up a line, left blank.
std::string QuestResultUIManager::ReleasedText(const VO::QuestAchieveVO& vo) {
    std::string text;
    if (!vo.newAreaVOs.empty()) {
        text += "以下のエリアが解放されました。\n";
        for (const auto& area : vo.newAreaVOs) text += (area ? area->name() : std::string()) + "\n";
    }
    text += "\n";
    if (!vo.titles.empty()) {
        text += "以下のクエストが解放されました。\n";
        for (const auto& [title, subTitle] : vo.titles) {
            std::string line = title + subTitle;
            // Done after joining title and subtitle but before adding the final break, so each
            // quest stays on one line and the separators survive.
            ReplaceLineBreaks(line);
            text += line + "\n";
        }
    }
    return text;
}

void QuestResultUIManager::ShowNewAreasAndQuests() {
    if (_questAchieveVO && (!_questAchieveVO->newAreaVOs.empty() || !_questAchieveVO->titles.empty())) {
        const std::string text = ReleasedText(*_questAchieveVO);
        // Hidden before the window opens, which also makes OnTapped refuse further taps, so a
        // second window cannot be opened from the panel.
        SetShown(questResultRoot, false);
        std::weak_ptr<QuestResultUIManager> weak = std::static_pointer_cast<QuestResultUIManager>(shared_from_this());
        auto window = Shared::Window::ConfirmWindow::Build("確認", text, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnCloseCallback();
        });
        if (window) {
            Shared::Window::WindowManager::OpenWithModal(window, true);
            // The window's callback ends the sequence from here. Falling through would run the
            // close callback while the player is still reading.
            return;
        }
        // Without a window the player could never go on.
        Platform::Log::Warning("[QuestResultUIManager] no window for the released content");
    }
    OnCloseCallback();
}

void QuestResultUIManager::OnCloseCallback() {
    // Comes before the callback because that may call Initialize for another result. Hiding
    // afterwards would close the newly shown panel.
    SetShown(questResultRoot, false);
    // Taken out first: it runs once, and it may open the next result or leave the field.
    auto callback = std::move(_closeCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _closeCallback = nullptr;
    if (callback) callback();
}

std::shared_ptr<QuestResultUIManager> QuestResultUIManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = Platform::SceneObject::Create("QuestResult", parent);
    // Over the header as well as the HUD: the clear takes the whole screen until it is read.
    auto canvas = root->AddComponent<Platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    auto rect = root->AddComponent<Platform::RectTransform>();
    // Anchors at both corners with a zero size delta stretch the root to its parent's full area.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    // Kept inactive while being assembled, because OnEnable gives up without subscribing if
    // closeTapArea is not set yet.
    root->SetActive(false);

    auto panel = Element("QuestResultRoot", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto tap = Element("QuestResultTapArea", panel, {0.0f, 0.0f}, {1280.0f, 720.0f});
    tap->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    auto tapButton = tap->AddComponent<Platform::Button>();
    Label("QuestClearText", panel, {0.0f, 200.0f}, "QUEST CLEAR");
    auto caption = Label("RewardGetText", panel, {0.0f, 80.0f}, "報酬獲得");

    auto icon = Element("RewardItemIcon", panel, {0.0f, 0.0f}, {100.0f, 100.0f});
    auto iconC = ItemIconPictures(icon);
    iconC->itemName = Label("Name", icon, {0.0f, -60.0f});
    iconC->itemNum = Label("Num", icon, {30.0f, -30.0f});
    iconC->selectFrame = Element("SelectFrame", icon, {0.0f, 0.0f}, {100.0f, 100.0f});
    iconC->selectFrame->SetActive(false);
    auto name = Label("RewardItemName", panel, {0.0f, -80.0f});

    auto manager = root->AddComponent<QuestResultUIManager>();
    manager->questResultRoot = panel;
    manager->rewardGetText = caption;
    manager->itemIcon = icon;
    manager->itemName = name;
    manager->closeTapArea = tapButton;
    // The HUD's own copy of the shared rank-up popup.
    if (auto shared = Shared::Window::DialogTemplates::RankUpTemplate(); shared && shared->object()) {
        // Placed under the root and not the panel, so hiding the panel does not hide the popup
        // too. It stays inactive because it only serves as the template that Initialize copies.
        auto popup = Platform::Instantiate(shared->object(), root, false);
        popup->SetActive(false);
        manager->playerRankUpTemplate = popup;
    }
    // Hidden before the root is activated, so the unfilled panel does not appear until Initialize
    // shows it.
    panel->SetActive(false);
    root->SetActive(true);
    return manager;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
