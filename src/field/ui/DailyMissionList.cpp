/*
 * Fills the mission panel's rows from a list of achievements and sends the request when a row's
 * reward is collected. The list clones its template once per achievement and hands the clone a
 * callback; a tap passes from the row's button through that callback to the list, which asks the
 * server to complete the achievement. On success the whole panel list is rebuilt, so rows are
 * short-lived and the handlers hold them weakly. On failure the same row is set up again from its
 * achievement.
 */
#include "field/ui/DailyMissionList.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "field/ui/DailyMissionListController.h"
#include "game/GameEnvironment.h"
#include "model/master/AchievementMasterVO.h"
#include "net/proxies/AchievementProxy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace Quillmere::Voranth2::Scenes::Field {

// Casting before dividing keeps the fraction: 3 of 4 gives 0.75, where integer division would give
// 0.
float DailyMissionLine::Fraction(int count, int target) {
    if (target == 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(target);
}

void DailyMissionLine::Awake() {
    if (!receiveButton) return;
    // The line owns the button and the handler hangs on that button, so a strong capture would
    // form a cycle that keeps the line alive.
    std::weak_ptr<DailyMissionLine> weak = std::static_pointer_cast<DailyMissionLine>(shared_from_this());
    _click = receiveButton->onClick.Subscribe([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed() || !self->receiveButton || !self->receiveButton->interactable) return;
        // Unusable first: the action may rebuild the list and destroy this line.
        self->receiveButton->interactable = false;
        // Calls a copy, so the function object survives even if the call replaces or drops
        // `_onClick`.
        if (auto action = self->_onClick) action(*self);
    });
}

void DailyMissionLine::Initialize(std::shared_ptr<VO::AchievementVO> achievement,
                                  std::function<void(DailyMissionLine&)> onClick) {
    _vo = std::move(achievement);
    _onClick = std::move(onClick);
    SetUp();
}

// Reads everything afresh from the achievement and its master, so it can run again on a line
// already shown. A missing achievement or master leaves the widgets untouched.
void DailyMissionLine::SetUp() {
    if (!_vo) return;
    auto master = _vo->master();
    if (!master) return;
    if (missionName) missionName->text = master->name;
    if (missionCount) {
        // A target of 0 has no progress to count, so the text is hidden instead of reading like
        // "0/0".
        if (master->kind_count != 0) {
            missionCount->text = std::to_string(_vo->kind_count) + "/" + std::to_string(master->kind_count);
            missionCount->object()->SetActive(true);
        } else {
            missionCount->object()->SetActive(false);
        }
    }
    const bool achieved = _vo->isAchieved();
    if (!achieved && missionGauge) missionGauge->setFillAmount(Fraction(_vo->kind_count, master->kind_count));
    if (receiveButtonRoot) receiveButtonRoot->SetActive(achieved);
    if (receiveButton) receiveButton->interactable = achieved;
}

void DailyMissionList::ResetLines() {
    // Removes the old rows at once, before CreateLines adds the new ones to the same content.
    for (const auto& line : _lines)
        if (line && line->object()) Platform::DestroyImmediate(line->object());
    _lines.clear();
}

void DailyMissionList::CreateLines(const std::vector<std::shared_ptr<VO::AchievementVO>>& achievements) {
    if (!Platform::IsAlive(dailyMissionLineTemplate)) return;
    std::shared_ptr<Platform::SceneObject> content;
    if (Platform::IsAlive(scrollRect) && scrollRect->content.get()) content = scrollRect->content.get()->object();
    if (!content) content = object();
    std::weak_ptr<DailyMissionList> weak = std::static_pointer_cast<DailyMissionList>(shared_from_this());
    for (const auto& achievement : achievements) {
        auto made = Platform::Instantiate(dailyMissionLineTemplate, content, false);
        if (!made) continue;
        // The offset counts lines already kept, not the loop position, so a clone that could not
        // be made leaves no gap. With a step of 50 the third line sits 100 below the template's
        // place.
        if (lineStep != 0.0f)
            if (auto rect = made->GetComponent<Platform::RectTransform>())
                rect->anchoredPosition.y -= lineStep * static_cast<float>(_lines.size());
        made->SetActive(true);
        auto line = made->GetComponent<DailyMissionLine>();
        if (!line) continue;
        line->Initialize(achievement, [weak](DailyMissionLine& l) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickReceiveButton(l);
        });
        _lines.push_back(line);
    }
}

void DailyMissionList::SetUp(const std::vector<std::shared_ptr<VO::AchievementVO>>& achievements) {
    ResetLines();
    CreateLines(achievements);
}

void DailyMissionList::OnClickReceiveButton(DailyMissionLine& line) {
    if (!line.vo()) return;
    // The reply may come after the list was rebuilt, so the failure handler must not hold a plain
    // reference to the line.
    std::weak_ptr<DailyMissionLine> weak = std::static_pointer_cast<DailyMissionLine>(line.shared_from_this());
    Proxy::AchievementProxy().Complete(
        line.vo()->id,
        [](std::shared_ptr<VO::AchievementResultVO> result, std::shared_ptr<VO::ItemResourceVO> items) {
            // Without a result both ranks are passed as 0, so they are equal.
            Shared::Window::GetItemDialogManager::OpenWithRankUp(items, result ? result->rank_was : 0,
                                                                 result ? result->rank : 0, nullptr);
            if (GameEnvironment::Instance().home) GameEnvironment::Home().UpdatePlayerHeader();
            // Looks the panel up when the reply arrives, as the one that was tapped may be gone by
            // then.
            if (auto panel = DailyMissionListController::Instance()) panel->UpdateDailyMissionList();
        },
        // The tap made the button unusable; a failed receive left the mission achieved, so
        // the button takes the next tap.
        [weak](const std::string&) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetUp();
        });
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
