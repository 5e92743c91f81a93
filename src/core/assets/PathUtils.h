#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths of assets: joined with "/" and without file extension.
class PathUtils {
public:
    // Joins like the platform: an empty second part leaves the first, a second part that
    // begins with a separator replaces what precedes it; backslashes become "/".
    static std::string Combine(std::string_view path1, std::string_view path2);
    static std::string Combine(const std::vector<std::string>& paths);
    // Backslashes become "/" and the final extension of the last segment is removed.
    static std::string GetPathWithoutExtension(std::string_view path);
};
