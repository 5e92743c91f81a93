/*
 * Fills the run's settings from a file and the command line, and checks both by the same rules.
 * ParseCommandLine takes the options in as plain text, reads the settings file if one is named,
 * then applies the options given, so these overwrite the file's values. File lines and options
 * with a value alike end in Apply, which turns the text into a typed field or adds to a shared
 * error list. A bad value does not stop the reading: the whole list is printed at the end, and any
 * entry in it ends the run with code 2.
 */
#include "AppSettings.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace Voranth2App {

namespace {
// Strips blanks at both ends and keeps those inside. The '\r' is in the set so that a file with
// CRLF line ends reads the same; text of nothing but blanks gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text as a number of that type, or nothing ("12abc", "", "1e3" for an integer).
template <typename T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and takes no '+', so callers pass trimmed text. A number
    // too large for T comes back as an error, not as a wrapped value.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end is a failure too: "12abc" reads 12 and leaves "abc".
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// The range each numeric setting takes, as its error says it.
constexpr int kMinFps = 1, kMaxFps = 1000;
constexpr double kMaxTimeout = 86400.0;
}  // namespace

// Sets one field from its text form. A numeric or true/false value is checked before it is stored,
// so a bad one leaves the field as it was; text and path settings take any value, the empty one
// included.
void AppSettings::Apply(const std::string& key, const std::string& value, std::vector<std::string>& errors,
                        const std::string& label) {
    // With the label "--fps" and the value "0" this adds: --fps: bad value "0" (a whole number
    // from 1 to 1000).
    auto bad = [&](const std::string& range) {
        errors.push_back((label.empty() ? "setting \"" + key + "\"" : label) + ": bad value \"" + value + "\" (" +
                         range + ")");
    };
    if (key == "site") {
        siteUrl = value;
    } else if (key == "data-dir") {
        dataDir = value;
    } else if (key == "asset-settings") {
        assetSettings = value;
    } else if (key == "asset-files") {
        assetFiles = value;
    } else if (key == "script") {
        script = value;
    } else if (key == "interactive") {
        if (value != "true" && value != "false") return bad("true or false");
        interactive = value == "true";
    } else if (key == "timeout") {
        const auto seconds = Number<double>(value);
        // from_chars reads "inf" and "nan" as doubles, hence the test for a finite value. Zero is
        // refused, 86400 itself is accepted.
        if (!seconds || !std::isfinite(*seconds) || !(*seconds > 0) || *seconds > kMaxTimeout)
            return bad("seconds above 0, at most 86400");
        timeoutSeconds = *seconds;
    } else if (key == "fps") {
        // Read as an int, so "59.9" is refused because the text does not end after 59.
        const auto rate = Number<int>(value);
        if (!rate || *rate < kMinFps || *rate > kMaxFps) return bad("a whole number from 1 to 1000");
        fps = *rate;
    } else if (key == "social-user") {
        const auto id = Number<int64_t>(value);
        if (!id || *id < 1) return bad("a whole number from 1 to " + std::to_string(std::numeric_limits<int64_t>::max()));
        socialUser = *id;
    } else if (key == "seed") {
        const auto number = Number<uint64_t>(value);
        // An unsigned read takes no minus sign, so "-1" is an error and does not turn into a huge
        // seed.
        if (!number) return bad("a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()));
        seed = *number;
    } else {
        errors.push_back("unknown setting \"" + key + "\"");
    }
}

// Applies the lines from top to bottom, so the last of two lines with the same key wins. A bad
// line is recorded and the reading goes on; a file that cannot be opened is one error and changes
// nothing.
void AppSettings::ApplyFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back("cannot read " + file.string());
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut off before anything else is looked at, so a '#' ends the line
        // wherever it stands and a value cannot hold one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        // Only the first '=' splits the line: "script = a=b" gives the key "script" and the value
        // "a=b".
        const auto eq = line.find('=');
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        if (eq == std::string::npos) {
            errors.push_back(where + "expected key = value");
            continue;
        }
        const std::string key = Trim(line.substr(0, eq));
        Apply(key, Trim(line.substr(eq + 1)), errors, where + key);
    }
}

// The caller fills in its defaults first; a setting that neither the file nor the command line
// names keeps them.
std::optional<int> ParseCommandLine(int argc, char** argv, AppSettings& settings) {
    CLI::App app{"voranth2: the game client, headless"};
    // Numbers are taken as text too, so that Apply checks them and words the error, not the option
    // parser.
    std::string file, site, dataDir, assetSettings, assetFiles, script, timeout, fps, seed, socialUser;
    bool interactive = false;
    app.add_option("--settings", file, "settings file of key = value lines (the options' names as keys)");
    app.add_option("--site", site, "base address of the game web site (the access point)");
    app.add_option("--data-dir", dataDir, "user data folder (saved records, asset cache)");
    app.add_option("--asset-settings", assetSettings, "folder of the asset catalogues, one folder per profile");
    app.add_option("--asset-files", assetFiles, "folder of the packaged asset files");
    app.add_option("--script", script, "file of scripted input, one command a line (below); a failed command ends the run");
    app.add_flag("--interactive", interactive,
                 "read the same commands from the terminal; a failed one says why and the session goes on");
    app.add_option("--timeout", timeout,
                   "seconds a command may wait before it fails (above 0, at most 86400; default 60, typed 5)");
    app.add_option("--fps", fps, "frames per second of the real-time loop (1 to 1000; default 60)");
    app.add_option("--seed", seed, "seed of every random draw, so a run plays the same way (default: the device's)");
    app.add_option("--social-user", socialUser,
                   "the Twitter and LINE sign-ins succeed as this user id (default: they fail, as with no app)");
    app.footer(
        "Commands (--script, --interactive); each waits up to --timeout for what it needs:\n"
        "  tap NAME             tap the object of that name once it is shown, usable and not covered\n"
        "  type NAME TEXT       type the text into the input field on that object, once it is usable\n"
        "  choose NAME INDEX    pick option INDEX (from 0) of the drop-down on that object, once it holds it\n"
        "  hold NAME SECONDS    press the object of that name once it is usable, lift the finger after that long\n"
        "  touch NAME           a finger down on the shown object of that name and up again (for gestures)\n"
        "  stick X Y SECONDS    hold the field's on-screen stick off its centre (X, Y from -1 to 1; Y 1 is up),\n"
        "                       once it is shown; a field that goes meanwhile ends it\n"
        "  tap-field NAME       tap the field where the field object NAME stands, once it is shown and the\n"
        "                       field takes input\n"
        "  wait SECONDS         wait that long\n"
        "  wait-scene NAME      wait until that scene is the active one\n"
        "  wait-object NAME     wait until an active object of that name exists\n"
        "  cannot-tap NAME      fail when an object of that name would take a tap now\n"
        "  all-tappable NAME    wait until every shown, usable control under the object NAME takes a tap\n"
        "                       at its centre; giving up names each that does not and what covers it\n"
        "  quit                 end the program\n"
        "NAME#N is the N-th shown object of that name (from 1, for list rows); '*' in NAME stands for any\n"
        "characters. A tap that gives up lists the shown objects that take taps. Lines starting with '#'\n"
        "are comments. The settings file takes the options' names as keys (site, data-dir, asset-settings,\n"
        "asset-files, script, interactive, timeout, fps, seed, social-user).");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception. exit prints the help or the error and
        // gives the matching exit code.
        return app.exit(e);
    }
    std::vector<std::string> errors;
    if (!file.empty()) settings.ApplyFile(file, errors);
    // Given on the command line: checked as a settings file's value is.
    const std::pair<const char*, const std::string*> given[] = {
        {"site", &site},   {"data-dir", &dataDir}, {"asset-settings", &assetSettings}, {"asset-files", &assetFiles},
        {"script", &script}, {"timeout", &timeout}, {"fps", &fps},                     {"seed", &seed},
        {"social-user", &socialUser}};
    // count tells an option that was given from one left out. An empty text would not do: an
    // option given with an empty value must still reach Apply.
    for (const auto& [key, value] : given)
        if (app.count(std::string("--") + key) > 0) settings.Apply(key, *value, errors, std::string("--") + key);
    // The flag can only switch this on; without it the file's "interactive" stands.
    if (interactive) settings.interactive = true;
    for (const auto& e : errors) std::cerr << "voranth2: " << e << "\n";
    if (!errors.empty()) return 2;
    return std::nullopt;
}

}  // namespace Voranth2App
