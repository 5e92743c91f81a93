/*
 * Keeps the countdown to the next login-bonus day change in function-local statics, so all callers
 * share one state that outlives any component. SetOffsetTime moves the stored change on only when
 * it is unset or reached. Coming back from a pause synchronises the server time first and calls
 * SetOffsetTime from the reply.
 */
#include "scenes/LoginMenuTimeManager.h"

#include <chrono>

#include "model/master/MasterVO.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/GameProxy.h"

namespace Quillmere::Voranth2::Scenes {

float& LoginMenuTimeManager::diffSeconds() {
    static float seconds = 0.0f;
    return seconds;
}

float& LoginMenuTimeManager::DailydiffSeconds() {
    static float seconds = 0.0f;
    return seconds;
}

std::optional<LoginMenuTimeManager::LocalTime>& LoginMenuTimeManager::offsetTime() {
    static std::optional<LocalTime> at;
    return at;
}

// With hour 4, 03:59 gives 04:00 today, while 04:00 sharp already gives 04:00 tomorrow.
LoginMenuTimeManager::LocalTime LoginMenuTimeManager::NextChangeAt(LocalTime now, int hour) {
    using namespace std::chrono;
    const LocalTime change = time_point_cast<microseconds>(floor<days>(now)) + hours(hour);
    return now >= change ? change + days(1) : change;
}

float LoginMenuTimeManager::SecondsBetween(LocalTime from, LocalTime to) {
    return std::chrono::duration<float>(to - from).count();
}

void LoginMenuTimeManager::SetOffsetTime() {
    const LocalTime now = ServerConfig::Instance().serverTime;
    auto& at = offsetTime();
    // Before the stored change nothing is written, so diffSeconds keeps its value.
    if (at && now < *at) return;
    auto info = VO::MasterVO::GetGameInfoVO();
    // Without game info the hour is 0, which makes the change the next midnight.
    at = NextChangeAt(now, info ? info->offset_hours_to_update_login_bonuses_day : 0);
    diffSeconds() = SecondsBetween(now, *at);
}

void LoginMenuTimeManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Held weakly, so a reply that comes after the component is gone changes nothing.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Proxy::GameProxy().SyncServerTime([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) SetOffsetTime();
    });
}

void LoginMenuTimeManager::ResetStatics() {
    diffSeconds() = 0.0f;
    DailydiffSeconds() = 0.0f;
    offsetTime().reset();
}

}  // namespace Quillmere::Voranth2::Scenes
