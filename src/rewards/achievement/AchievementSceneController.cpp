/*
 * Shows the achievements of one tab as rows and sends the claims for their rewards. SetUp loads
 * the data, copies the shared AchievementVOs list into _vos and activates the screen; after that,
 * tab and filter changes rebuild the rows from _vos without a request. A claim, for one row or the
 * whole tab, goes through AchievementProxy, and its success callback copies the list anew before
 * rows, notices, header and reward dialog follow. A changed list is shown by destroying the rows
 * and cloning rowTemplate again. Callbacks hold the screen weakly, so a pending request does not
 * keep it alive.
 */
#include "rewards/achievement/AchievementSceneController.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/PlayerInfoController.h"
#include "game/GameEnvironment.h"
#include "model/master/AchievementMasterVO.h"
#include "model/player/NoticeIconVO.h"
#include "net/proxies/AchievementProxy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rewards/common/RewardsLayout.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
// Held weakly, so that being the current Instance() does not prolong a screen's life.
std::weak_ptr<AchievementSceneController>& Live() {
    static std::weak_ptr<AchievementSceneController> live;
    return live;
}
// Takes a pointer to member so that callers just name the effect, while the null check stays here:
// without a sound instance nothing plays.
void Sound(void (Core::Sound::SESoundAssets::*play)()) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) (se->*play)();
}
// The group of an achievement, or 0 when its master is null or the lookup throws. Tabs are
// numbered 1 to 4, so a 0 keeps the achievement out of every tab and lights no notice icon.
int GroupOf(const VO::AchievementVO& a) {
    try {
        auto m = a.master();
        return m ? static_cast<int>(m->group_code) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
// Sort key within a tab. Falling back to 0 keeps a failed lookup from throwing out of the
// comparator in the middle of a sort.
int PositionOf(const VO::AchievementVO& a) {
    try {
        auto m = a.master();
        return m ? m->position : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

// --- row -----------------------------------------------------------------------------------

AchievementCell::AchievementCell(const AchievementCell& o)
    : Cloneable(o),
      achievementName(o.achievementName), achievementCount(o.achievementCount),
      achievementGaugeRoot(o.achievementGaugeRoot), rewardIcon(o.rewardIcon), rewardCount(o.rewardCount),
      receiveButton(o.receiveButton), completedAt(o.completedAt) {}

// The copy constructor leaves these pointing at the source row's widgets; remapping swaps in the
// clone's own, without which SetUp would write into the template. vo, _onClick and _tap are not
// copied, so a clone is blank until Initialize.
void AchievementCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(achievementName); map.Remap(achievementCount); map.Remap(achievementGaugeRoot); map.Remap(rewardIcon);
    map.Remap(rewardCount); map.Remap(receiveButton); map.Remap(completedAt);
}

// Binds the row to an achievement and draws it. A second call replaces data and callback but keeps
// the first button subscription, so one tap still means one callback.
void AchievementCell::Initialize(std::shared_ptr<VO::AchievementVO> achievement, std::function<void(AchievementCell&)> onClick) {
    vo = std::move(achievement);
    _onClick = std::move(onClick);
    if (receiveButton && !_tap) {
        // Weak to avoid a cycle: the cell owns the button, and the button's event owns this
        // handler.
        std::weak_ptr<AchievementCell> weak = std::static_pointer_cast<AchievementCell>(shared_from_this());
        _tap = receiveButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickReieve();
        });
    }
    SetUp();
}

// Draws one of three states: in progress (partial gauge, button blocked), achieved (button live)
// or completed (date instead of button and gauge). With kind_count 3 and a target of 10, a row in
// progress reads "3/10" and its gauge is filled to 0.3.
void AchievementCell::SetUp() {
    if (!vo) return;
    std::shared_ptr<VO::AchievementMasterVO> master;
    // A lookup that throws is treated like a null master: the name is empty, the target and reward
    // count are 0 and the icon is left alone.
    try {
        master = vo->master();
    } catch (const std::exception&) {
    }
    if (achievementName) achievementName->text = master ? master->name : std::string();
    const int target = master ? master->kind_count : 0;
    if (achievementCount) {
        // Without a target there is no ratio to show, so the label is hidden instead of reading
        // "3/0".
        achievementCount->object()->SetActive(target != 0);
        if (target != 0) achievementCount->text = std::to_string(vo->kind_count) + "/" + std::to_string(target);
    }
    if (rewardCount) rewardCount->text = "×" + std::to_string(master ? master->reward_item_count : 0);
    if (rewardIcon && master) {
        if (auto item = vo->reward_item_master()) {
            // The row has its own reward count label, so the icon is reduced to its picture,
            // without name, number or frames.
            rewardIcon->Initialize(item, 0, nullptr, 0);
            rewardIcon->HideItemName();
            rewardIcon->HideItemNum();
            rewardIcon->HideSelectFrame();
            rewardIcon->HideBackFrame();
            rewardIcon->HideBaseRoundFrame();
            rewardIcon->SetIconSize(0.8f);
        }
    }
    auto disabled = receiveButton ? receiveButton->object()->FindChild("Disabled") : nullptr;
    if (vo->isAchieved()) {
        if (receiveButton) receiveButton->interactable = true;
        if (disabled) disabled->SetActive(false);
    } else {
        // A target of 0 leaves the gauge empty.
        if (achievementGaugeRoot)
            if (auto gauge = ::SceneObjectExtensions::FindDeep<Platform::Image>(achievementGaugeRoot, "Gauge", true))
                gauge->setFillAmount(target == 0 ? 0.0f : static_cast<float>(vo->kind_count) / static_cast<float>(target));
        if (receiveButton) receiveButton->interactable = false;
        if (disabled) disabled->SetActive(true);
    }
    // Comes after the branch above because completion overrides it: button and gauge are hidden
    // whatever state they were just given.
    const bool completed = vo->isCompleted();
    if (completedAt) {
        completedAt->object()->SetActive(completed);
        if (completed) completedAt->text = "達成日時：" + vo->completed_at_str;
    }
    if (receiveButton) receiveButton->object()->SetActive(!completed);
    if (achievementGaugeRoot) achievementGaugeRoot->SetActive(!completed);
}

void AchievementCell::OnClickReieve() {
    // If the callback ends in a Rebuild, this cell is dropped from _cells and its object
    // destroyed; holding it here keeps the members used below valid.
    auto keep = shared_from_this();
    if (_onClick) _onClick(*this);
    // One row sends one request; the rebuilt list brings new rows.
    if (receiveButton) receiveButton->interactable = false;
}

// --- screen ----------------------------------------------------------------------------------

AchievementSceneController::AchievementSceneController(const AchievementSceneController& o)
    : Cloneable(o),
      playerInfo(o.playerInfo), backButton(o.backButton), dailyTab(o.dailyTab), unitTab(o.unitTab),
      battleTab(o.battleTab), otherTab(o.otherTab), rowTemplate(o.rowTemplate), listRoot(o.listRoot),
      completedButton(o.completedButton), allReceiveButton(o.allReceiveButton) {}

// Points the copied members at the clone's own widgets, including the template its rows are made
// from. _vos, _cells and _taps are not copied, so a clone starts without rows and makes its own
// subscriptions in Awake.
void AchievementSceneController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(playerInfo); map.Remap(backButton); map.Remap(dailyTab); map.Remap(unitTab); map.Remap(battleTab);
    map.Remap(otherTab); map.Remap(rowTemplate); map.Remap(listRoot); map.Remap(completedButton);
    map.Remap(allReceiveButton);
}

std::shared_ptr<AchievementSceneController> AchievementSceneController::Instance() { return Live().lock(); }

// Registers this screen as the current one, replacing an earlier one, and subscribes to those
// widgets that are set. The handles gather in _taps, which OnDestroy empties.
void AchievementSceneController::Awake() {
    Live() = std::static_pointer_cast<AchievementSceneController>(shared_from_this());
    std::weak_ptr<AchievementSceneController> weak = Live();
    if (backButton)
        _taps.push_back(backButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickBackButton();
        }));
    if (allReceiveButton)
        _taps.push_back(allReceiveButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickAllReceiveButton();
        }));
    const std::pair<std::shared_ptr<Platform::Toggle>, LIST_TYPE> tabs[] = {
        {dailyTab, LIST_TYPE::Daily}, {unitTab, LIST_TYPE::Unit}, {battleTab, LIST_TYPE::Battle}, {otherTab, LIST_TYPE::Other}};
    for (const auto& [tab, type] : tabs)
        if (tab)
            _taps.push_back(tab->onValueChanged.Subscribe([weak, type = type](bool on) {
                auto self = weak.lock();
                // A tab change also reports the toggle that goes off. Only the one switched on
                // acts, which gives one rebuild and one sound per change.
                if (!self || !on) return;
                self->OnClickTabButton(type);
                Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
            }));
    if (completedButton)
        _taps.push_back(completedButton->onValueChanged.Subscribe([weak](bool on) {
            if (auto self = weak.lock()) self->OnClickCompletedButton(on);
        }));
}

void AchievementSceneController::OnDestroy() {
    _taps.clear();
    // The slot is cleared only while it still names this screen, so destroying an old screen does
    // not unregister a newer one.
    if (Live().lock().get() == this) Live().reset();
}

// Fills the player panel at once but waits for the load before showing anything else. Activation
// is the last step of the callback, so rows and notice icons are in place when the screen appears.
void AchievementSceneController::SetUp() {
    if (playerInfo) playerInfo->UpdatePlayerInfo();
    std::weak_ptr<AchievementSceneController> weak = std::static_pointer_cast<AchievementSceneController>(shared_from_this());
    Proxy::AchievementProxy().Load([weak] {
        auto self = weak.lock();
        // The component can outlive its destruction while someone still holds a pointer to it, so
        // a successful lock alone is not enough.
        if (!self || self->destroyed()) return;
        self->_currentListType = LIST_TYPE::Daily;
        self->_vos = VO::AchievementVOs::List();
        self->Rebuild();
        self->SetUpAllNotice();
        self->UpdateDailyMissions();
        if (auto o = self->object()) o->SetActive(true);
    });
}

// Picks the achievements of one tab, either the completed ones or the rest depending on
// _isCompleted. It also sets allReceiveButton by what it found, so a call for a tab that is not on
// display changes the button too. A type outside 1 to 4 gives an empty list and a disabled button.
std::vector<std::shared_ptr<VO::AchievementVO>> AchievementSceneController::SelectAchievementsByListType(LIST_TYPE listType) {
    const int group = static_cast<int>(listType);
    std::vector<std::shared_ptr<VO::AchievementVO>> list;
    if (group >= 1 && group <= 4)
        for (const auto& a : _vos) {
            if (!a || GroupOf(*a) != group) continue;
            const bool keep = _isCompleted ? a->isCompleted() : (a->isUnachieved() || a->isAchieved());
            if (keep) list.push_back(a);
        }
    const bool any = std::any_of(list.begin(), list.end(), [](const auto& a) { return a->isAchieved(); });
    if (allReceiveButton) allReceiveButton->interactable = any;
    // Claimable rows come first, then lower positions; ties keep their order from _vos. Achieved
    // rows at positions 3 and 2 and an unachieved one at 1 come out as 2, 3, 1.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->isAchieved() != b->isAchieved()) return a->isAchieved();
        return PositionOf(*a) < PositionOf(*b);
    });
    return list;
}

// Replaces all rows with those of the current tab and filter. The selection runs before the check
// for template and list root because it also updates allReceiveButton.
void AchievementSceneController::Rebuild() {
    const auto list = SelectAchievementsByListType(_currentListType);
    for (const auto& cell : _cells)
        if (cell && cell->object()) Platform::Destroy(cell->object());
    _cells.clear();
    if (!rowTemplate || !listRoot) return;
    std::weak_ptr<AchievementSceneController> weak = std::static_pointer_cast<AchievementSceneController>(shared_from_this());
    for (const auto& a : list) {
        auto row = Platform::Instantiate(rowTemplate->object(), listRoot);
        auto cell = row ? row->GetComponent<AchievementCell>() : nullptr;
        if (!cell) continue;
        // Rows are 110 high and 120 apart, so 10 stays free between them and the third sits at y =
        // -240. Counting by _cells.size() means a clone without a cell leaves no gap.
        if (auto rect = row->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, -120.0f * static_cast<float>(_cells.size())};
        row->SetActive(true);
        // The screen owns its rows through _cells, so their callback refers back to it weakly.
        cell->Initialize(a, [weak](AchievementCell& c) {
            if (auto self = weak.lock(); self && c.vo) self->Receive(c.vo->id);
        });
        _cells.push_back(cell);
    }
}

// Looks at the whole shared list, so each tab's icon tells whether its group holds something to
// claim, whichever tab or filter is on display.
void AchievementSceneController::SetUpAllNotice() {
    const std::pair<std::shared_ptr<Platform::Toggle>, int> tabs[] = {{dailyTab, 1}, {unitTab, 2}, {battleTab, 3}, {otherTab, 4}};
    for (const auto& [tab, group] : tabs) {
        if (!tab) continue;
        const bool any = std::any_of(VO::AchievementVOs::List().begin(), VO::AchievementVOs::List().end(),
                                     [g = group](const auto& a) { return a && a->isAchieved() && GroupOf(*a) == g; });
        if (auto notice = ::SceneObjectExtensions::FindDeep(tab->object(), "IconNotice", true)) notice->SetActive(any);
    }
}

// The daily mission panel is separate from this screen and may not exist; it is refreshed after a
// load and after each successful claim.
void AchievementSceneController::UpdateDailyMissions() {
    if (auto panel = Field::DailyMissionListController::Instance()) panel->UpdateDailyMissionList();
}

// Claims one achievement. The rows are rebuilt only when the answer arrives, through
// ReceiveInternal or ReceiveFailed, whereas the sound belongs to the tap and does not wait.
void AchievementSceneController::Receive(int achievementId) {
    std::weak_ptr<AchievementSceneController> weak = std::static_pointer_cast<AchievementSceneController>(shared_from_this());
    Proxy::AchievementProxy().Complete(
        achievementId,
        [weak](auto vo, auto item) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReceiveInternal(std::move(vo), std::move(item));
        },
        ReceiveFailed(weak));
    Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
}

// Claims by group number, not by the rows on display: with the Battle tab selected it sends 3. The
// number is read at the tap, so changing tabs afterwards does not alter the request.
void AchievementSceneController::OnClickAllReceiveButton() {
    std::weak_ptr<AchievementSceneController> weak = std::static_pointer_cast<AchievementSceneController>(shared_from_this());
    Proxy::AchievementProxy().CompleteAll(
        static_cast<int>(_currentListType),
        [weak](auto vo, auto item) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReceiveInternal(std::move(vo), std::move(item));
        },
        ReceiveFailed(weak));
    Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
}

// Static, with a weak pointer passed in, so the returned handler can outlive the screen and then
// does nothing. The error text is not used here.
std::function<void(const std::string&)> AchievementSceneController::ReceiveFailed(
    std::weak_ptr<AchievementSceneController> weak) {
    return [weak](const std::string&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Rebuild();
    };
}

// Shared end of both kinds of claim. _vos is a copy, so it has to be taken again before Rebuild,
// or the rows would come from the old list. The dialog opens once the screen beneath is up to
// date; without a result it gets 0 for both ranks.
void AchievementSceneController::ReceiveInternal(std::shared_ptr<VO::AchievementResultVO> vo,
                                                 std::shared_ptr<VO::ItemResourceVO> itemVo) {
    _vos = VO::AchievementVOs::List();
    if (playerInfo) playerInfo->UpdatePlayerInfo();
    GameEnvironment::Home().UpdatePlayerHeader();
    GameEnvironment::Home().SetAchievementNoticeIcon(VO::NoticeIconVO::achievement_exist_flg);
    UpdateDailyMissions();
    Rebuild();
    SetUpAllNotice();
    Shared::Window::GetItemDialogManager::OpenWithRankUp(itemVo, vo ? vo->rank_was : 0, vo ? vo->rank : 0);
    Sound(&Core::Sound::SESoundAssets::PlaySEReward);
}

// The type is stored first because Rebuild reads it. The completed filter carries over from tab to
// tab.
void AchievementSceneController::OnClickTabButton(LIST_TYPE listType) {
    _currentListType = listType;
    Rebuild();
}

// Switches between completed achievements and the rest. Claiming everything makes no sense among
// completed ones, so that button is hidden there. _isCompleted must change before Rebuild, which
// filters by it.
void AchievementSceneController::OnClickCompletedButton(bool isOn) {
    if (allReceiveButton) allReceiveButton->object()->SetActive(!isOn);
    Sound(isOn ? &Core::Sound::SESoundAssets::PlaySEDecide : &Core::Sound::SESoundAssets::PlaySECancel);
    _isCompleted = isOn;
    Rebuild();
}

// Returns to Daily, the tab SetUp also selects, so that toggles and list agree at the next
// opening.
void AchievementSceneController::ResetToggles() {
    if (dailyTab) dailyTab->setIsOn(true);
    for (const auto& tab : {unitTab, battleTab, otherTab})
        if (tab) tab->setIsOn(false);
}

// Holds the screen for the whole call, so it stays valid even if CloseAchievement lets go of it.
void AchievementSceneController::OnClickBackButton() {
    auto keep = shared_from_this();
    ResetToggles();
    GameEnvironment::Home().CloseAchievement();
    Sound(&Core::Sound::SESoundAssets::PlaySECancel);
}

std::shared_ptr<AchievementSceneController> AchievementSceneController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace Layout;
    auto root = Box("AchievementScene", parent, {0, 0}, {1280, 720});
    root->SetActive(false);
    // Keeps the row template out of sight under an inactive parent; Rebuild clones it into
    // listRoot.
    auto templates = Box("Templates", root);
    templates->SetActive(false);
    auto row = Box("AchievementCell", templates, {}, {900, 110});
    auto cell = row->AddComponent<AchievementCell>();
    cell->achievementName = Label("AchievementName", row, {-250, 25});
    cell->achievementCount = Label("AchievementCount", row, {100, 25});
    cell->achievementGaugeRoot = Box("AchievementGauge", row, {-150, -20}, {300, 12});
    // AchievementCell::SetUp finds "Gauge" here and "Disabled" under the button by name, so
    // renaming either must be done in both places.
    Box("Gauge", cell->achievementGaugeRoot, {}, {300, 12})->AddComponent<Platform::Image>()->raycastTarget = false;
    cell->rewardIcon = ItemIcon("RewardIcon", row, {250, 0});
    cell->rewardCount = Label("RewardCount", row, {320, -30});
    cell->receiveButton = MakeButton("AchievementReceiveButton", row, {380, 0}, {120, 60}, "受取");
    Box("Disabled", cell->receiveButton->object(), {}, {120, 60})->SetActive(false);
    // Shares its position with the receive button; SetUp shows just one of the two.
    cell->completedAt = Label("CompletedAt", row, {380, 0});

    // Awake skips widgets that are null, so the ones below must be assigned before it runs.
    auto c = root->AddComponent<AchievementSceneController>();
    c->rowTemplate = cell;
    c->playerInfo = PlayerPanel(root, {-400, 300});
    c->backButton = MakeButton("AchievementBackButton", root, {-580, 320}, {100, 60}, "戻る");
    auto group = Box("AchievementTabs", root, {-200, 230}, {800, 60})->AddComponent<Platform::ToggleGroup>();
    const char* const names[] = {"AchievementDailyTab", "AchievementUnitTab", "AchievementBattleTab", "AchievementOtherTab"};
    const char* const captions[] = {"デイリー", "ユニット", "バトル", "その他"};
    std::shared_ptr<Platform::Toggle>* tabs[] = {&c->dailyTab, &c->unitTab, &c->battleTab, &c->otherTab};
    // The three arrays run in parallel, so a tab's name, caption and member share an index.
    // Centres fall at x = -300, -100, 100 and 300, leaving 20 between tabs 180 wide; only the
    // first starts on.
    for (int i = 0; i < 4; ++i) {
        *tabs[i] = MakeToggle(names[i], group->object(), {-300.0f + 200.0f * static_cast<float>(i), 0.0f}, {180, 60},
                              captions[i], i == 0);
        (*tabs[i])->setGroup(group);
    }
    c->completedButton = MakeToggle("AchievementCompletedToggle", root, {400, 230}, {180, 60}, "達成済み", false);
    c->allReceiveButton = MakeButton("AchievementAllReceiveButton", root, {450, -300}, {220, 70}, "一括受取");
    c->listRoot = ScrollContent("AchievementList", root, {0, -40}, {940, 440});
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
