/*
 * Builds chat messages from replies and prepares the sender name and time shown for them. The time
 * depends on the device clock at the moment of the call, so a text kept for later can go stale.
 */
#include "model/social/ChatMessageVO.h"

#include <chrono>
#include <cstdio>

#include "model/master/MasterRowReading.h"
#include "platform/device/WallClock.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<ChatMessageVO> ChatMessageVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto message = Mapped<ChatMessageVO>(json);
    // created_at is not among the described members, so the mapping by name does not fill it.
    message->created_at = ServerDate::Parse(JsonRead::String(JsonRead::At(json, "created_at")));
    // Without the key, the blank PlayerVO from the member initialiser stays.
    if (const auto* sender = Present(json, "send_player")) Mapped(*sender, message->send_player);
    return message;
}

std::vector<std::shared_ptr<ChatMessageVO>> ChatMessageVO::CreateList(const boost::json::value& json) {
    return Rows<ChatMessageVO>(json);
}

std::string ChatMessageVO::display_name() const {
    if (admin) return "運営";
    return send_player ? send_player->name : std::string();
}

std::string ChatMessageVO::display_time() const {
    using namespace std::chrono;
    // Counts elapsed 24-hour spans, not midnights, and truncates towards zero: 23 hours gives 0
    // and 47 hours gives 1. A message from 23:00 read at 01:00 therefore still shows 23:00.
    const auto wholeDays = duration_cast<days>(Platform::WallClock::NowLocal() - created_at).count();
    if (wholeDays > 0) return std::to_string(wholeDays) + "日前";
    const hh_mm_ss clock{created_at - floor<days>(created_at)};
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

}  // namespace Quillmere::Voranth2::VO
