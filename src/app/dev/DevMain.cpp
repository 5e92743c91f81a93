// voranth2-dev: the client's own run with the development tools. Each tool is a command;
// the client's options (--site, --data-dir, --script, ...) follow as in voranth2.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "DevShownTexts.h"
#include "devtools/DebugLoginScreen.h"
#include "devtools/DevelopmentScenes.h"
#include "Trace.h"
#include "devtools/DebugMenu.h"
#include "devtools/ModelChecker.h"
#include "devtools/ScreensRecoder.h"
#include "devtools/SoundChecker.h"
#include "devtools/TestScenes.h"
#include "root/AppMain.h"
#include "platform/input/Keyboard.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

namespace {

using Voranth2App::ScriptCommand;

// Printed by --help and after each message of Fail. main matches the tool and option names by
// hand, so a change to either has to be made in both places.
constexpr const char* kUsage =
    "usage: voranth2-dev TOOL [tool options] [client options, as voranth2 --help lists]\n"
    "tools:\n"
    "  sign-in (--host URL | --preset staging|test|production [--preset-address URL])\n"
    "          (--user-id N | --device | --create-player NAME)\n"
    "          the developer sign-in on the API base URL, or the address of that preset button (the\n"
    "          build's, or URL for this run): as user id N (then the home), with the saved device\n"
    "          account (then the home), or through player creation as NAME\n"
    "          --then battle:CODE[:replay|:record] | raid:ID | story:CODE | town | quest:CODE | quests | menu\n"
    "          after the home, the launcher of that part of the game (the debug menu over the home), or\n"
    "          only the debug menu with its tools (the log panel, the save clears, the socket log switches)\n"
    "  uuid [show | set TEXT | delete]\n"
    "          the saved device account id: shown, overwritten (saved at once) or deleted\n"
    "  sounds  the sound checker: the music, effects and unit voices of the asset files' folders\n"
    "  models  the model checker: every unit, enemy-side unit, enemy and NPC model of the model table\n"
    "  sandbox --kind N --motion NAME\n"
    "          the battle motion sandbox: an attacker stages NAME (attack_normal, attack_1, attack_2 or\n"
    "          attack_3) by the action-direction kind N (0 to 9; 1 to 8 stage something) on a target\n"
    "  record --frames N [--out DIR]\n"
    "          the screen recorder: Shift+R, then the screenshots 0 to N as PNG files into DIR\n"
    "          (\"captures/\" in the user data folder unless given)\n"
    "  scene NAME\n"
    "          a test component's scene: LBNum (the gauge as points), Timer (the countdown), ATB (a gauge\n"
    "          filling and emptying), ScrollController (a list of fifteen items), VideoPlayerTest (two\n"
    "          limit-break clips, VideoButton1 and VideoButton2, on one player), SequenceTest (a limit-break\n"
    "          sequence with its models, SequenceButton1 and SequenceButton2), Boot (game time stopped),\n"
    "          FacialTest (a face locked, Face2Button, and free again, Face1Button), FadeTest (FadeButton),\n"
    "          MiniMapTest (a quest's minimap from QuestDropdown), SoundTest (PlayBGMButton,\n"
    "          PlayVoiceButton), TutorialMaskTest (the spotlight by the secondary mouse button),\n"
    "          VisibleTest (VisibleButton: win, then all stands still and hides; PauseOffButton)\n";

// Builds one step of the script; what a kind does not need is left at its default. The index is
// not covered here, so a Choose step sets it afterwards.
ScriptCommand Command(ScriptCommand::Kind kind, std::string name = {}, std::string text = {}, double seconds = 0) {
    ScriptCommand c;
    c.kind = kind;
    c.name = std::move(name);
    c.text = std::move(text);
    c.seconds = seconds;
    return c;
}

// After the home has settled: the debug menu over it, then the launcher of the target.
struct ThenDriver {
    Quillmere::Voranth2::Development::DebugMenu::Target target;
    // 0 waits for the home, 1 means the debug menu has been asked for, 2 means the launch has been
    // tried and nothing is left to do.
    int step = 0;
    // Negative means that the home has not been seen yet.
    double homeAt = -1;

    void operator()(Voranth2App::Trace& trace) {
        auto& scenes = Platform::SceneManager::Instance();
        // Unscaled time goes on while the game's own time is slowed or stopped, so the delay does
        // not depend on it.
        const double now = Platform::Loop::Instance().unscaledTime();
        if (step == 0) {
            if (scenes.activeSceneName() != "Home") return;
            if (homeAt < 0) homeAt = now;
            // Counted from the first call that finds the home active: seen at 10.0, the menu is
            // loaded by the first call at 12.0 or later.
            if (now - homeAt < 2.0) return;
            trace.Line("dev", "debug menu");
            // Additive keeps the home loaded beneath the menu. The launch is left to the next
            // call, a frame later.
            scenes.LoadScene("DebugMenu", Platform::LoadSceneMode::Additive);
            step = 1;
        } else if (step == 1) {
            // Moved on before the launch, so a target without a launcher is reported once and not
            // tried again every frame.
            step = 2;
            const bool launched = Quillmere::Voranth2::Development::DebugMenu::Launch(target);
            trace.Line("dev", std::string(launched ? "launched " : "no launcher for ") + target.kind +
                                  (target.text.empty() ? "" : " " + target.text));
        }
    }
};

// Once the recorder stands: its last frame and folder, then Shift+R for a frame.
struct RecordDriver {
    int frames = 0;
    std::filesystem::path out;
    // 0 waits for the recorder, 1 means the keys are down, 2 means they have been released.
    int step = 0;

    void operator()() {
        if (step >= 2) return;
        // Looked up at each call until it is there, since the watcher may run before the
        // recorder's scene has loaded.
        auto recorder = Platform::SceneManager::Instance().FindObjectOfType<ScreensRecoder>();
        if (!recorder) return;
        if (step == 0) {
            // The last frame and the folder are set before the keys go down, so the recorder has
            // them when the shortcut starts it.
            recorder->endFrameno = frames;
            if (!out.empty()) recorder->directory = out;
            // Shift goes down before R, so the combination is complete at the moment R is pressed.
            Platform::Keyboard::Press(Platform::KeyCode::LeftShift);
            Platform::Keyboard::Press(Platform::KeyCode::R);
            step = 1;
        } else {
            // Released one call later, so the keys stay down across a frame; a press and release
            // within one call could pass unnoticed by code that looks once a frame.
            Platform::Keyboard::Release(Platform::KeyCode::R);
            Platform::Keyboard::Release(Platform::KeyCode::LeftShift);
            step = 2;
        }
    }
};

// Accepts the text only if all of it is a number that fits an int: "12" gives 12, while "", "12x",
// "+3" and " 3" give nothing. "-3" passes, so the callers check the range themselves.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Returns the exit code 2, so that main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "voranth2-dev: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

// Turns the tool and its options into a first scene, watchers and a list of script commands, and
// hands them to RunClient at the end. A mistake in the tool's own options returns before that, so
// no client is started for it.
int main(int argc, char** argv) {
    using Kind = ScriptCommand::Kind;
    if (argc < 2) return Fail("no tool given");
    const std::string tool = argv[1];
    if (tool == "--help" || tool == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // Collects the arguments for the client, beginning with the program's name as in any argv.
    // What a tool does not recognise as its own goes in here, in the order given.
    std::vector<char*> rest{argv[0]};
    Voranth2App::ClientRunOptions options;
    options.program = "voranth2-dev";
    options.registerScenes = [] {
        Quillmere::Voranth2::Development::DevelopmentScenes::Register();
        // The saved development switches reach the sockets before any opens.
        Quillmere::Voranth2::AppMain::ChangeFieldWsLogMode();
        Quillmere::Voranth2::AppMain::ChangeBattleWsLogMode();
    };
    // The watcher for a plain run. record and sign-in with --then replace this callback, so theirs
    // have to call DevShownTexts::Watch themselves.
    options.watch = [](Voranth2App::Trace& trace) { Voranth2App::DevShownTexts::Watch(trace); };
    // The sign-in screen, used by sign-in and uuid; the other tools put their own scene in its
    // place.
    options.firstScene = [] {
        Platform::Log::SetStderrEnabled(false);
        Platform::SceneManager::Instance().LoadScene("DebugLogin");
    };
    auto& commands = options.commands;
    // Both tools work on the sign-in screen, and the field's appearance shows that the screen is
    // there to be typed into and tapped.
    if (tool == "sign-in" || tool == "uuid") commands.push_back(Command(Kind::WaitObject, "UuidField"));

    if (tool == "sounds" || tool == "models" || tool == "scene") {
        // Stands for sounds and models as it is; for the scene tool it is replaced by the NAME.
        std::string scene = tool == "models" ? "ModelChecker" : "SoundChecker";
        int i = 2;
        if (tool == "scene") {
            // rfind with position 0 tests for a leading "--". A client option directly after
            // "scene" is thus reported as a missing NAME and not taken for one.
            if (i >= argc || std::string(argv[i]).rfind("--", 0) == 0) return Fail("scene needs a NAME");
            scene = argv[i++];
            const auto& names = Quillmere::Voranth2::Development::TestSceneNames();
            // Checked here, so a misspelt name is reported before the client starts.
            if (std::find(names.begin(), names.end(), scene) == names.end()) return Fail("unknown scene " + scene);
        }
        for (; i < argc; ++i) rest.push_back(argv[i]);
        // The name is captured by value, because the callback runs inside RunClient, when this
        // block's variable is gone.
        options.firstScene = [scene] {
            Platform::Log::SetStderrEnabled(false);
            // Read when the callback runs and not while it is made: the client options in rest
            // reach RunClient only later. Both checkers get the folder before the scene is loaded.
            const auto assets = Quillmere::Voranth2::AppMain::assetSystemSettings().assetRoot;
            Quillmere::Voranth2::Development::SoundChecker::assetFolder() = assets;
            Quillmere::Voranth2::Development::ModelChecker::assetFolder() = assets;
            Platform::SceneManager::Instance().LoadScene(scene);
        };
        commands.push_back(Command(Kind::Wait, {}, {}, 1.0));
    } else if (tool == "sandbox") {
        // Optional, because 0 is a valid kind and must differ from "not given".
        std::optional<int> kind;
        std::string button;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option in the last place has no value to take, so it falls through to rest, and
            // the check after the loop reports what is missing.
            if (arg == "--kind" && i + 1 < argc) {
                kind = WholeNumber(argv[++i]);
                if (!kind || *kind < 0 || *kind > 9) return Fail("--kind needs a number from 0 to 9");
            } else if (arg == "--motion" && i + 1 < argc) {
                const std::string motion = argv[++i];
                // The motion's name becomes that of the button that plays it: attack_2 gives
                // "Skill2". An unknown name leaves the text empty, which the next check refuses.
                button = motion == "attack_normal" ? "Attack"
                         : motion == "attack_1"    ? "Skill1"
                         : motion == "attack_2"    ? "Skill2"
                         : motion == "attack_3"    ? "Skill3"
                                                   : "";
                if (button.empty()) return Fail("--motion needs attack_normal, attack_1, attack_2 or attack_3");
            } else {
                rest.push_back(argv[i]);
            }
        }
        if (!kind || button.empty()) return Fail("sandbox needs --kind N and --motion NAME");
        options.firstScene = [] {
            Platform::Log::SetStderrEnabled(false);
            Platform::SceneManager::Instance().LoadScene("BattleTest");
        };
        // The button's appearance shows that the scene is ready. The kind is chosen next and the
        // button tapped last, since the tap stages the motion with the kind selected at that
        // moment.
        commands.push_back(Command(Kind::WaitObject, button));
        ScriptCommand choose = Command(Kind::Choose, "KindDropdown");
        choose.index = *kind;
        commands.push_back(choose);
        commands.push_back(Command(Kind::Tap, button));
        // Leaves the motion three seconds to play out.
        commands.push_back(Command(Kind::Wait, {}, {}, 3.0));
    } else if (tool == "record") {
        std::optional<int> frames;
        std::optional<std::string> out;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--frames" && i + 1 < argc) {
                frames = WholeNumber(argv[++i]);
                // 1 to 100000 is accepted; the upper bound also keeps the waiting time worked out
                // below within reason.
                if (!frames || *frames <= 0 || *frames > 100000) return Fail("--frames needs a number above 0");
            } else if (arg == "--out" && i + 1 < argc) {
                out = argv[++i];
            } else {
                rest.push_back(argv[i]);
            }
        }
        if (!frames) return Fail("record needs --frames N");
        // Refused because the driver takes an empty path to mean that no folder was given.
        if (out && out->empty()) return Fail("--out needs a folder");
        // Shared, because std::function copies what it holds: every copy of the watcher must see
        // the same step, or the keys could be pressed again.
        auto driver = std::make_shared<RecordDriver>();
        driver->frames = *frames;
        if (out) driver->out = *out;
        options.firstScene = [] {
            Platform::Log::SetStderrEnabled(false);
            Platform::SceneManager::Instance().LoadScene("ScreensRecoder");
        };
        options.watch = [driver](Voranth2App::Trace& trace) {
            Voranth2App::DevShownTexts::Watch(trace);
            trace.AddWatcher([driver](Voranth2App::Trace&) { (*driver)(); });
        };
        // The wait after this one covers ten frames more than asked for: with 50 frames it is (50
        // + 10) / 60 = 1 second.
        commands.push_back(Command(Kind::WaitObject, "ScreensRecoder"));
        // Time is paced at the recorder's frame rate: one frame a sixtieth of a second.
        commands.push_back(Command(Kind::Wait, {}, {}, (*frames + 10) / 60.0));
    } else if (tool == "sign-in") {
        std::optional<std::string> host, preset, presetAddress, userId, createName, then;
        bool device = false;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            // Takes the argument after the option and moves the loop's i past it, so it is not
            // read again as an option. At the end of the line it returns false and changes
            // nothing.
            auto value = [&](std::optional<std::string>& into) {
                if (i + 1 >= argc) return false;
                into = argv[++i];
                return true;
            };
            if (arg == "--host") {
                if (!value(host)) return Fail("--host needs a URL");
            } else if (arg == "--preset") {
                if (!value(preset)) return Fail("--preset needs staging, test or production");
            } else if (arg == "--preset-address") {
                if (!value(presetAddress)) return Fail("--preset-address needs a URL");
            } else if (arg == "--user-id") {
                if (!value(userId)) return Fail("--user-id needs a number");
            } else if (arg == "--create-player") {
                if (!value(createName)) return Fail("--create-player needs a name");
            } else if (arg == "--then") {
                if (!value(then)) return Fail("--then needs a target");
            } else if (arg == "--device") {
                device = true;
            } else {
                rest.push_back(argv[i]);
            }
        }
        // Adding up the options given catches both mistakes at once: neither makes 0, both make 2,
        // and only 1 passes. The three ways to sign in are counted in the same way below.
        if ((host ? 1 : 0) + (preset ? 1 : 0) != 1) return Fail("sign-in needs one of --host URL, --preset NAME");
        if (presetAddress && !preset) return Fail("--preset-address goes with --preset");
        // The preset's button, and the address it puts there for this run.
        std::string presetButton;
        if (preset) {
            // A reference to the sign-in screen's own presets: an address written through the
            // pointer below is the one its button uses. It has to be in place before the script
            // taps that button.
            auto& presets = Quillmere::Voranth2::Development::DebugLogin::presets();
            std::string* address = nullptr;
            if (*preset == "staging") {
                presetButton = "StagingAddrButton";
                address = &presets.staging;
            } else if (*preset == "test") {
                presetButton = "TestAddrButton";
                address = &presets.test;
            } else if (*preset == "production") {
                presetButton = "ProductionAddrButton";
                address = &presets.production;
            } else {
                return Fail("unknown --preset " + *preset + " (staging, test or production)");
            }
            if (presetAddress) *address = *presetAddress;
        }
        if ((userId ? 1 : 0) + (device ? 1 : 0) + (createName ? 1 : 0) != 1)
            return Fail("sign-in needs one of --user-id N, --device, --create-player NAME");
        if (then) {
            // Parsed before the client starts, so an unknown target is reported at once and not
            // after the sign-in.
            auto target = Quillmere::Voranth2::Development::DebugMenu::Parse(*then);
            if (!target) return Fail("unknown --then target " + *then);
            // Shared for the same reason as the recorder's driver: its step and time must be one
            // state, whichever copy of the watcher runs.
            auto driver = std::make_shared<ThenDriver>();
            driver->target = *target;
            options.watch = [driver](Voranth2App::Trace& trace) {
                Voranth2App::DevShownTexts::Watch(trace);
                trace.AddWatcher([driver](Voranth2App::Trace& t) { (*driver)(t); });
            };
        }
        // The address comes first, as the sign-in that follows goes to it.
        if (host)
            commands.push_back(Command(Kind::Type, "IpAddrInputField", *host));
        else
            commands.push_back(Command(Kind::Tap, presetButton));
        if (userId) {
            // The screen itself refuses what is not a whole number: nothing is sent then.
            commands.push_back(Command(Kind::Type, "InputField", *userId));
            commands.push_back(Command(Kind::Tap, "UserIdLoginButton"));
            // The same parser tells in advance whether an id will be refused. The home would not
            // come then, so the script waits a second for the screen's answer and not for the
            // scene.
            if (Quillmere::Voranth2::Development::DebugLogin::ParseUserId(*userId))
                commands.push_back(Command(Kind::WaitScene, "Home"));
            else
                commands.push_back(Command(Kind::Wait, {}, {}, 1.0));
        } else if (device) {
            commands.push_back(Command(Kind::Tap, "UuidLoginButton"));
            commands.push_back(Command(Kind::WaitScene, "Home"));
        }
        // The kind is the part before the first colon: "battle:12:replay" gives "battle". Without
        // a colon find returns npos and substr keeps the whole text, as with "town".
        if (then && (userId || device)) {
            // The launcher's road: the scene it leads to, or a while for what stays over the home.
            const std::string kind = then->substr(0, then->find(':'));
            // The menu is loaded by ThenDriver about two seconds after the home appears, so this
            // wait spans that delay.
            commands.push_back(Command(Kind::WaitObject, "DebugMenu"));
            // A battle leads to the Battle scene, and town, raid and quest lead to the Field. The
            // other targets have no scene to wait for and get only the two seconds below.
            if (kind == "battle")
                commands.push_back(Command(Kind::WaitScene, "Battle"));
            else if (kind == "town" || kind == "raid" || kind == "quest")
                commands.push_back(Command(Kind::WaitScene, "Field"));
            commands.push_back(Command(Kind::Wait, {}, {}, 2.0));
        } else if (createName) {
            // The name field comes up after this tap, hence the wait before typing; the name must
            // be in the field before it is decided.
            commands.push_back(Command(Kind::Tap, "CreatePlayerButton"));
            commands.push_back(Command(Kind::WaitObject, "NameInputField"));
            commands.push_back(Command(Kind::Type, "NameInputField", *createName));
            commands.push_back(Command(Kind::Tap, "DecideButton"));
        }
    } else if (tool == "uuid") {
        // "show" adds no step of its own: the wait for the field and the short one at the end are
        // its whole script.
        std::string action = "show";
        std::string text;
        int i = 2;
        // A word with a leading "--" is a client option, so "uuid --site X" still means "show".
        if (i < argc && std::string(argv[i]).rfind("--", 0) != 0) action = argv[i++];
        if (action == "set") {
            // Whatever follows "set" is taken as the text, even if it begins with "--".
            if (i >= argc) return Fail("uuid set needs the text");
            text = argv[i++];
        } else if (action != "show" && action != "delete") {
            return Fail("unknown uuid action " + action);
        }
        for (; i < argc; ++i) rest.push_back(argv[i]);
        if (action == "set") {
            // Typed first, because the button saves what the field holds.
            commands.push_back(Command(Kind::Type, "UuidField", text));
            commands.push_back(Command(Kind::Tap, "UuidOverwriteButton"));
        } else if (action == "delete") {
            commands.push_back(Command(Kind::Tap, "UuidDeleteButton"));
        }
        // Gives the tap a few frames to take effect before the script ends.
        commands.push_back(Command(Kind::Wait, {}, {}, 0.1));
    } else {
        return Fail("unknown tool " + tool);
    }
    // rest and options live in main until this call returns, so the pointers passed here stay
    // valid for the whole run.
    return Voranth2App::RunClient(static_cast<int>(rest.size()), rest.data(), options);
}
