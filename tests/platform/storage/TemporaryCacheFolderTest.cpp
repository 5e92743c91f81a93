/*
 * Tests the temporary cache folder that sits below the user data folder: its permissions, the
 * replacing of whole files, and the refusal of links and of names that lead outside it. Each test
 * points the user data folder at its own temporary directory and resets it afterwards. Failure is
 * reported as an empty path, which the tests check for instead of an exception.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/storage/TemporaryCacheFolder.h"
#include "platform/storage/UserDataFolder.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TemporaryCacheFolderTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::UserDataFolder::SetPath(data.path() / "user"); }
    void TearDown() override { Platform::UserDataFolder::Reset(); }
    VoranthTest::TempDir data;
};

TEST_F(TemporaryCacheFolderTest, IsAPrivateFolderBelowTheUserDataFolder) {
    const auto folder = Platform::TemporaryCacheFolder::Path();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.parent_path(), data.path() / "user");
    // lstat describes the entry itself, so a link in place of the folder would not pass as its
    // target.
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A folder left open to others is closed again.
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(Platform::TemporaryCacheFolder::Path(), folder);
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TemporaryCacheFolderTest, WritesAndReplacesWholeFiles) {
    // The explicit length keeps the zero byte and the 'b' after it; a plain literal would end at
    // "a".
    const auto path = Platform::TemporaryCacheFolder::WriteFile("cache0.mp4", std::string("a\0b", 3));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Read(path), std::string("a\0b", 3));
    EXPECT_EQ(Platform::TemporaryCacheFolder::WriteFile("cache0.mp4", "shorter"), path);
    EXPECT_EQ(Read(path), "shorter");
    // Nothing else is left beside it.
    int files = 0;
    // Counting the entries would reveal a helper file left behind by the replacement.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(path.parent_path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(TemporaryCacheFolderTest, ALinkAtTheNameIsReplacedNotFollowed) {
    const auto folder = Platform::TemporaryCacheFolder::Path();
    const auto outside = data.path() / "outside.txt";
    std::ofstream(outside) << "keep";
    fs::create_symlink(outside, folder / "cache0.mp4");
    const auto path = Platform::TemporaryCacheFolder::WriteFile("cache0.mp4", "movie");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Read(outside), "keep");
    // symlink_status does not follow links, so this examines the entry itself.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_EQ(Read(path), "movie");
}

TEST_F(TemporaryCacheFolderTest, RefusesALinkedFolderAndNamesThatLeaveIt) {
    fs::create_directories(data.path() / "user");
    fs::create_directories(data.path() / "elsewhere");
    // The link is placed before the folder is first asked for, so it takes the name the real
    // folder would use.
    fs::create_directory_symlink(data.path() / "elsewhere", data.path() / "user/TemporaryCache");
    EXPECT_TRUE(Platform::TemporaryCacheFolder::Path().empty());
    EXPECT_TRUE(Platform::TemporaryCacheFolder::WriteFile("cache0.mp4", "movie").empty());
    EXPECT_TRUE(fs::is_empty(data.path() / "elsewhere"));
    // Removes just the link. From here the folder itself is usable, so each refusal below is due
    // to the name.
    fs::remove(data.path() / "user/TemporaryCache");
    for (const char* name : {"", ".", "..", "../x.mp4", "a/b.mp4"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Platform::TemporaryCacheFolder::WriteFile(name, "movie").empty());
    }
    // This is where "../x.mp4" would have landed.
    EXPECT_FALSE(fs::exists(data.path() / "user/x.mp4"));
}

}  // namespace
