#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "fuzz/NetHarness.h"
#include "fuzz/ScriptedWebSocket.h"

namespace VoranthFuzz {

// The source tree, for the packaged content and the stand-in's sample data.
std::filesystem::path SourceDir();

// The executable's own start-up for one input: the root, its layers, windows and screens,
// the packaged content by address and the stand-in's sample master data, with scripted
// HTTP replies and socket frames in place of the server. Everything is dropped again by
// the destructor, so the next input starts from nothing.
class GameHarness {
public:
    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Steps frames of `seconds` until `done` is true or `maxFrames` have run; true when done.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600, double seconds = 1.0 / 30);

    std::shared_ptr<ScriptedHttpClient> http;
    std::shared_ptr<ScriptedWebSocketFactory> sockets;
};

}  // namespace VoranthFuzz
