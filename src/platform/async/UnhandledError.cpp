#include "platform/async/UnhandledError.h"

#include <iostream>

namespace Platform {

namespace {

std::function<void(std::exception_ptr)>& Handler() {
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

void WriteToStderr(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << "Unhandled asynchronous failure: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "Unhandled asynchronous failure" << std::endl;
    }
}

}  // namespace

void UnhandledError::SetHandler(std::function<void(std::exception_ptr)> handler) { Handler() = std::move(handler); }

void UnhandledError::Report(std::exception_ptr error) {
    auto handler = Handler();
    try {
        if (handler)
            handler(error);
        else
            WriteToStderr(error);
    } catch (...) {
        WriteToStderr(std::current_exception());
    }
}

}  // namespace Platform
