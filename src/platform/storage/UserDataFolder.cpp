#include "platform/storage/UserDataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Platform {

namespace {
std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> path;
    return path;
}
}  // namespace

std::filesystem::path UserDataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "voranth2";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "voranth2";
    return std::filesystem::temp_directory_path() / "voranth2";
}

std::filesystem::path UserDataFolder::Path() {
    std::lock_guard lock(FolderMutex());
    if (Override()) return *Override();
    return DefaultPath();
}

void UserDataFolder::SetPath(std::filesystem::path path) {
    std::lock_guard lock(FolderMutex());
    Override() = std::move(path);
}

void UserDataFolder::Reset() {
    std::lock_guard lock(FolderMutex());
    Override().reset();
}

}  // namespace Platform
