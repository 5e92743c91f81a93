#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// A private folder for files that may be thrown away between runs (the story's movie
// copies): "TemporaryCache" below the user data folder, readable by this user only.
class TemporaryCacheFolder {
public:
    // The folder, made (mode 0700) when missing; empty when it cannot be made or when the
    // path is not a plain folder of this user (a link is refused, never followed).
    static std::filesystem::path Path();
    // Writes `bytes` to the file `name` of the folder. The file is written under a fresh
    // name and then renamed over `name`, so a link already at `name` is replaced, not
    // followed, and a reader never sees a half-written file. The full path, or empty when
    // the name is not a plain file name or the file cannot be written.
    static std::filesystem::path WriteFile(const std::string& name, const std::string& bytes);
};

}  // namespace Platform
