#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Voranth2App {

// What the executable is told to run with: from a settings file of "key = value" lines
// first, then the command line, which wins.
struct AppSettings {
    std::string siteUrl;                   // the game web site's base address (access point)
    std::filesystem::path dataDir;         // the user data folder (saved records, cache)
    std::filesystem::path assetSettings;   // folder of the asset catalogues, one per profile
    std::filesystem::path assetFiles;      // folder of the packaged asset files
    std::filesystem::path script;          // scripted input; none: the client only runs
    bool interactive = false;              // the same commands from the terminal
    std::optional<double> timeoutSeconds;  // how long a scripted wait may take; unset: the default below
    int fps = 60;
    std::optional<uint64_t> seed;          // the draws' seed; unset: the device's random source
    std::optional<int64_t> socialUser;     // the Twitter and LINE sign-in stand-ins succeed as this user

    static constexpr double kScriptTimeout = 60.0;     // a script's waits
    static constexpr double kTypedTimeout = 5.0;       // a typed command's: a typo costs seconds

    // Applies "key = value" lines ('#' starts a comment). Unknown keys and bad values
    // are errors, listed in `errors`.
    void ApplyFile(const std::filesystem::path& file, std::vector<std::string>& errors);
    // One setting; a bad value's error names `label` (the key, or the option) and the range.
    void Apply(const std::string& key, const std::string& value, std::vector<std::string>& errors,
               const std::string& label = {});
};

// Parses the command line (a settings file named there is read first). Returns the exit
// code when the program should stop at once (help, errors), nothing otherwise.
std::optional<int> ParseCommandLine(int argc, char** argv, AppSettings& settings);

}  // namespace Voranth2App
