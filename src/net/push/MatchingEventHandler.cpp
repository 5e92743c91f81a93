#include "net/push/MatchingEventHandler.h"

#include <boost/json.hpp>

#include "net/push/PushEvent.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
constexpr const char* kTag = "MatchingEventHandler";
}

void MatchingEventHandler::HandleMatchingEvent(const boost::json::value& json) {
    auto event = PushEvent::Read(json, kTag);
    if (!event) return;
    if (!event->info) {
        Platform::Log::Info(std::string("[") + kTag + "] not contain info.");
        return;
    }
    Platform::Log::Info(std::string("[") + kTag + "] handleMatchingListEvent, not implemented: " + event->command_type);
}

}  // namespace Quillmere::Voranth2::Proxy
