#include "platform/loop/ErrorChannel.h"

#include <iostream>

namespace Platform {

void ErrorChannel::Report(std::exception_ptr error) const noexcept {
    try {
        auto handler = _handler;  // a copy: the handler may replace itself
        if (handler)
            handler(error);
        else
            WriteToStderr(error);
    } catch (...) {
        // A failing handler must not take the frame loop down with it.
        WriteToStderr(std::current_exception());
    }
}

void ErrorChannel::WriteToStderr(std::exception_ptr error) const noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << _label << ": " << e.what() << std::endl;
    } catch (...) {
        std::cerr << _label << std::endl;
    }
}

}  // namespace Platform
