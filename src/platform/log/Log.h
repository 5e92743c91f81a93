#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/log/LogSink.h"
#include "platform/log/LogType.h"
#include "platform/loop/Loop.h"

namespace Platform {

// The process log. Every line passes the filter level, then the redaction hook,
// then goes to the sinks and to the message listeners. Safe from any thread;
// listeners run on the thread that logged.
class Log {
public:
    using Listener = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    using Redactor = std::function<std::string(const std::string&)>;

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});
    static void Info(const std::string& message) { Write(LogType::Log, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }
    static void Exception(const std::string& message, const std::string& stackTrace) {
        Write(LogType::Exception, message, stackTrace);
    }

    // Messages less severe than `level` are dropped (Log lets everything through,
    // Error only errors and exceptions).
    static void SetFilterLevel(LogType level);
    static LogType FilterLevel();
    static bool Passes(LogType type);

    // The threaded log-message event.
    [[nodiscard]] static HookHandle OnMessageReceivedThreaded(Listener listener);
    [[nodiscard]] static HookHandle AddSink(std::shared_ptr<LogSink> sink);
    // Replaces the redaction hook; an empty function restores the default masking.
    static void SetRedactor(Redactor redactor);

    // Drops listeners and added sinks; back to standard error, every level, default masking.
    static void Reset();
    // Whether the standard-error sink is in use (tests quieten it).
    static void SetStderrEnabled(bool enabled);
};

}  // namespace Platform
