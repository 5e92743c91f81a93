#pragma once

#include <memory>
#include <string>

namespace Quillmere::Core::LocalDebug {
class Logger;
}

namespace Quillmere::Core::Util::Utils {

enum class LogLevel { INFO = 0, WARN = 1, ERROR = 2 };

// The debug log panel, when one is in the scene. The log calls below do not consult it.
inline std::weak_ptr<LocalDebug::Logger> logger;

// Writes to the process log in a development build only; a release build drops it, so
// nothing passed here (replies, keys, tokens) reaches a player's log.
void WriteDevelopmentLog(const std::string& message, LogLevel level);

// The framework's log calls: development diagnostics, never to be relied on for effect.
template <class Message>
void Log(const Message& msg, LogLevel level = LogLevel::INFO, bool doNotShowOnPanel = false) {
    (void)doNotShowOnPanel;
    WriteDevelopmentLog(std::string(msg), level);
}

template <class Message>
void LogWarning(const Message& msg, bool doNotShowOnPanel = false) {
    Log(msg, LogLevel::WARN, doNotShowOnPanel);
}

template <class Message>
void LogError(const Message& msg, bool doNotShowOnPanel = false) {
    Log(msg, LogLevel::ERROR, doNotShowOnPanel);
}

}  // namespace Quillmere::Core::Util::Utils
