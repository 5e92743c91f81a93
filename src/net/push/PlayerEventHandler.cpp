/*
 * Turns one pushed player event into a model update or a chat emission, chosen by its command
 * type. PushEvent::Read unpacks the JSON, and each recognised branch then reads the info inside
 * Apply, so unreadable info is logged and dropped; an unknown type is only logged.
 */
#include "net/push/PlayerEventHandler.h"

#include <boost/json.hpp>

#include "model/field/PlayerMissionVO.h"
#include "model/player/AchievementVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/social/ChatMessageVO.h"
#include "net/NetEnvironment.h"
#include "net/push/PushEvent.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
constexpr const char* kTag = "PlayerEventHandler";
}

void PlayerEventHandler::HandlePlayerEvent(const boost::json::value& json) {
    Platform::Log::Info(std::string("[") + kTag + "] HandePlayerEvent " + boost::json::serialize(json));
    auto event = PushEvent::Read(json, kTag);
    if (!event) return;
    // Stands in as JSON null when the event has no info; being static, it can be bound by
    // reference below.
    static const boost::json::value none;
    const auto& info = event->info ? *event->info : none;
    if (event->command_type == "personal_chat_message") {
        ChatMessage message;
        // OnNext runs outside Apply, so an exception thrown by a subscriber is not mistaken for
        // unreadable info.
        if (event->Apply(kTag, [&] { message = VO::ChatMessageVO::Create(info); })) onPersonalChatMessage.OnNext(message);
        return;
    }
    if (event->command_type == "update_player_mission") {
        event->Apply(kTag, [&] { VO::CurrentPlayerMissionVO::Update(info); });
        return;
    }
    if (event->command_type == "update_daily_achievements") {
        if (!event->Apply(kTag, [&] { VO::AchievementVOs::Update(info); })) return;
        if (auto screens = NetEnvironment::Instance().pushScreens) screens->UpdateDailyMissionList();
        return;
    }
    if (event->command_type == "update_notice_icons") {
        event->Apply(kTag, [&] { VO::NoticeIconVO::CreateAndUpdate(info); });
        return;
    }
    Platform::Log::Info(std::string("[") + kTag + "] HandlePlayerEvent, not implemented: " + event->command_type);
}

}  // namespace Quillmere::Voranth2::Proxy
