/*
 * Checks the envelope of a pushed event and extracts its command type and info, logging what is
 * missing.
 */
#include "net/push/PushEvent.h"

#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

std::optional<PushEvent> PushEvent::Read(const boost::json::value& json, const char* tag) {
    const auto* message = json.if_object();
    const auto* data = message ? message->if_contains("data") : nullptr;
    if (!data || !data->is_object()) {
        Platform::Log::Info(std::string("[") + tag + "] not contain data.");
        return std::nullopt;
    }
    const auto* type = data->as_object().if_contains("command_type");
    if (!type || !type->is_string()) {
        Platform::Log::Info(std::string("[") + tag + "] not contain command_type.");
        return std::nullopt;
    }
    // The command type is copied, but info stays a pointer into json, so the event must not
    // outlive the value it was read from. An absent info gives null and is no failure.
    return PushEvent{std::string(type->as_string()), data->as_object().if_contains("info")};
}

void PushEvent::Dropped(const char* tag, const char* why) const {
    Platform::Log::Warning(std::string("[") + tag + "] " + command_type + " dropped, unreadable info: " + why);
}

}  // namespace Quillmere::Voranth2::Proxy
