#pragma once

#include <functional>
#include <vector>

#include "Script.h"

namespace Voranth2App {

class Trace;

// What one executable adds to the client's common run (start-up, settings, trace and
// scripted input): scenes of its own, the first scene, watchers and commands played before
// those of --script.
struct ClientRunOptions {
    const char* program = "voranth2";
    std::function<void()> registerScenes;
    std::function<void()> firstScene;  // default: the scene "Initialize"
    std::function<void(Trace&)> watch;
    std::vector<ScriptCommand> commands;
};

int RunClient(int argc, char** argv, const ClientRunOptions& options);

}  // namespace Voranth2App
