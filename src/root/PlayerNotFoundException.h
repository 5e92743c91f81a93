#pragma once

#include <stdexcept>

namespace Quillmere::Voranth2 {

// The device account has no created player.
class PlayerNotFoundException : public std::runtime_error {
public:
    PlayerNotFoundException() : std::runtime_error("no player is created for this account") {}
};

// A login-chain step whose request or subscription failed (the failure has been shown).
class ChainStepFailedException : public std::runtime_error {
public:
    explicit ChainStepFailedException(const std::string& step) : std::runtime_error("step failed: " + step) {}
};

}  // namespace Quillmere::Voranth2
