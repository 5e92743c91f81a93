/*
 * Tests the buffered key-value stores, first with rules run against both the memory and the SQLite
 * store, then with what the SQLite file must survive: reopening, a kill during a save, foreign
 * content and a lock held elsewhere. Changes are visible to reads at once but become durable only
 * with Save. When the file cannot be used, the process-wide current store is expected to fall back
 * to memory, log one line and leave the file's bytes alone. The last test checks how the data
 * folder is derived from the environment. Cases that need a second process fork one and reap it
 * before going on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/UserDataFolder.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::KeyValueStore;
using Platform::MemoryStore;
using Platform::SqliteStore;

// The buffering rules hold for both stores; each case runs on both.
class StoreBehaviour : public ::testing::TestWithParam<const char*> {
protected:
    // The parameter is a C string, so it is wrapped in std::string to compare the text rather than
    // two pointers.
    void SetUp() override {
        if (std::string(GetParam()) == "sqlite")
            store = std::make_unique<SqliteStore>(dir.path() / "store.sqlite3");
        else
            store = std::make_unique<MemoryStore>();
    }
    // Declared before the store so that it is destroyed after it; the store never outlives the
    // folder its file is in.
    VoranthTest::TempDir dir;
    std::unique_ptr<KeyValueStore> store;
};

// Walks one key through both states of a change: pending, where reads already see it, and saved,
// where the answer must stay the same. The deletion of "a" is checked on both sides of Save for
// the same reason.
TEST_P(StoreBehaviour, ChangesAreSeenAtOnceAndKeptBySave) {
    EXPECT_FALSE(store->Has("a"));
    EXPECT_EQ(store->Get("a"), std::nullopt);
    EXPECT_EQ(store->GetString("a", "fallback"), "fallback");
    store->Set("a", "1");
    store->Set("b", "");
    EXPECT_EQ(store->Get("a"), "1");
    EXPECT_TRUE(store->Has("b")) << "an empty value is still an entry";
    EXPECT_TRUE(store->HasPendingChanges());
    store->Save();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->Get("a"), "1");
    store->Delete("a");
    EXPECT_FALSE(store->Has("a"));
    store->Save();
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->Has("b"));
}

// DeleteAll is itself a pending change that later calls build on. "other" is saved, wiped, set
// again and deleted, so the last call must win and neither the saved "y" nor the pending "again"
// may show through.
TEST_P(StoreBehaviour, DeleteAllHidesSavedEntriesAndKeepsLaterSets) {
    store->Set("old", "x");
    store->Set("other", "y");
    store->Save();
    store->DeleteAll();
    EXPECT_FALSE(store->Has("old"));
    store->Set("new", "z");
    store->Set("other", "again");
    store->Delete("other");
    EXPECT_EQ(store->Get("new"), "z");
    EXPECT_FALSE(store->Has("other"));
    store->Save();
    EXPECT_FALSE(store->Has("old"));
    EXPECT_FALSE(store->Has("other"));
    EXPECT_EQ(store->Get("new"), "z");
}

TEST_P(StoreBehaviour, KeysAndValuesAreTakenLiterally) {
    // Text that would change a statement if it were pasted into SQL.
    const std::string key = "k'); DROP TABLE entries; --";
    // The value adds quotes, a newline and bytes outside ASCII, which must come back byte for
    // byte.
    const std::string value = "v' OR '1'='1\n\xE3\x81\x82";
    store->Set(key, value);
    store->Save();
    EXPECT_EQ(store->Get(key), value);
    // A second write and save shows that the store still works after the hostile-looking key went
    // through it.
    store->Set("plain", "p");
    store->Save();
    EXPECT_EQ(store->Get("plain"), "p");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreBehaviour, ::testing::Values("memory", "sqlite"));

TEST(SqliteStore, OnlySavedChangesSurviveAReopen) {
    VoranthTest::TempDir dir;
    // The test does not create "nested", so opening the store has to create the missing parent
    // folder.
    auto file = dir.path() / "nested" / "store.sqlite3";
    {
        SqliteStore store(file);
        store.Set("kept", "1");
        store.Set("dropped", "2");
        store.Save();
        // These three changes cover an insert, a delete and an overwrite. All are still pending
        // when the scope ends, so destroying the store must not save them.
        store.Set("unsaved", "3");
        store.Delete("dropped");
        store.Set("kept", "changed but not saved");
    }
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.Get("kept"), "1");
    EXPECT_EQ(reopened.Get("dropped"), "2") << "a delete reaches disk only with Save";
    EXPECT_FALSE(reopened.Has("unsaved"));
}

TEST(SqliteStore, FileIsReadableByTheOwnerOnly) {
    VoranthTest::TempDir dir;
    auto file = dir.path() / "store.sqlite3";
    {
        // A file left with wide access by something else is narrowed on open.
        FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        ::chmod(file.c_str(), 0666);
    }
    SqliteStore store(file);
    store.Set("a", "b");
    store.Save();
    // Masking with 0777 drops the file type bits, so only the permissions are compared.
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Kills a process that is saving in a loop, then checks that the file holds exactly one complete
// round. Either the value saved at the start or any later round is acceptable, but never a
// mixture.
TEST(SqliteStore, AKillDuringASaveLosesNothingSavedBefore) {
    VoranthTest::TempDir dir;
    auto file = dir.path() / "store.sqlite3";
    {
        // The store is closed at the end of this scope, before the fork, because an open SQLite
        // connection must not be carried into a child process.
        SqliteStore store(file);
        store.Set("kept", "before");
        store.Save();
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves in a loop until killed, so the kill lands inside some transaction.
        try {
            SqliteStore store(file);
            for (int i = 0;; ++i) {
                for (int k = 0; k < 50; ++k)
                    store.Set("bulk" + std::to_string(k), std::string(2000, 'x') + std::to_string(i));
                // Written after the bulk entries but in the same save, so it tells which round the
                // file should hold.
                store.Set("kept", "round " + std::to_string(i));
                store.Save();
            }
        } catch (...) {
        }
        // Leaves without running the destructors and exit handlers copied from the parent;
        // otherwise the child could remove the temporary folder or carry on with the test run.
        _exit(1);
    }
    // Gives the child time to get into its loop. The exact moment does not matter, since a kill
    // before the first finished save leaves "before" in place.
    usleep(150 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone ensures that it can no longer write or hold locks when the
    // file is reopened.
    waitpid(child, &status, 0);
    SqliteStore reopened(file);
    auto kept = reopened.Get("kept");
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(*kept == "before" || kept->rfind("round ", 0) == 0) << *kept;
    if (*kept != "before") {
        // Every bulk entry belongs to the same saved round as "kept".
        std::string round = kept->substr(6);
        // For "round 12" the text after the six-character prefix is "12", so each bulk value must
        // be 2000 times 'x' followed by "12".
        for (int k = 0; k < 50; ++k) EXPECT_EQ(reopened.Get("bulk" + std::to_string(k)), std::string(2000, 'x') + round);
    }
}

TEST(SqliteStore, AFileThatIsNotAStoreIsAClearError) {
    VoranthTest::TempDir dir;
    auto file = dir.path() / "store.sqlite3";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("this is not a database file, just some text that is long enough to matter\n", f);
    std::fclose(f);
    // Opening alone has to throw; no read or write is needed to notice the wrong content.
    EXPECT_THROW(SqliteStore store(file), Platform::StorageError);
}

TEST(MemoryStore, AFailedSaveIsLoggedOnceAndTheRunGoesOnInMemory) {
    MemoryStore store;
    // Saved before the failure is armed, so there is one durable entry to compare with later.
    store.Set("old", "0");
    store.Save();
    Platform::Log::Reset();
    Platform::Log::SetStderrEnabled(false);
    std::vector<std::string> lines;
    // The handler stays registered while the handle lives. It captures the local list by
    // reference, so it is released below before that list goes out of scope.
    auto handle = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });
    store.Set("a", "1");
    store.FailNextSave();
    EXPECT_NO_THROW(store.Save());
    EXPECT_TRUE(store.writesGivenUp());
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_EQ(store.Get("old"), "0") << "what was saved before still reads";
    // Later saves keep their changes in memory too, without writing or a second line.
    store.Set("b", "2");
    store.Delete("old");
    EXPECT_NO_THROW(store.Save());
    EXPECT_EQ(store.Get("b"), "2");
    EXPECT_FALSE(store.Has("old"));
    // The durable side still holds only the entry from the first save: "a" and "b" never reached
    // it and neither did the deletion of "old". The save count stays at 1 because the failed save
    // and the one after it are not counted.
    EXPECT_EQ(store.saved().size(), 1u);
    EXPECT_EQ(store.saved().at("old"), "0");
    EXPECT_EQ(store.saveCount(), 1);
    handle.Reset();
    Platform::Log::Reset();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("saved data cannot be written, nothing will be kept after this run: memory store: save failed"),
              std::string::npos)
        << lines[0];
}

class CurrentStore : public ::testing::Test {
protected:
    // The current store and the folder path are shared by the whole process, so both are cleared
    // after each test to keep one test's choice out of the next.
    void TearDown() override {
        KeyValueStore::ResetCurrent();
        Platform::UserDataFolder::Reset();
    }
};

TEST_F(CurrentStore, TestsCanInstallTheirOwn) {
    auto memory = std::make_shared<MemoryStore>();
    KeyValueStore::SetCurrent(memory);
    KeyValueStore::Current().Set("x", "y");
    // Reading through the test's own pointer shows that the installed object itself is used.
    EXPECT_EQ(memory->Get("x"), "y");
}

TEST_F(CurrentStore, DefaultIsTheSqliteFileInTheUserDataFolder) {
    VoranthTest::TempDir dir;
    Platform::UserDataFolder::SetPath(dir.path() / "data");
    // Drops any store opened earlier, so the next access opens one at the path just set.
    KeyValueStore::ResetCurrent();
    KeyValueStore::Current().Set("x", "y");
    KeyValueStore::Current().Save();
    // The value is then read through a separate store on the expected path, which proves both the
    // file name and that it reached disk.
    KeyValueStore::ResetCurrent();
    SqliteStore direct(dir.path() / "data" / KeyValueStore::kDefaultFileName);
    EXPECT_EQ(direct.Get("x"), "y");
}

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Holds a lock on the whole store file from another process until destroyed.
class LockingProcess {
public:
    // Returns only after the child has reported through the pipe, so a test can rely on the lock
    // attempt having been made. A separate process is needed because fcntl locks never conflict
    // within the process that owns them.
    explicit LockingProcess(const std::filesystem::path& file) {
        int ready[2];
        if (pipe(ready) != 0) return;
        _child = fork();
        if (_child == 0) {
            close(ready[0]);
            // A write lock over the whole file, as a writer in the middle of a save holds.
            int fd = ::open(file.c_str(), O_RDWR);
            // Zero-initialised start and length, measured from SEEK_SET, mean from the first byte
            // to the end of the file, however large it grows.
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            fcntl(fd, F_SETLK, &whole);
            char c = 'x';
            (void)!write(ready[1], &c, 1);
            // The lock lasts as long as this process does, so the child sleeps until it is killed.
            pause();
            _exit(0);
        }
        // With the parent's write end closed, the read below returns at end of file if the child
        // dies early, instead of blocking forever.
        close(ready[1]);
        char c = 0;
        (void)!read(ready[0], &c, 1);
        close(ready[0]);
    }
    ~LockingProcess() {
        // Covers a failed pipe or fork, which both leave -1. Passing -1 to kill would signal every
        // process the user may signal.
        if (_child <= 0) return;
        kill(_child, SIGKILL);
        int status = 0;
        // Once the child is reaped its lock is released, so code after the scope can open the file
        // at once.
        waitpid(_child, &status, 0);
    }

private:
    pid_t _child = -1;
};
}  // namespace

// Runs one sequence over five ways to spoil the folder: Open reports false, the current store
// still accepts and returns values, one line is logged and the spoiled file keeps its bytes.
TEST_F(CurrentStore, AStoreThatCannotBeUsedIsLoggedOnceAndReplacedInMemoryWithoutTouchingTheFile) {
    struct Case {
        const char* name;
        // Makes the user data folder unusable; returns the path whose bytes must not change.
        std::function<std::filesystem::path(const std::filesystem::path& data)> spoil;
        bool needsNonRoot = false;
    };
    auto storeFile = [](const std::filesystem::path& data) { return data / KeyValueStore::kDefaultFileName; };
    const Case cases[] = {
        {"random bytes",
         [&](const auto& data) {
             std::filesystem::create_directories(data);
             std::string noise;
             // A computed pattern rather than real randomness, so every run uses the same 8192
             // bytes.
             for (int i = 0; i < 8192; ++i) noise += static_cast<char>((i * 131 + 7) % 251);
             WriteAll(storeFile(data), noise);
             return storeFile(data);
         }},
        {"truncated store",
         [&](const auto& data) {
             {
                 SqliteStore store(storeFile(data));
                 // About 100,000 bytes of values, so cutting the file in half loses stored data
                 // and not just unused space at the end.
                 for (int k = 0; k < 200; ++k) store.Set("k" + std::to_string(k), std::string(500, 'v'));
                 store.Save();
             }
             auto bytes = ReadAll(storeFile(data));
             WriteAll(storeFile(data), bytes.substr(0, bytes.size() / 2));
             return storeFile(data);
         }},
        {"a folder at the path",
         [&](const auto& data) {
             // The inner folder makes the one at the store's path non-empty, so a plain remove of
             // it would fail.
             std::filesystem::create_directories(storeFile(data) / "inside");
             return storeFile(data) / "inside";
         }},
        {"a file where the folder goes",
         [&](const auto& data) {
             WriteAll(data, "not a folder");
             return data;
         }},
        {"unreadable folder",
         [&](const auto& data) {
             std::filesystem::create_directories(data);
             ::chmod(data.c_str(), 0);
             return data;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0) continue;  // root reads any folder
        VoranthTest::TempDir dir;
        const auto data = dir.path() / "data";
        Platform::UserDataFolder::SetPath(data);
        const auto kept = c.spoil(data);
        // Only a regular file has bytes to compare. For the folder cases this stays empty and the
        // comparison further down is skipped.
        const auto before = std::filesystem::is_regular_file(kept) ? ReadAll(kept) : std::string();
        Platform::Log::Reset();
        Platform::Log::SetStderrEnabled(false);
        std::vector<std::string> lines;
        auto handle = Platform::Log::OnMessageReceivedThreaded(
            [&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });

        EXPECT_FALSE(KeyValueStore::Open());
        auto& store = KeyValueStore::Current();
        // The truncated store had a "k1", so this also shows that nothing is salvaged from a
        // damaged file.
        EXPECT_FALSE(store.Has("k1"));
        store.Set("x", "y");
        EXPECT_NO_THROW(store.Save());
        EXPECT_EQ(KeyValueStore::Current().Get("x"), "y");
        // Open, Current and Save have all run by now, yet together they may log only one line.
        EXPECT_EQ(lines.size(), 1u);
        handle.Reset();
        Platform::Log::Reset();
        if (std::filesystem::is_regular_file(kept)) {
            EXPECT_EQ(ReadAll(kept), before) << "the file was written over";
        }
        ::chmod(data.c_str(), 0700);
        // The fallback store would otherwise remain current and the next case would not start from
        // its own folder.
        KeyValueStore::ResetCurrent();
    }
}

TEST_F(CurrentStore, AStoreLockedByAnotherProcessIsReplacedInMemory) {
    VoranthTest::TempDir dir;
    Platform::UserDataFolder::SetPath(dir.path());
    const auto file = dir.path() / KeyValueStore::kDefaultFileName;
    {
        SqliteStore store(file);
        store.Set("a", "1");
        store.Save();
    }
    {
        // The lock is held for this inner scope only; leaving it ends the other process.
        LockingProcess lock(file);
        EXPECT_FALSE(KeyValueStore::Open());
        EXPECT_FALSE(KeyValueStore::Current().Has("a"));
        KeyValueStore::Current().Set("a", "2");
        EXPECT_NO_THROW(KeyValueStore::Current().Save());
    }
    // The "2" was set and saved on the memory replacement, so the file must still hold the earlier
    // "1".
    EXPECT_EQ(SqliteStore(file).Get("a"), "1");
    // A usable file is the store again at the next start.
    EXPECT_TRUE(KeyValueStore::Open());
    EXPECT_EQ(KeyValueStore::Current().Get("a"), "1");
}

// Unlike the cases where opening fails, this store is already open and working when the lock
// appears, so the switch to memory happens inside a read.
TEST_F(CurrentStore, AStoreThatStopsBeingReadableUnderARunningGameGoesOnInMemory) {
    VoranthTest::TempDir dir;
    const auto file = dir.path() / KeyValueStore::kDefaultFileName;
    SqliteStore store(file);
    store.Set("a", "1");
    store.Save();
    Platform::Log::Reset();
    Platform::Log::SetStderrEnabled(false);
    std::vector<std::string> lines;
    auto handle = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });
    {
        LockingProcess lock(file);
        // The saved "1" cannot be reached under the lock, and the read answers with no value
        // instead of throwing.
        EXPECT_EQ(store.Get("a"), std::nullopt);
        EXPECT_TRUE(store.inMemoryOnly());
        store.Set("b", "2");
        EXPECT_NO_THROW(store.Save());
        EXPECT_EQ(store.Get("b"), "2");
        EXPECT_EQ(store.Get("a"), std::nullopt);
    }
    // Given up for the rest of the run even once readable again: no second log line, and
    // the file keeps what it had.
    EXPECT_EQ(store.Get("a"), std::nullopt);
    EXPECT_EQ(lines.size(), 1u);
    handle.Reset();
    Platform::Log::Reset();
    // A second store on the same file sees the original entry and no trace of "b", which lived
    // only in memory.
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.Get("a"), "1");
    EXPECT_FALSE(reopened.Has("b"));
}

TEST(UserDataFolder, FollowsTheDataHomeOfTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME is used as the base. When it is empty, relative or unset, the base
    // is .local/share under HOME, so "relative/path" with /home/u gives
    // /home/u/.local/share/voranth2.
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/voranth2"},
        {"", "/home/u", "/home/u/.local/share/voranth2"},
        {"relative/path", "/home/u", "/home/u/.local/share/voranth2"},
        {nullptr, "/home/u", "/home/u/.local/share/voranth2"},
    };
    // The values are copied into strings because setenv may invalidate what getenv returned. The
    // separate flag tells an unset variable from an empty one, so the right state is restored.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Platform::UserDataFolder::Path(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
    if (hadXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
