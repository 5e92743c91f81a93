/*
 * Puts the tag in brackets before the text and hands it to the platform log at the matching level;
 * with `enabled` false all three methods stay silent, errors included.
 */
#include "net/sockets/SocketLogger.h"

#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

void SocketLogger::Log(const std::string& tag, const std::string& text) const {
    if (enabled) Platform::Log::Info("[" + tag + "] " + text);
}
void SocketLogger::Warning(const std::string& tag, const std::string& text) const {
    if (enabled) Platform::Log::Warning("[" + tag + "] " + text);
}
void SocketLogger::Error(const std::string& tag, const std::string& text) const {
    if (enabled) Platform::Log::Error("[" + tag + "] " + text);
}

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
