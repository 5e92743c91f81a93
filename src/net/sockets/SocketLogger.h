#pragma once

#include <string>

namespace Quillmere::Voranth2::Proxy::WebSocket {

// A socket's own log channel on the platform log, which masks client ids and tokens.
class SocketLogger {
public:
    bool enabled = true;
    void Log(const std::string& tag, const std::string& text) const;
    void Warning(const std::string& tag, const std::string& text) const;
    void Error(const std::string& tag, const std::string& text) const;
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
