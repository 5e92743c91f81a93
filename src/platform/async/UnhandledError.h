#pragma once

#include <exception>
#include <functional>

namespace Platform {

// Where failures that no caller handles go: a promise ended with Done and no rejection
// handler, a task fired and forgotten without one, a handler that threw.
class UnhandledError {
public:
    // Empty restores the default, which writes the message to stderr.
    static void SetHandler(std::function<void(std::exception_ptr)> handler);
    static void Report(std::exception_ptr error);
};

}  // namespace Platform
