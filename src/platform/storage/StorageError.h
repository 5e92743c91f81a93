#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A store that cannot be opened, read or written.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Platform
