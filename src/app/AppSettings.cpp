#include "AppSettings.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <fstream>
#include <iostream>

namespace Voranth2App {

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}
}  // namespace

void AppSettings::Apply(const std::string& key, const std::string& value, std::vector<std::string>& errors) {
    try {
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
            if (value != "true" && value != "false") throw std::invalid_argument("true or false");
            interactive = value == "true";
        } else if (key == "timeout") {
            // The whole value, and a wait that can run out: "inf" or "5s" is no time-out.
            size_t used = 0;
            const double seconds = std::stod(value, &used);
            if (used != value.size() || !std::isfinite(seconds) || !(seconds > 0))
                throw std::invalid_argument("a positive number");
            timeoutSeconds = seconds;
        } else if (key == "fps") {
            size_t used = 0;
            const int rate = std::stoi(value, &used);
            if (used != value.size() || rate < 1 || rate > 1000) throw std::invalid_argument("1 to 1000");
            fps = rate;
        } else {
            errors.push_back("unknown setting \"" + key + "\"");
        }
    } catch (const std::exception& e) {
        errors.push_back("setting \"" + key + "\": bad value \"" + value + "\" (" + e.what() + ")");
    }
}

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
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            errors.push_back(file.string() + ":" + std::to_string(number) + ": expected key = value");
            continue;
        }
        Apply(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), errors);
    }
}

std::optional<int> ParseCommandLine(int argc, char** argv, AppSettings& settings) {
    CLI::App app{"voranth2: the game client, headless"};
    std::string file, site, dataDir, assetSettings, assetFiles, script;
    double timeout = 0;
    int fps = 0;
    bool interactive = false;
    app.add_option("--settings", file, "settings file of key = value lines (site, data-dir, ...)");
    app.add_option("--site", site, "base address of the game web site (the access point)");
    app.add_option("--data-dir", dataDir, "user data folder");
    app.add_option("--asset-settings", assetSettings, "folder of the asset catalogues, one folder per profile");
    app.add_option("--asset-files", assetFiles, "folder of the packaged asset files");
    app.add_option("--script", script, "file of scripted input, one command a line (below); a failed command ends the run");
    app.add_flag("--interactive", interactive,
                 "read the same commands from the terminal; a failed one says why and the session goes on");
    app.add_option("--timeout", timeout, "seconds a command may wait before it fails (default 60)");
    app.add_option("--fps", fps, "frames per second of the real-time loop (default 60)");
    app.footer(
        "Commands (--script, --interactive):\n"
        "  tap NAME             tap the object of that name once it is shown, usable and not covered\n"
        "  type NAME TEXT       type the text into the input field on that object\n"
        "  choose NAME INDEX    pick option INDEX (from 0) of the drop-down on that object\n"
        "  stick X Y SECONDS    hold the field's on-screen stick off its centre (X, Y from -1 to 1)\n"
        "  hold NAME SECONDS    press the object of that name and release it after that long\n"
        "  wait SECONDS         wait that long\n"
        "  wait-scene NAME      wait until that scene is the active one\n"
        "  wait-object NAME     wait until an active object of that name exists\n"
        "  cannot-tap NAME      fail when an object of that name would take a tap now\n"
        "  quit                 end the program\n"
        "Lines starting with '#' are comments. The settings file takes the options' names as keys\n"
        "(site, data-dir, asset-settings, asset-files, script, interactive, timeout, fps).");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    std::vector<std::string> errors;
    if (!file.empty()) settings.ApplyFile(file, errors);
    if (!site.empty()) settings.siteUrl = site;
    if (!dataDir.empty()) settings.dataDir = dataDir;
    if (!assetSettings.empty()) settings.assetSettings = assetSettings;
    if (!assetFiles.empty()) settings.assetFiles = assetFiles;
    if (!script.empty()) settings.script = script;
    if (interactive) settings.interactive = true;
    if (timeout != 0 && !(std::isfinite(timeout) && timeout > 0))
        errors.push_back("--timeout: bad value (a positive number)");
    else if (timeout > 0)
        settings.timeoutSeconds = timeout;
    if (fps > 0) settings.fps = fps;
    for (const auto& e : errors) std::cerr << "voranth2: " << e << "\n";
    if (!errors.empty()) return 2;
    return std::nullopt;
}

}  // namespace Voranth2App
