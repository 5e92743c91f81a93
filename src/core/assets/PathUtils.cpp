/*
 * Joins path parts and strips extensions purely as text, without touching the file system.
 */
#include "core/assets/PathUtils.h"

#include <algorithm>

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string Join(std::string joined, std::string_view part) {
    if (part.empty()) return joined;
    // A part with a leading separator starts afresh: "a" and "/b" give "/b".
    if (joined.empty() || IsSeparator(part.front())) return std::string(part);
    if (!IsSeparator(joined.back())) joined += '/';
    joined += part;
    return joined;
}

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
}  // namespace

std::string PathUtils::Combine(std::string_view path1, std::string_view path2) {
    return Slashes(Join(std::string(path1), path2));
}

std::string PathUtils::Combine(const std::vector<std::string>& paths) {
    std::string joined;
    // Empty parts add no separator, so "a", "", "b" gives "a/b".
    for (const auto& p : paths) joined = Join(std::move(joined), p);
    return Slashes(std::move(joined));
}

std::string PathUtils::GetPathWithoutExtension(std::string_view path) {
    std::string slashed = Slashes(std::string(path));
    // The segment start guards dots in folder names: "v1.2/map" stays whole, as its dot lies
    // before index 5, while "a/b.c.d" becomes "a/b.c".
    size_t lastSeparator = slashed.rfind('/');
    size_t segmentStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    size_t dot = slashed.rfind('.');
    // No dot in the last segment, or one that ends it: there is no extension.
    if (dot == std::string::npos || dot < segmentStart || dot + 1 == slashed.size()) return slashed;
    return slashed.substr(0, dot);
}
