#pragma once

#include <filesystem>

namespace Platform {

// Where the client keeps what outlives a run (saved records, asset cache).
// Defaults to $XDG_DATA_HOME/voranth2, else ~/.local/share/voranth2; tests set their own.
class UserDataFolder {
public:
    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path path);
    // Back to the default from the environment.
    static void Reset();
    static std::filesystem::path DefaultPath();
};

}  // namespace Platform
