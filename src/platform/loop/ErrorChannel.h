#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Platform {

// A replaceable receiver for exceptions that nobody up the stack catches. Without a
// handler (or when the handler itself throws) the message goes to stderr after `label`.
// Report never throws, so callers can use it from the frame loop.
class ErrorChannel {
public:
    using Handler = std::function<void(std::exception_ptr)>;

    explicit ErrorChannel(std::string label) : _label(std::move(label)) {}

    // Empty restores the default.
    void SetHandler(Handler handler) { _handler = std::move(handler); }
    void Report(std::exception_ptr error) const noexcept;

private:
    void WriteToStderr(std::exception_ptr error) const noexcept;

    std::string _label;
    Handler _handler;
};

}  // namespace Platform
