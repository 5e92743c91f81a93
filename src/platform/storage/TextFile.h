#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// Whole text files of the user data folder.
class TextFile {
public:
    // Writes `text` to `path`, making its folders; the file appears only once complete.
    // False when it cannot be written.
    static bool Write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace Platform
