#pragma once

#include <string>

#include "platform/log/LogType.h"

namespace Platform {

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;     // already redacted
    std::string stackTrace;  // already redacted
};

// Where log lines go (standard error, a file, a test's buffer). Sinks may be called
// from any thread, one call at a time.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[Type] message" lines to standard error.
class StderrSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

}  // namespace Platform
