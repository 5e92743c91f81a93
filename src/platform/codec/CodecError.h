#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

using Bytes = std::vector<std::uint8_t>;

// Input that an algorithm cannot take: bad padding, a wrong length, invalid text.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Platform
