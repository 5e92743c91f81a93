/*
 * Fills the panels of a mission window and turns their clicks into server requests or calls on the
 * window. Each Initialize writes the labels and binds the buttons; the popup panels drop those
 * bindings in OnDisable, so they need Initialize again for each showing. Accepting leads from the
 * detail panel to the required item question and then to the accepted notice, retiring has its own
 * question, and a report is sent straight from the detail panel. Clicks and replies can come after
 * a panel or window has gone, so the handlers hold weak pointers and test them first.
 */
#include "field/ui/MissionWindowPanels.h"

#include "field/scene/FieldSceneController.h"
#include "field/ui/MissionWindowManager.h"
#include "model/field/PlayerMissionVO.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/MissionProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace Quillmere::Voranth2::Scenes::Field::Mission {

using VO::CurrentPlayerMissionVO;

namespace {

void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}

void SetShown(const std::shared_ptr<Platform::Button>& button, bool shown) {
    if (Platform::IsAlive(button)) button->object()->SetActive(shown);
}

// The window a panel belongs to, while it is still there.
std::shared_ptr<MissionWindowManager> Alive(const std::weak_ptr<MissionWindowManager>& weak) {
    // A shared_ptr can keep the window in memory after the scene has destroyed it, so the
    // destroyed flag is tested as well as the lock.
    auto window = weak.lock();
    return window && !window->destroyed() ? window : nullptr;
}

// Needs a `self` that a shared_ptr already owns, so it cannot be used from a constructor. The cast
// back to T is unchecked and relies on callers passing their own `this`.
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}

// Subscribes `button` to `action` on the live panel.
template <class T>
Platform::HookHandle Bind(const std::shared_ptr<Platform::Button>& button, T* self, void (T::*action)()) {
    if (!Platform::IsAlive(button)) return {};
    // The lambda holds the panel weakly, so the subscription does not keep it alive. During a
    // click `panel` is a strong pointer, which keeps the object in memory even if the action
    // closes the window.
    return button->onClick.Subscribe([weak = WeakOf(self), action] {
        if (auto panel = weak.lock(); panel && !panel->destroyed()) ((*panel).*action)();
    });
}

std::string TitleOf(const std::shared_ptr<VO::MissionVO>& mission) {
    return mission && mission->masterVO ? mission->masterVO->title : std::string();
}

}  // namespace

// ---- detail -----------------------------------------------------------------------------

DetailUI::DetailUI(const DetailUI& other)
    : Platform::Cloneable<DetailUI>(other),
      _boardTitle(other._boardTitle),
      _targetEnemyContent(other._targetEnemyContent),
      _targetEnemyTemplate(other._targetEnemyTemplate),
      _rewardContent(other._rewardContent),
      _rewardTemplate(other._rewardTemplate),
      _timeLimit(other._timeLimit),
      _acceptButton(other._acceptButton),
      _retireButton(other._retireButton),
      _reportButton(other._reportButton) {}

// The copy constructor took the original's widget pointers; each is swapped here for its
// counterpart in the clone. A new widget field has to appear in both places, or the clone would
// not reach its own widget.
void DetailUI::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_boardTitle);
    map.Remap(_targetEnemyContent);
    map.Remap(_targetEnemyTemplate);
    map.Remap(_rewardContent);
    map.Remap(_rewardTemplate);
    map.Remap(_timeLimit);
    map.Remap(_acceptButton);
    map.Remap(_retireButton);
    map.Remap(_reportButton);
}

// Destroys the whole row objects made by the last Initialize, then drops the pointers. The
// templates sit in other fields and stay, since the next rows are cloned from them.
void DetailUI::ClearRows() {
    for (auto& row : _targetEnemies)
        if (Platform::IsAlive(row)) Platform::DestroyImmediate(row->object());
    _targetEnemies.clear();
    if (Platform::IsAlive(_rewardItem)) Platform::DestroyImmediate(_rewardItem->object());
    _rewardItem.reset();
}

void DetailUI::Initialize(std::shared_ptr<VO::MissionVO> mission, const std::shared_ptr<MissionWindowManager>& window) {
    _missionVO = std::move(mission);
    _windowManager = window;
    // Old rows go before the null check, so a second set-up does not add to the first and a null
    // mission ends with no rows.
    ClearRows();
    if (!_missionVO) return;
    SetText(_boardTitle, TitleOf(_missionVO));

    const std::shared_ptr<VO::EnemyUnitMasterVO> enemies[4] = {_missionVO->enemyUnit1VO(), _missionVO->enemyUnit2VO(),
                                                               _missionVO->enemyUnit3VO(), _missionVO->enemyUnit4VO()};
    const int toDefeat[4] = {_missionVO->enemy_unit1_num(), _missionVO->enemy_unit2_num(), _missionVO->enemy_unit3_num(),
                             _missionVO->enemy_unit4_num()};
    // Defeats so far come from the player's current mission, while the enemies and the numbers to
    // defeat come from the mission shown.
    const int defeated[4] = {CurrentPlayerMissionVO::enemy_unit1_num(), CurrentPlayerMissionVO::enemy_unit2_num(),
                             CurrentPlayerMissionVO::enemy_unit3_num(), CurrentPlayerMissionVO::enemy_unit4_num()};
    if (Platform::IsAlive(_targetEnemyTemplate)) {
        auto parent = Platform::IsAlive(_targetEnemyContent) ? _targetEnemyContent : object();
        for (int slot = 0; slot < 4; ++slot) {
            // An empty slot makes no row but keeps its number. With enemies in slots 0 and 2
            // alone, two rows are made and the second still reads defeated[2] and toDefeat[2].
            if (!enemies[slot]) continue;
            auto made = Platform::Instantiate(_targetEnemyTemplate->object(), parent, false);
            auto row = made ? made->GetComponent<TargetEnemyManager>() : nullptr;
            if (!row) continue;
            row->Initialize(enemies[slot]);
            row->updateProgress(defeated[slot], toDefeat[slot]);
            row->show();
            _targetEnemies.push_back(row);
        }
    }

    if (Platform::IsAlive(_rewardTemplate)) {
        auto parent = Platform::IsAlive(_rewardContent) ? _rewardContent : object();
        auto made = Platform::Instantiate(_rewardTemplate->object(), parent, false);
        if (auto row = made ? made->GetComponent<RewardItemManager>() : nullptr) {
            row->Initialize(_missionVO->rewardItemVO(), _missionVO->isFirstChallenge());
            row->UpdateItemNum(_missionVO->rewardItemNum());
            row->show();
            _rewardItem = row;
        }
    }

    // A limit of 30 reads "30分"; a mission without a master reads "0分".
    SetText(_timeLimit, std::to_string(_missionVO->masterVO ? _missionVO->masterVO->mission_min : 0) + "分");

    // All three are hidden first, so a button shown by an earlier set-up does not stay beside the
    // one chosen below.
    SetShown(_acceptButton, false);
    SetShown(_retireButton, false);
    SetShown(_reportButton, false);
    // The choice rests on the player's accepted mission: none accepted offers accept, one that can
    // be achieved offers report, and one that cannot yet offers retire.
    auto accepted = CurrentPlayerMissionVO::acceptedVO();
    if (!accepted) {
        SetShown(_acceptButton, true);
        _acceptClick = Bind(_acceptButton, this, &DetailUI::OnClickAccept);
    } else if (accepted->canAchieve()) {
        SetShown(_reportButton, true);
        _reportClick = Bind(_reportButton, this, &DetailUI::OnClickReport);
    } else {
        SetShown(_retireButton, true);
        _retireClick = Bind(_retireButton, this, &DetailUI::OnClickRetire);
    }
}

void DetailUI::OnClickAccept() {
    if (auto window = Alive(_windowManager)) window->OpenRequiredItemPopup();
}

void DetailUI::OnClickRetire() {
    if (auto window = Alive(_windowManager)) window->OpenRetirePopup();
}

void DetailUI::OnClickReport() {
    if (_reporting) return;  // one report at a time
    // Set before the request starts: if the reply came at once, setting it afterwards would leave
    // the flag on and block later reports.
    _reporting = true;
    auto weak = WeakOf(this);
    Proxy::MissionProxy().Achieve().Done(
        [weak](const std::shared_ptr<Proxy::MissionAchieveVO>& result) {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            self->_reporting = false;
            // An empty result skips the dialog and the field update, but the window still closes.
            if (result) {
                Shared::Window::GetItemDialogManager::Open(result->itemResourceVO, nullptr);
                // The field update is not waited for. Its empty failure handler drops the error,
                // and the window closes below whichever way the update ends.
                if (auto field = FieldSceneController::Instance(); field && result->fieldObjectVO)
                    field->UpdateGimmick(result->fieldObjectVO, true).Done(nullptr, [](std::exception_ptr) {});
            }
            if (auto window = Alive(self->_windowManager)) window->Close();
        },
        // The sender has shown the failure; the window stays for another try.
        [weak](std::exception_ptr) {
            if (auto self = weak.lock()) self->_reporting = false;
        });
}

// ---- required item ----------------------------------------------------------------------

RequiredItemUI::RequiredItemUI(const RequiredItemUI& other)
    : Platform::Cloneable<RequiredItemUI>(other),
      _requiredItemNameAndNum(other._requiredItemNameAndNum),
      _possessionNumText(other._possessionNumText),
      _YesButton(other._YesButton),
      _NoButton(other._NoButton) {}

void RequiredItemUI::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_requiredItemNameAndNum);
    map.Remap(_possessionNumText);
    map.Remap(_YesButton);
    map.Remap(_NoButton);
}

// Once hidden, the panel has no bound buttons until Initialize binds them again.
void RequiredItemUI::OnDisable() {
    _yesClick.Reset();
    _noClick.Reset();
}

void RequiredItemUI::Initialize(std::shared_ptr<VO::MissionVO> mission, const std::shared_ptr<MissionWindowManager>& window) {
    _missionVO = std::move(mission);
    _windowManager = window;
    auto master = _missionVO ? _missionVO->masterVO : nullptr;
    auto item = master ? master->requiredItemVO() : nullptr;
    // An item named A with 3 required and 5 held reads "A × 3" and "(所持数：5)". The held count is
    // for display and is not compared with the need here.
    if (item) {
        SetText(_requiredItemNameAndNum, item->name + " × " + std::to_string(master->required_item_num));
        SetText(_possessionNumText, "(所持数：" + std::to_string(VO::ItemVOs::HasCount(*item)) + ")");
    } else {
        // Nothing to hold: no count is asked of a missing item.
        SetText(_requiredItemNameAndNum, "なし");
        SetText(_possessionNumText, "(所持数：0)");
    }
    _yesClick = Bind(_YesButton, this, &RequiredItemUI::OnClickYes);
    _noClick = Bind(_NoButton, this, &RequiredItemUI::OnClickNo);
}

void RequiredItemUI::OnClickYes() {
    if (!_missionVO) return;
    // One request per answer: the buttons are bound again when the panel is set up again.
    _yesClick.Reset();
    _noClick.Reset();
    // The reply handlers need just the window, so they take its weak pointer and still work if
    // this panel has gone by then.
    std::weak_ptr<MissionWindowManager> weakWindow = _windowManager;
    Proxy::MissionProxy().Accept(_missionVO->id).Done(
        [weakWindow] {
            auto window = Alive(weakWindow);
            if (!window) return;
            window->InactiveAllWindow();
            window->OpenAcceptancePopup();
        },
        [weakWindow](std::exception_ptr) {
            if (auto window = Alive(weakWindow)) window->Close();
        });
}

void RequiredItemUI::OnClickNo() {
    if (auto o = object()) o->SetActive(false);
}

// ---- accepted notice --------------------------------------------------------------------

void AcceptanceUI::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_closeButton);
    map.Remap(_boardTitle);
}

void AcceptanceUI::Initialize(const std::shared_ptr<MissionWindowManager>& window) {
    _windowManager = window;
    // The accepted mission as the server now has it; the shown one should the reply hold none.
    auto accepted = CurrentPlayerMissionVO::acceptedVO();
    // Falls back in steps: the accepted mission, then the window's own, then an empty title when
    // there is no window either.
    SetText(_boardTitle, TitleOf(accepted ? accepted : (window ? window->vo() : nullptr)));
    if (!Platform::IsAlive(_closeButton)) return;
    std::weak_ptr<MissionWindowManager> weakWindow = window;
    _closeClick = _closeButton->onClick.Subscribe([weakWindow] {
        if (auto w = Alive(weakWindow)) w->Close();
    });
}

// ---- retire -----------------------------------------------------------------------------

void RetireUI::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_YesButton);
    map.Remap(_NoButton);
}

void RetireUI::OnDisable() {
    _yesClick.Reset();
    _noClick.Reset();
}

void RetireUI::Initialize(const std::shared_ptr<MissionWindowManager>& window) {
    _windowManager = window;
    _yesClick = Bind(_YesButton, this, &RetireUI::OnClickYes);
    _noClick = Bind(_NoButton, this, &RetireUI::OnClickNo);
}

void RetireUI::OnClickYes() {
    // Both answers are unbound before the request, so a second click cannot send another Cancel
    // while the reply is awaited.
    _yesClick.Reset();
    _noClick.Reset();
    std::weak_ptr<MissionWindowManager> weakWindow = _windowManager;
    // One closure serves both outcomes, so the window closes whether the cancel succeeded or
    // failed. The failure handler wraps it because it receives an exception argument that `close`
    // does not take.
    auto close = [weakWindow] {
        if (auto window = Alive(weakWindow)) window->Close();
    };
    Proxy::MissionProxy().Cancel().Done(close, [close](std::exception_ptr) { close(); });
}

void RetireUI::OnClickNo() {
    if (auto o = object()) o->SetActive(false);
}

// ---- forced retire ----------------------------------------------------------------------

void ForceRetireUI::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_closeButton);
    map.Remap(_boardTitle);
}

void ForceRetireUI::Initialize(const std::string& title) {
    SetText(_boardTitle, title);
    if (!Platform::IsAlive(_closeButton)) return;
    std::weak_ptr<ForceRetireUI> weak = WeakOf(this);
    // Closing this notice hides its own object and leaves the window open, unlike the accepted
    // notice, whose button closes the window.
    _closeClick = _closeButton->onClick.Subscribe([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (auto o = self->object()) o->SetActive(false);
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
