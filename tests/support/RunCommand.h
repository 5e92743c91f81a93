#pragma once

#include <string>

namespace VoranthTest {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output, bytes as written
};

// Runs `command` through the shell with `input` on its standard input, for checking
// our formats against independent tools (openssl, gzip, node).
CommandResult RunCommand(const std::string& command, const std::string& input = {});

// Hexadecimal digits of `bytes`, for tool arguments such as openssl's -K.
std::string ToHex(const std::string& bytes);

}  // namespace VoranthTest
