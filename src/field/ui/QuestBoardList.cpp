/*
 * Fills the board tab from the accepted mission and keeps it current. SetUp rebuilds the enemy
 * rows, the state text and the overlay; after that a subscription made in Start pushes new counts
 * into the rows, while Update refreshes the state text and remaining time. The mission is read
 * afresh from CurrentPlayerMissionVO rather than stored here. The overlay's button sends the
 * report, and its answer opens the reward dialog and asks the mission panel to refresh the board.
 */
#include "field/ui/QuestBoardList.h"

#include <string>

#include "core/util/UtilsText.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/DailyMissionList.h"
#include "field/ui/DailyMissionListController.h"
#include "net/proxies/MissionProxy.h"
#include "platform/scene/SceneObject.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace Quillmere::Voranth2::Scenes::Field {

using VO::CurrentPlayerMissionVO;

void QuestBoardListItem::Initialize(std::shared_ptr<VO::EnemyUnitMasterVO> enemy, int count, int clearNum) {
    _enemyVO = std::move(enemy);
    if (_enemyName) _enemyName->text = _enemyVO ? _enemyVO->name : std::string();
    // Set before UpdateProgress, which uses it as the denominator: a count of 3 with clearNum 10
    // gives "3/10".
    _clearNum = clearNum;
    UpdateProgress(count);
}

void QuestBoardListItem::UpdateProgress(int count) {
    if (_progressText) _progressText->text = std::to_string(count) + "/" + std::to_string(_clearNum);
    if (_progressGauge) _progressGauge->setFillAmount(DailyMissionLine::Fraction(count, _clearNum));
}

void CompleteOverlay::Start() {
    if (!_receiveButton) return;
    std::weak_ptr<CompleteOverlay> weak = std::static_pointer_cast<CompleteOverlay>(shared_from_this());
    _click = _receiveButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickReceive();
    });
    _receiveButton->object()->SetActive(true);
}

void CompleteOverlay::OnClickReceive() {
    // Stays set from the tap until either the success or the failure callback clears it.
    if (_sending) return;
    _sending = true;
    std::weak_ptr<CompleteOverlay> weak = std::static_pointer_cast<CompleteOverlay>(shared_from_this());
    Proxy::MissionProxy().Achieve().Done(
        [weak](const std::shared_ptr<Proxy::MissionAchieveVO>& result) {
            // The overlay may be gone when the answer arrives. The dialog, the field update and
            // the panel refresh run regardless; only what touches the overlay itself depends on
            // this lock.
            auto self = weak.lock();
            if (self) self->_sending = false;
            if (result) {
                Shared::Window::GetItemDialogManager::Open(result->itemResourceVO, nullptr);
                if (auto field = FieldSceneController::Instance(); field && result->fieldObjectVO)
                    field->UpdateGimmick(result->fieldObjectVO, true).Done(nullptr, [](std::exception_ptr) {});
            }
            if (self && !self->destroyed()) self->object()->SetActive(false);
            if (auto panel = DailyMissionListController::Instance()) panel->UpdateQuestBoardList();
        },
        // The sender has shown the failure; the overlay stays for another try.
        [weak](std::exception_ptr) {
            if (auto self = weak.lock()) self->_sending = false;
        });
}

const Platform::Color& QuestBoardList::White() {
    static const Platform::Color c{1.0f, 1.0f, 1.0f, 1.0f};
    return c;
}

const Platform::Color& QuestBoardList::Red() {
    static const Platform::Color c{1.0f, 0.0f, 0.0f, 1.0f};
    return c;
}

std::shared_ptr<QuestBoardListItem> QuestBoardList::listItem(int slot) const {
    // Any slot outside 0 to 3 gives null, as does a row whose object has been destroyed, so
    // callers need one null check.
    if (slot < 0 || slot >= 4) return nullptr;
    const auto& item = _listItems[static_cast<size_t>(slot)];
    return Platform::IsAlive(item) ? item : nullptr;
}

void QuestBoardList::Start() {
    std::weak_ptr<QuestBoardList> weak = std::static_pointer_cast<QuestBoardList>(shared_from_this());
    // Skip(1) drops the first value delivered to this subscription; the initial fill is SetUp's
    // job.
    _missionChanges = CurrentPlayerMissionVO::Instance().AsObservable().Skip(1).Subscribe(
        [weak](const std::shared_ptr<VO::PlayerMissionVO>& mission) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateProgresses(mission);
        });
}

void QuestBoardList::SetUp() {
    // The old rows go before CreateItems runs, and each slot is emptied, so a slot without an
    // enemy in the new mission does not keep a stale row.
    for (auto& item : _listItems) {
        if (Platform::IsAlive(item)) Platform::DestroyImmediate(item->object());
        item.reset();
    }
    CreateItems();
    UpdateStateText();
    ShowCompleteOverLayIfShould();
}

void QuestBoardList::CreateItems() {
    auto mission = CurrentPlayerMissionVO::acceptedVO();
    if (!mission || !Platform::IsAlive(_listItemTemplate)) return;
    const std::shared_ptr<VO::EnemyUnitMasterVO> enemies[4] = {mission->enemyUnit1VO(), mission->enemyUnit2VO(),
                                                               mission->enemyUnit3VO(), mission->enemyUnit4VO()};
    const int required[4] = {mission->enemy_unit1_num(), mission->enemy_unit2_num(), mission->enemy_unit3_num(),
                             mission->enemy_unit4_num()};
    auto parent = Platform::IsAlive(_listItemContent) ? _listItemContent : object();
    for (int slot = 0; slot < 4; ++slot) {
        // Slots are not compacted. With enemies in slots 0 and 2, slot 1 stays null, and the index
        // still matches TotalEnemyUnitNum(slot) in later updates.
        if (!enemies[slot]) continue;
        auto made = Platform::Instantiate(_listItemTemplate, parent, false);
        if (!made) continue;
        made->SetActive(true);
        auto item = made->GetComponent<QuestBoardListItem>();
        if (!item) continue;
        _listItems[static_cast<size_t>(slot)] = item;
        item->Initialize(enemies[slot], mission->TotalEnemyUnitNum(slot), required[slot]);
    }
}

void QuestBoardList::ShowOnly(const std::shared_ptr<Platform::Text>& text) {
    // Shows the label that equals `text` and hides the others. If `text` is null, every existing
    // label is hidden.
    for (const auto* t : {&_timeLimitText, &_noOrderText, &_clearText, &_timeUpText})
        if (*t) (*t)->object()->SetActive(*t == text);
}

void QuestBoardList::UpdateStateText() {
    auto mission = CurrentPlayerMissionVO::acceptedVO();
    if (!mission) return ShowOnly(_noOrderText);
    // The order decides which state wins: a mission that can be reported shows the clear text even
    // when its time has run out.
    if (mission->canAchieve()) return ShowOnly(_clearText);
    if (CurrentPlayerMissionVO::isTimeUp()) return ShowOnly(_timeUpText);
    ShowOnly(_timeLimitText);
    if (!_timeLimitText) return;
    const Platform::Color& colour = CurrentPlayerMissionVO::isTimeFew() ? Red() : White();
    if (_timeLimitText->color != colour) _timeLimitText->color = colour;
    _timeLimitText->text = "残り  " + Core::Util::Utils::ConvertSecToTimeString(CurrentPlayerMissionVO::remainSec());
}

void QuestBoardList::Update() {
    auto mission = CurrentPlayerMissionVO::acceptedVO();
    if (!mission || mission->canAchieve()) return;
    // Once the time-up label is showing there is nothing left to count down, so the text is left
    // alone.
    if (CurrentPlayerMissionVO::isTimeUp() && _timeUpText && _timeUpText->object()->activeSelf()) return;
    UpdateStateText();
}

void QuestBoardList::UpdateProgresses(const std::shared_ptr<VO::PlayerMissionVO>& value) {
    if (!value || !value->missionVO) return;
    for (int slot = 0; slot < 4; ++slot)
        if (auto item = listItem(slot)) item->UpdateProgress(value->missionVO->TotalEnemyUnitNum(slot));
    ShowCompleteOverLayIfShould();
}

void QuestBoardList::ShowCompleteOverLayIfShould() {
    auto mission = CurrentPlayerMissionVO::acceptedVO();
    const bool show = mission && mission->canAchieve();
    if (Platform::IsAlive(_completeOverlay)) _completeOverlay->SetActive(show);
    // Update returns early for a mission that can be reported, so the switch to the clear text has
    // to be made here.
    if (show) UpdateStateText();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
