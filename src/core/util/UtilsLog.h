#pragma once

#include <memory>

namespace Quillmere::Core::LocalDebug {
class Logger;
}

namespace Quillmere::Core::Util::Utils {

enum class LogLevel { INFO = 0, WARN = 1, ERROR = 2 };

// The debug log panel, when one is in the scene. The log calls below do not consult it.
inline std::weak_ptr<LocalDebug::Logger> logger;

// The framework's log calls. They write nothing: callers must not depend on any effect,
// and nothing passed here (replies, keys, tokens) can leak into a log.
template <class Message>
void Log(const Message& msg, LogLevel level = LogLevel::INFO, bool doNotShowOnPanel = false) {
    (void)msg;
    (void)level;
    (void)doNotShowOnPanel;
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
