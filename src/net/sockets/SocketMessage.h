#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "net/sockets/SocketLogger.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// One server message of the battle or field socket, read the same way by both: plain
// {"data": {"info_type", "info"}, "time"} or enciphered {"cdata", "length"}.
struct SocketMessage {
    boost::json::object message;  // the plain form
    boost::json::object data;
    std::string infoType;
    int64_t time = 0;  // only a time that needs 64 bits counts; otherwise 0

    // Nothing when the text is not a message (the reason is logged under `tag`).
    static std::optional<SocketMessage> Read(const std::string& text, const SocketLogger& logger, const char* tag);
};

// Members of a message's info that a handler reads; a missing or mistyped one throws
// std::runtime_error, which drops the message.
namespace SocketInfo {
const boost::json::value& At(const boost::json::value& info, const char* key);
bool Bool(const boost::json::value& info, const char* key);
int64_t Int(const boost::json::value& info, const char* key);
std::string String(const boost::json::value& info, const char* key);
const boost::json::array& Array(const boost::json::value& info, const char* key);
}  // namespace SocketInfo

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
