#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "AppSettings.h"
#include "ClientRun.h"
#include "BuildSettings.h"
#include "Script.h"
#include "ShownTexts.h"
#include "Trace.h"
#include "TracedSockets.h"
#include "core/util/RandomGenerator.h"
#include "net/http/ServerConfig.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/LineSdk.h"
#include "platform/sdk/TwitterKit.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/UserDataFolder.h"
#include "root/AppMain.h"
#include "root/Startup.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) { interrupted = true; }

// Reads commands from the terminal on a thread of its own and hands them to the frame.
void ReadTerminal(Voranth2App::ScriptRunner& runner, std::atomic<bool>& closed, const char* program) {
    std::thread([&runner, &closed, program] {
        std::string line;
        int number = 0;
        while (std::getline(std::cin, line)) {
            ++number;
            Platform::Loop::Instance().Post([&runner, line, number, program] {
                std::string error;
                auto command = Voranth2App::ParseCommand(line, number, error);
                if (!error.empty()) std::cerr << program << ": " << error << "\n";
                if (command) runner.Add(std::move(*command));
            });
        }
        // After the commands read, in the same queue.
        Platform::Loop::Instance().Post([&closed] { closed = true; });
    }).detach();
}

}  // namespace

namespace Voranth2App {

int RunClient(int argc, char** argv, const ClientRunOptions& options) {
    const std::string program = options.program;
    AppSettings settings;
    settings.siteUrl = BuildSettings::kWebBaseUrl;
    settings.dataDir = Platform::UserDataFolder::DefaultPath();
    if (auto code = ParseCommandLine(argc, argv, settings)) return *code;

    ParsedScript script;
    if (!settings.script.empty()) {
        std::ifstream in(settings.script);
        if (!in) {
            std::cerr << program << ": cannot read " << settings.script << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = ParseScript(text.str());
        if (!script.error.empty()) {
            std::cerr << program << ": " << settings.script.string() << ": " << script.error << "\n";
            return 2;
        }
    }

    // Every draw from here on, so a seeded run plays the same way each time.
    if (settings.seed)
        Quillmere::Core::Util::RandomGenerator::Install(
            std::make_shared<Quillmere::Core::Util::DefaultRandomGenerator>(*settings.seed));

    // The social sign-ins have no app here: told to, their stand-ins sign in as this user.
    if (settings.socialUser) {
        Platform::TwitterKit::ScriptLogIn(Platform::TwitterSession{*settings.socialUser, "tester"});
        Platform::LineSdk::ScriptLogin(std::to_string(*settings.socialUser));
    }

    // Before anything reads a saved record: a store that cannot be used is met here.
    Platform::UserDataFolder::SetPath(settings.dataDir);
    Platform::KeyValueStore::Open();
    Quillmere::Voranth2::ServerConfig::SetSiteUrl(settings.siteUrl);
    Quillmere::Voranth2::Startup::Start();
    if (options.registerScenes) options.registerScenes();
    // A missing upward interface would turn a failure window into a silently dropped call.
    if (auto missing = Quillmere::Voranth2::Startup::MissingServices(); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        std::cerr << program << ": start-up incomplete, missing: " << names << "\n";
        return 1;
    }

    Trace trace(std::cout);
    trace.Attach();
    TraceSockets(trace);
    ShownTexts::Watch(trace);
    if (options.watch) options.watch(trace);
    trace.Line("start", "site " + settings.siteUrl + ", data " + settings.dataDir.string());

    auto root = Quillmere::Voranth2::AppMain::Instance();
    root->accessPointURL = settings.siteUrl;
    auto& assets = Quillmere::Voranth2::AppMain::assetSystemSettings();
    assets.settingsRoot = settings.assetSettings;
    assets.assetRoot = settings.assetFiles;
    assets.cacheFolder = settings.dataDir / "asset-cache";
    Quillmere::Voranth2::Startup::ReadPackagedSounds();

    // The first scene, which hands over to the title.
    if (options.firstScene)
        options.firstScene();
    else
        Platform::SceneManager::Instance().LoadScene("Initialize");

    // Typed commands go on after one that failed; a script ends there.
    const bool typedOnly = settings.interactive && script.commands.empty() && options.commands.empty();
    const double timeout =
        settings.timeoutSeconds.value_or(typedOnly ? AppSettings::kTypedTimeout : AppSettings::kScriptTimeout);
    ScriptRunner runner(trace, timeout, typedOnly);
    for (const auto& command : options.commands) runner.Add(command);
    for (auto& command : script.commands) runner.Add(std::move(command));
    std::atomic<bool> terminalClosed{false};
    if (settings.interactive) ReadTerminal(runner, terminalClosed, options.program);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const bool scripted = !script.commands.empty() || !options.commands.empty();
    Platform::Loop::Instance().RunRealtime(
        [&] {
            if (interrupted) return false;
            const bool going = runner.Step();
            if (runner.failed() || runner.quit()) return false;
            if (scripted && !settings.interactive && runner.idle()) return false;
            if (settings.interactive && terminalClosed && runner.idle()) return false;
            return going || !scripted;
        },
        settings.fps);
    trace.Line("stop", runner.failed() ? "script failed" : "done");
    std::cout.flush();
    // Ends the scenes while the process is whole: live sockets join their threads and free
    // their TLS state before the TLS library's own exit clean-up runs.
    root.reset();
    Platform::SceneManager::Reset();
    return runner.failed() ? 1 : 0;
}

}  // namespace Voranth2App
