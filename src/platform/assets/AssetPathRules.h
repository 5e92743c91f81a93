#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Addresses and catalogue files are keys, never paths given by a caller: these rules
// keep every file the asset system opens inside its own folders.
struct AssetPathRules {
    // Not empty, not absolute (no leading "/" or "\", no drive letter), no "." or ".."
    // segment, no NUL.
    static bool IsSafeRelative(std::string_view path);
    // A profile folder name: one segment of letters, digits, "_", "-" and ".", not "." or "..".
    static bool IsSafeFolderName(std::string_view name);
    static std::string PercentEncodePath(std::string_view path);
    static std::string PercentDecode(std::string_view text);
};

}  // namespace Platform
