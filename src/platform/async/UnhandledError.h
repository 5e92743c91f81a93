#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// Where failures that no caller handles go: a promise ended with Done and no rejection
// handler, a task fired and forgotten without one, a handler that threw.
class UnhandledError {
public:
    // Empty restores the default, which writes the message to stderr.
    static void SetHandler(std::function<void(std::exception_ptr)> handler);
    static void Report(std::exception_ptr error);

    // Calls `fn` and reports whatever it throws, so a pass over many callbacks goes on
    // with the next one. True when `fn` returned normally.
    template <class F>
    static bool Call(F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            Report(std::current_exception());
            return false;
        }
    }
};

}  // namespace Platform
