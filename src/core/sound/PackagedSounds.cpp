/*
 * Reads sound templates straight from files under a root folder that must be set first. Each
 * failure along the way, from an unset root to a parse error, ends in a warning and a null result
 * instead of an exception.
 */
#include "core/sound/PackagedSounds.h"

#include <fstream>
#include <sstream>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/PathUtils.h"
#include "platform/log/Log.h"

namespace Quillmere::Core::Sound {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

// Joins the asset root path, the folder and the name in that order; warnings show this address
// without the file extension.
std::string Address(std::string_view folder, std::string_view name) {
    return PathUtils::Combine(PathUtils::Combine(AssetAddressPaths::AssetRootPath(), folder), name);
}
}  // namespace

void PackagedSounds::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& PackagedSounds::Root() { return RootPath(); }

void PackagedSounds::Warn(std::string_view folder, std::string_view name, std::string_view why) {
    Platform::Log::Warning("[PackagedSounds] " + Address(folder, name) + " " + std::string(why));
}

std::shared_ptr<SoundTemplate> PackagedSounds::Read(std::string_view folder, std::string_view name) {
    // Checked first, because an empty root joined with a relative address would name a file under
    // the working directory.
    if (RootPath().empty()) {
        Warn(folder, name, "not read: no packaged asset folder");
        return nullptr;
    }
    const auto file = RootPath() / (Address(folder, name) + ".json");
    // Binary mode hands the parser the bytes as stored, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Warn(folder, name, "not packaged (" + file.string() + ")");
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        Warn(folder, name, "not readable (" + file.string() + ")");
        return nullptr;
    }
    try {
        // Parsing may throw; anything derived from std::exception becomes a warning carrying its
        // text.
        return SoundTemplate::Read(bytes.str());
    } catch (const std::exception& e) {
        Warn(folder, name, e.what());
        return nullptr;
    }
}

}  // namespace Quillmere::Core::Sound
