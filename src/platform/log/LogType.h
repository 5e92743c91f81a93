#pragma once

namespace Platform {

// Severity of a log message; the numbers are what the log panel shows by.
enum class LogType {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

const char* LogTypeName(LogType type);

}  // namespace Platform
