#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Listings of an asset folder on disk, for tools that show what the assets hold. A folder
// that does not exist lists nothing; entries that cannot be read are skipped.
struct AssetFolders {
    // The names without extension of the files under `folder` at any depth whose extension
    // is `extension` (with its dot), in the order the file system lists them.
    static std::vector<std::string> FileNames(const std::filesystem::path& folder, const std::string& extension);
    // The names (last path part) of every folder under `folder` at any depth.
    static std::vector<std::string> FolderNames(const std::filesystem::path& folder);
    // The files under `folder` at any depth whose extension is `extension`, in the same order.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const std::string& extension);
    // A file's whole text; nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // The first folder of that name under `folder` at any depth; empty when there is none.
    static std::filesystem::path FindFolder(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace Platform
