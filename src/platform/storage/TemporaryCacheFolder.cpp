#include "platform/storage/TemporaryCacheFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/UserDataFolder.h"

namespace Platform {

namespace {

constexpr const char* kFolderName = "TemporaryCache";

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::filesystem::path TemporaryCacheFolder::Path() {
    const auto parent = UserDataFolder::Path();
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    const auto folder = parent / kFolderName;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Warning(std::string("[TemporaryCacheFolder] cannot make ") + folder.string() + ": " + std::strerror(errno));
        return {};
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        Log::Warning("[TemporaryCacheFolder] refused (not a folder of this user): " + folder.string());
        return {};
    }
    if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        Log::Warning("[TemporaryCacheFolder] cannot make private: " + folder.string());
        return {};
    }
    return folder;
}

std::filesystem::path TemporaryCacheFolder::WriteFile(const std::string& name, const std::string& bytes) {
    if (!PlainName(name)) {
        Log::Warning("[TemporaryCacheFolder] refused file name: " + name);
        return {};
    }
    const auto folder = Path();
    if (folder.empty()) return {};
    const auto target = folder / name;
    std::string partial = (folder / (name + ".XXXXXX")).string();
    const int fd = ::mkstemp(partial.data());
    if (fd < 0) {
        Log::Warning("[TemporaryCacheFolder] cannot write " + target.string() + ": " + std::strerror(errno));
        return {};
    }
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    // rename replaces whatever entry has the name, a link included, without following it.
    if (ok && ::rename(partial.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        Log::Warning("[TemporaryCacheFolder] cannot write " + target.string() + ": " + std::strerror(errno));
        ::unlink(partial.c_str());
        return {};
    }
    return target;
}

}  // namespace Platform
