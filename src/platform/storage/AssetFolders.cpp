/*
 * Lists and reads asset files through one shared recursive walk, which passes each entry below a
 * folder to a callback that filters and collects. File system errors are taken as error codes
 * rather than exceptions during the walk, so a failure shortens or empties a listing. Results
 * follow the walk's order and are not sorted.
 */
#include "platform/storage/AssetFolders.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Platform {

namespace {

// Visits entries at every depth but not `folder` itself. It has no early stop, so a visitor that
// needs only one entry must ignore the rest.
template <class Visit>
void Walk(const std::filesystem::path& folder, Visit visit) {
    std::error_code error;
    // Also false when the path is a file or cannot be queried.
    if (!std::filesystem::is_directory(folder, error)) return;
    std::filesystem::recursive_directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    // A failed step ends the walk; entries visited before it stay in the caller's list.
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) visit(*it);
}

}  // namespace

std::vector<std::string> AssetFolders::FileNames(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    Walk(folder, [&](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        // A failed query counts as no regular file. The extension is the last one with its dot,
        // compared exactly: "a.tar.gz" matches ".gz" and is listed as "a.tar". Folders are
        // dropped, so equal names from different folders repeat.
        if (entry.is_regular_file(error) && entry.path().extension() == extension)
            names.push_back(entry.path().stem().string());
    });
    return names;
}

std::vector<std::filesystem::path> AssetFolders::Files(const std::filesystem::path& folder,
                                                      const std::string& extension) {
    std::vector<std::filesystem::path> files;
    Walk(folder, [&](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        if (entry.is_regular_file(error) && entry.path().extension() == extension) files.push_back(entry.path());
    });
    return files;
}

std::optional<std::string> AssetFolders::ReadText(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail state on `text`, not on `in`, so it yields an empty string
    // rather than nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::vector<std::string> AssetFolders::FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    Walk(folder, [&](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        if (entry.is_directory(error)) names.push_back(entry.path().filename().string());
    });
    return names;
}

std::filesystem::path AssetFolders::FindFolder(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path found;
    Walk(folder, [&](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        // The `found.empty()` test keeps the first match. A folder is visited before its contents,
        // so an outer folder wins over one of the same name inside it.
        if (found.empty() && entry.is_directory(error) && entry.path().filename() == name) found = entry.path();
    });
    return found;
}

}  // namespace Platform
