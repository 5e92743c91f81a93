// The executable's settings file of "key = value" lines, as --settings names it: every
// value that is taken is one the run can use, and a bad line is named, never skipped.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppSettings.h"
#include "fuzz/FuzzTarget.h"

VORANTH2_FUZZ_TARGET(settings) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    static const auto file =
        std::filesystem::temp_directory_path() / ("voranth2-fuzz-settings-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string text = in.Rest();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    Voranth2App::AppSettings settings;
    std::vector<std::string> errors;
    if (mode & 1) {
        // Through the command line, whose own options win over the file's.
        std::string program = "voranth2", option = "--settings", path = file.string();
        char* argv[] = {program.data(), option.data(), path.data(), nullptr};
        const auto exit = Voranth2App::ParseCommandLine(3, argv, settings);
        if (exit) errors.push_back("refused");
    } else {
        settings.ApplyFile(file, errors);
    }
    if (!errors.empty()) return;
    const double timeout = settings.timeoutSeconds.value_or(Voranth2App::AppSettings::kScriptTimeout);
    VoranthFuzz::Check(std::isfinite(timeout) && timeout > 0,
                       "a time-out that never runs out, or is already over");
    VoranthFuzz::Check(settings.fps >= 1 && settings.fps <= 1000, "a frame rate the loop cannot keep");
}
