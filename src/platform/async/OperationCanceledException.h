#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// What an awaiting task receives when the operation it waits for is cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform
