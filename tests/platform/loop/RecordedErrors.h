#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VoranthTest {

// The message of a reported exception ("?" for one that is not a std::exception).
inline std::string MessageOf(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "?";
    }
}

// Installs a handler through `install` (UnhandledError::SetHandler,
// RoutineRunner::SetErrorHandler) that keeps the messages it gets; the default handler
// comes back when this goes.
class RecordedErrors {
public:
    using Install = void (*)(std::function<void(std::exception_ptr)>);

    explicit RecordedErrors(Install install) : _install(install) {
        _install([this](std::exception_ptr e) { messages.push_back(MessageOf(e)); });
    }
    ~RecordedErrors() { _install(nullptr); }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    std::vector<std::string> messages;

private:
    Install _install;
};

}  // namespace VoranthTest
