// A script of scripted input run by the executable's runner on the started client: every
// command either happens or runs out of time, so the script ends within the time its
// commands may take.
#include <sstream>
#include <string>

#include "Script.h"
#include "Trace.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameHarness.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

VORANTH2_FUZZ_TARGET(script_run) {
    const std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    auto script = Voranth2App::ParseScript(text);
    if (!script.error.empty() || script.commands.size() > 40) return;
    constexpr double kTimeout = 2.0;
    // What the commands may take: each its own time-out, the waits and holds their time.
    double bound = 5.0;
    for (const auto& c : script.commands) {
        bound += kTimeout + 0.5;
        using Kind = Voranth2App::ScriptCommand::Kind;
        if (c.kind == Kind::Wait || c.kind == Kind::Stick || c.kind == Kind::Hold) bound += c.seconds;
    }
    if (bound > 120) return;
    VoranthFuzz::GameHarness game;
    std::ostringstream shown;
    Voranth2App::Trace trace(shown);
    Voranth2App::ScriptRunner runner(trace, kTimeout);
    for (auto& c : script.commands) runner.Add(std::move(c));
    Platform::SceneManager::Instance().LoadScene("Initialize");
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.1);
    bool over = false;
    while (!over && loop.unscaledTime() < bound) {
        loop.Step();
        over = !runner.Step() || runner.idle();
    }
    VoranthFuzz::Check(over, "a scripted command waited past its time-out");
}
