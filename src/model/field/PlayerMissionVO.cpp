/*
 * Holds the one accepted board mission in an observable property and answers questions about its
 * time and notices. Each reply becomes a fresh PlayerMissionVO that replaces the held one, and
 * just the achievement-notice flag can pass from old to new. The deadline is worked out from the
 * device clock while the reply is read, and the remaining time is measured against that same
 * clock. The static accessors read the property anew on each call, so an answer can change between
 * two calls.
 */
#include "model/field/PlayerMissionVO.h"

#include <chrono>

#include "model/ModelEnvironment.h"
#include "model/master/MasterRowReading.h"
#include "model/player/PlayerRegistries.h"
#include "platform/device/WallClock.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

// Turns a relative duration into an absolute deadline, so it has to run as the reply is read. 90
// set at 12:00:00 gives 12:01:30; setting 90 again at 12:01:00 would move the deadline to
// 12:02:00.
void PlayerMissionVO::finished_sec(int seconds) {
    _finished_sec = seconds;
    finishedAt = Platform::WallClock::NowLocal() + std::chrono::seconds(seconds);
}

std::shared_ptr<PlayerMissionVO> PlayerMissionVO::CreateAndUpdate(const boost::json::value& json,
                                                                  const std::shared_ptr<PlayerMissionVO>& beforeVO) {
    if (json.is_null()) return nullptr;
    auto vo = Mapped<PlayerMissionVO>(json);
    // The flag is a described member, so the mapping may have filled it from the reply. Clearing
    // it leaves the carry-over from beforeVO as the one way it can start out true.
    vo->hasNotifiedOfAchieving = false;
    // Goes through the setter so that finishedAt is derived too. Without the key, or with null,
    // finishedAt stays at the earliest date and the mission counts as timed up.
    if (const auto* v = PresentNotNull(json, "finished_sec")) vo->finished_sec(JsonRead::Int(*v));
    vo->missionVO = MissionVO::CreateAndUpdate(JsonRead::At(json, "mission"), nullptr);
    if (beforeVO && vo->IsSameMissionWith(beforeVO)) vo->hasNotifiedOfAchieving = beforeVO->hasNotifiedOfAchieving;
    return vo;
}

bool PlayerMissionVO::IsSameMissionWith(const std::shared_ptr<PlayerMissionVO>& compareVO) const {
    // A missing mission on either side gives false, so two values without a mission do not count
    // as the same.
    return missionVO && compareVO && compareVO->missionVO && missionVO->id == compareVO->missionVO->id;
}

Platform::ReactiveProperty<std::shared_ptr<PlayerMissionVO>>& CurrentPlayerMissionVO::Instance() {
    // The lambda runs once, on first use, which ties creating the property to enlisting Reset:
    // however often Instance is called, Reset is enlisted a single time.
    static auto& instance = [] () -> Platform::ReactiveProperty<std::shared_ptr<PlayerMissionVO>>& {
        static Platform::ReactiveProperty<std::shared_ptr<PlayerMissionVO>> property;
        PlayerRegistries::Enlist(&CurrentPlayerMissionVO::Reset);
        return property;
    }();
    return instance;
}

void CurrentPlayerMissionVO::Update(const boost::json::value& json) {
    // The old value is needed here for its notice flag, and the new one is complete before
    // SetValue runs. If building it throws, the held mission stays and observers see no half-read
    // state.
    auto next = PlayerMissionVO::CreateAndUpdate(json, Instance().Value());
    Instance().SetValue(std::move(next));
}

void CurrentPlayerMissionVO::Reset() { Instance().SetValue(nullptr); }

std::shared_ptr<MissionVO> CurrentPlayerMissionVO::acceptedVO() {
    const auto& current = Instance().Value();
    return current ? current->missionVO : nullptr;
}

int CurrentPlayerMissionVO::Defeated(int index) {
    auto accepted = acceptedVO();
    return accepted ? accepted->TotalEnemyUnitNum(index) : 0;
}

int CurrentPlayerMissionVO::finished_sec() {
    const auto& current = Instance().Value();
    return current ? current->finished_sec() : 0;
}

ServerDate::LocalTime CurrentPlayerMissionVO::finishedAt() {
    const auto& current = Instance().Value();
    return current ? current->finishedAt : ServerDate::Earliest();
}

float CurrentPlayerMissionVO::remainSec() {
    const auto& current = Instance().Value();
    if (!current) return 0.0f;
    // Keeps fractions of a second: a deadline 1.5 seconds ago gives -1.5, which isTimeUp relies
    // on.
    const std::chrono::duration<double> left = current->finishedAt - Platform::WallClock::NowLocal();
    return static_cast<float>(left.count());
}

bool CurrentPlayerMissionVO::isTimeUp() { return Instance().Value() && remainSec() < 0; }

// The value check is needed because remainSec answers 0 without a value, and 0 is below 60. A
// deadline already passed also counts as few, for example -5.
bool CurrentPlayerMissionVO::isTimeFew() { return Instance().Value() && remainSec() < 60; }

bool CurrentPlayerMissionVO::needsNotifyOfReset() {
    auto accepted = acceptedVO();
    // Being achievable outweighs the deadline: an expired mission still needs the question while
    // its reward can be claimed, and one that is expired and not achievable does not.
    return accepted && (accepted->canAchieve() || !isTimeUp());
}

void CurrentPlayerMissionVO::NotifyOfResetIfNeeded(std::function<void()> onYesClick, std::function<void()> onNoClick) {
    if (!needsNotifyOfReset()) {
        if (onYesClick) onYesClick();
        return;
    }
    auto windows = ModelEnvironment::Instance().windows;
    if (!windows) {
        // Going on unasked would drop the accepted mission.
        Platform::Log::Warning("[CurrentPlayerMissionVO] no window system to ask before the mission resets");
        return;
    }
    windows->OpenYesNoWithModal("確認", "受注中の瓦版依頼がリセットされてしまいます。\nよろしいですか？",
                                std::move(onYesClick), std::move(onNoClick), "はい", "いいえ", true, false);
}

bool CurrentPlayerMissionVO::hasNotifiedOfAchieving() {
    const auto& current = Instance().Value();
    return current && current->hasNotifiedOfAchieving;
}

void CurrentPlayerMissionVO::NotifyOfAchieving() {
    // Copies the pointer instead of binding a reference, so the flag below is set on this same
    // mission even if the property changes while the notice opens.
    auto current = Instance().Value();
    if (!current) return;
    if (auto windows = ModelEnvironment::Instance().windows)
        windows->OpenAnnotationWithAnimation("瓦版依頼が達成されました", "AnnotationBase");
    else
        Platform::Log::Warning("[CurrentPlayerMissionVO] no window system for the achievement notice");
    // Set in place, without SetValue, and also when there was no window system. The method does
    // not test the flag itself; that is left to callers through hasNotifiedOfAchieving.
    current->hasNotifiedOfAchieving = true;
}

}  // namespace Quillmere::Voranth2::VO
