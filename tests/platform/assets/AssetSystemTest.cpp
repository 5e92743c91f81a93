#include "platform/assets/AssetSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetLease.h"
#include "platform/assets/AssetPathRules.h"
#include "platform/assets/VideoClipAsset.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "support/TestEnvironment.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Creates the folders on the way. The stream is a temporary, so the file is flushed and closed
// when the statement ends and can be read at once. Binary mode keeps the byte count equal to the
// text length, which the catalogue sizes depend on.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Keeps the folder, the fetcher and the settings that the tests share. Local entries live under
// assets, remote ones under remote, and downloads land under cache with the same relative paths.
class AssetSystemFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        AssetSystem::Reset();
        root = dir.path();
        WriteFile(root / "assets/Game/Models/pc/pc_1010.txt", "model pc_1010");
        WriteFile(root / "assets/Game/Models/pc/pc_2000.txt", "model pc_2000");
        WriteFile(root / "remote/Game/Sounds/BGM/title.txt", "0123456789");
        WriteFile(root / "remote/Game/Sounds/BGM/field.txt", "abcdefghijklmnopqrst");
        WriteFile(root / "remote/Game/Sounds/BGM/short.txt", "abc");
        // Two entries are broken on purpose: missing has no file behind it, and short is listed
        // with 30 bytes while its file holds 3. The sizes of title and field, 10 and 20, match
        // their files.
        WriteCatalog(R"({"remote_url": "http://127.0.0.1:1/remote", "assets": [
            {"address": "Game/Models/pc/pc_1010", "file": "Game/Models/pc/pc_1010.txt"},
            {"address": "Game/Models/pc/pc_2000", "file": "Game/Models/pc/pc_2000.txt"},
            {"address": "Game/Models/pc/missing", "file": "Game/Models/pc/missing.txt"},
            {"address": "Game/Sounds/BGM/title", "file": "Game/Sounds/BGM/title.txt", "remote": true, "size": 10},
            {"address": "Game/Sounds/BGM/field", "file": "Game/Sounds/BGM/field.txt", "remote": true, "size": 20},
            {"address": "Game/Sounds/BGM/short", "file": "Game/Sounds/BGM/short.txt", "remote": true, "size": 30}
        ]})");
        // Serves the catalogue's remote URL from the remote folder, so both places must name the
        // same URL.
        fetcher = std::make_shared<LocalFileFetcher>("http://127.0.0.1:1/remote", root / "remote", 4);
    }
    void TearDown() override {
        AssetSystem::Reset();
        LoopTest::TearDown();
    }
    // Must run before Initialize for the same profile; writing again replaces the earlier
    // catalogue.
    void WriteCatalog(const std::string& text, const std::string& profile = "default") {
        WriteFile(root / "settings" / profile / "catalog.json", text);
    }
    AssetSystemSettings Settings(const std::string& profile = "default") {
        AssetSystemSettings s;
        s.settingsRoot = root / "settings";
        s.profile = profile;
        s.assetRoot = root / "assets";
        s.cacheFolder = root / "cache";
        s.fetcher = fetcher;
        return s;
    }
    // EXPECT is used because a function returning a value cannot contain a fatal ASSERT. After a
    // failed start the test therefore carries on and reports its own failures as well.
    AssetSystem& Ready() {
        auto& a = AssetSystem::Instance();
        std::string error;
        EXPECT_TRUE(a.Initialize(Settings(), &error)) << error;
        return a;
    }

    VoranthTest::TempDir dir;
    fs::path root;
    std::shared_ptr<LocalFileFetcher> fetcher;
};

}  // namespace

TEST_F(AssetSystemFixture, LoadCompletesOnALaterFrameAndCountsReferences) {
    auto& assets = Ready();
    auto op = assets.LoadAssetAsync<TextAsset>("Game/Models/pc/pc_1010");
    bool called = false;
    op.OnCompleted([&](const auto&) { called = true; });
    // Even a local file completes on the next frame, so a caller can attach its handler after
    // starting the load.
    EXPECT_FALSE(op.IsDone());
    EXPECT_FALSE(called);
    Loop::Instance().Step();
    ASSERT_TRUE(called);
    ASSERT_EQ(op.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(op.Result()->text, "model pc_1010");
    EXPECT_EQ(op.Result()->name, "Game/Models/pc/pc_1010");
    EXPECT_EQ(op.Location(), "Game/Models/pc/pc_1010.txt");

    auto again = assets.LoadAssetAsync<TextAsset>("Game/Models/pc/pc_1010");
    Loop::Instance().Step();
    // A second load of the same address hands out the same object and adds a reference, so two
    // releases are needed before it is dropped.
    EXPECT_EQ(again.Result(), op.Result());
    EXPECT_EQ(assets.RefCount("Game/Models/pc/pc_1010"), 2);
    // Releasing gives back a reference in the system. The operation still holds the pointer, so
    // op.Result() can be passed again below.
    assets.Release(op.Result());
    EXPECT_EQ(assets.RefCount("Game/Models/pc/pc_1010"), 1);
    assets.Release(op.Result());
    EXPECT_EQ(assets.RefCount("Game/Models/pc/pc_1010"), 0);
    EXPECT_EQ(assets.loadedCount(), 0u);
    assets.Release(op.Result());  // one too many changes nothing
    EXPECT_EQ(assets.loadedCount(), 0u);
}

TEST_F(AssetSystemFixture, HandlerAddedAfterCompletionRunsOnTheNextFrame) {
    auto& assets = Ready();
    auto op = assets.LoadAssetAsync<TextAsset>("Game/Models/pc/pc_1010");
    Loop::Instance().Step();
    int calls = 0;
    op.OnCompleted([&](const auto&) { ++calls; });
    // A late handler is not called from inside OnCompleted but on the following frame, so callers
    // see the same order whether or not the load was already finished.
    EXPECT_EQ(calls, 0);
    Loop::Instance().Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetSystemFixture, AddressesAreKeysNeverPaths) {
    // A file outside the asset root that a path-like address could reach.
    WriteFile(root / "secret.txt", "secret");
    auto& assets = Ready();
    // Besides path-like forms the list has a catalogued entry's file name, which is not its
    // address, and a well-formed address that no entry has. All are refused alike: Locate gives
    // null and the load fails with a null result.
    const char* refused[] = {"",
                             "/etc/passwd",
                             "\\Game\\Models",
                             "C:/Windows/win.ini",
                             "../secret.txt",
                             "Game/../../secret.txt",
                             "Game/Models/./pc/pc_1010",
                             "Game/Models/pc/pc_1010.txt",
                             "Game/Models/pc/unknown"};
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        EXPECT_EQ(assets.Locate(address), nullptr);
        auto op = assets.LoadAssetAsync<TextAsset>(address);
        Loop::Instance().Step();
        EXPECT_EQ(op.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(op.Result(), nullptr);
    }
    // Shows that the refusals come from the addresses and not from a catalogue that finds nothing.
    EXPECT_NE(assets.Locate("Game/Models/pc/pc_1010"), nullptr);
}

TEST_F(AssetSystemFixture, RefusedCataloguesAndProfiles) {
    struct Case {
        const char* what;
        std::string catalog;
        std::string profile;
    };
    // Each catalogue case has a single fault. One bad entry is enough to refuse the whole
    // catalogue, as the repeated address shows, where the first of the two would be fine alone.
    std::vector<Case> cases = {
        {"file climbing out", R"({"assets": [{"address": "a", "file": "../../secret.txt"}]})", "default"},
        {"absolute file", R"({"assets": [{"address": "a", "file": "/etc/passwd"}]})", "default"},
        {"address with ..", R"({"assets": [{"address": "a/../b", "file": "b.txt"}]})", "default"},
        {"repeated address", R"({"assets": [{"address": "a", "file": "a.txt"}, {"address": "a", "file": "b.txt"}]})",
         "default"},
        {"not an object", R"([1, 2])", "default"},
        {"no assets", R"({"remote_url": "x"})", "default"},
        {"negative size", R"({"assets": [{"address": "a", "file": "a.txt", "size": -1}]})", "default"},
        {"profile climbing out", R"({"assets": []})", ".."},
        {"profile with a separator", R"({"assets": []})", "a/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AssetSystem::Reset();
        // The helper joins the profile into a path, so with a name such as .. it would write
        // outside the settings folder itself. For those names only Initialize is tried.
        if (AssetPathRules::IsSafeFolderName(c.profile)) WriteCatalog(c.catalog, c.profile);
        std::string error;
        // A refusal must do three things: return false, give a reason, and leave the system
        // uninitialised.
        EXPECT_FALSE(AssetSystem::Instance().Initialize(Settings(c.profile), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(AssetSystem::Instance().initialized());
    }
}

TEST_F(AssetSystemFixture, ProfileChoosesTheCatalogue) {
    // Points at a file that the default catalogue lists as well, under an address of its own, so a
    // hit can only come from this profile.
    WriteCatalog(R"({"assets": [{"address": "only/in/other", "file": "Game/Models/pc/pc_2000.txt"}]})", "other");
    auto& assets = AssetSystem::Instance();
    ASSERT_TRUE(assets.Initialize(Settings("other")));
    EXPECT_NE(assets.Locate("only/in/other"), nullptr);
    EXPECT_EQ(assets.Locate("Game/Models/pc/pc_1010"), nullptr);
}

TEST_F(AssetSystemFixture, FailedLoadsReportAndCountNothing) {
    auto& assets = Ready();
    // Replaces the way text is read with an importer that throws for the content of pc_2000. The
    // exception must end up as a failed operation and not escape into the loop.
    assets.RegisterImporter<TextAsset>([](const AssetSource& s) -> std::shared_ptr<TextAsset> {
        if (s.bytes.find("2000") != std::string::npos) throw std::runtime_error("broken");
        auto t = std::make_shared<TextAsset>();
        t->text = s.bytes;
        return t;
    });
    // A kind for which no importer is registered. Its case asks for pc_1010, whose file exists and
    // reads well as text, so the kind alone makes that load fail.
    struct OtherKind : Asset {};
    struct Case {
        const char* address;
        bool asOtherKind;
    };
    for (Case c : {Case{"Game/Models/pc/missing", false}, Case{"Game/Models/pc/pc_2000", false},
                   Case{"Game/Models/pc/pc_1010", true}}) {
        SCOPED_TRACE(c.address);
        std::string error;
        AsyncOperationStatus status;
        // The asset type is a template argument and cannot come from the table, hence the two
        // branches.
        if (c.asOtherKind) {
            auto op = assets.LoadAssetAsync<OtherKind>(c.address);
            Loop::Instance().Step();
            status = op.Status();
            error = op.Error();
        } else {
            auto op = assets.LoadAssetAsync<TextAsset>(c.address);
            Loop::Instance().Step();
            status = op.Status();
            error = op.Error();
        }
        EXPECT_EQ(status, AsyncOperationStatus::Failed);
        EXPECT_FALSE(error.empty());
    }
    // None of the failures may leave an entry or a reference behind.
    EXPECT_EQ(assets.loadedCount(), 0u);
}

TEST_F(AssetSystemFixture, AFailedLoadWarnsOnceNamingItsAddress) {
    // Collects warnings alone, so other log output does not disturb the count.
    struct Warnings : LogSink {
        std::vector<std::string> lines;
        void Write(const LogEntry& entry) override {
            if (entry.type == LogType::Warning) lines.push_back(entry.message);
        }
    };
    auto warnings = std::make_shared<Warnings>();
    auto sink = Log::AddSink(warnings);
    auto& assets = Ready();
    // Not in the catalogue, and catalogued without its file; each asked for three times, as the
    // rows of one list ask for the same picture.
    for (int i = 0; i < 3; ++i) {
        for (const char* address : {"Game/Models/pc/unknown", "Game/Models/pc/missing"}) {
            auto op = assets.LoadAssetAsync<TextAsset>(address);
            Loop::Instance().Step();
            EXPECT_EQ(op.Status(), AsyncOperationStatus::Failed);
        }
    }
    auto op = assets.LoadAssetAsync<TextAsset>("Game/Models/pc/pc_1010");
    Loop::Instance().Step();
    EXPECT_EQ(op.Status(), AsyncOperationStatus::Succeeded);
    // Six failed loads, three for each address, leave two lines, and the successful load adds
    // none. The lines come in the order in which the addresses first failed.
    ASSERT_EQ(warnings->lines.size(), 2u);
    EXPECT_NE(warnings->lines[0].find("Game/Models/pc/unknown"), std::string::npos) << warnings->lines[0];
    EXPECT_NE(warnings->lines[1].find("Game/Models/pc/missing"), std::string::npos) << warnings->lines[1];
}

TEST_F(AssetSystemFixture, BatchDeliversEachAssetAndSkipsUnknownKeys) {
    auto& assets = Ready();
    std::vector<std::string> delivered;
    int failedOnes = 0;
    // The five keys cover each outcome: pc_1010 is given twice but delivered and counted once,
    // unknown is dropped without a callback, and missing reaches the callback as a failure. Two
    // assets remain in the result.
    auto batch = assets.LoadAssetsAsync<TextAsset>(
        {"Game/Models/pc/pc_1010", "Game/Models/pc/unknown", "Game/Models/pc/missing", "Game/Models/pc/pc_2000",
         "Game/Models/pc/pc_1010"},
        [&](const AsyncOperation<std::shared_ptr<TextAsset>>& one) {
            if (one.Status() == AsyncOperationStatus::Succeeded)
                delivered.push_back(one.Location());
            else
                ++failedOnes;
        });
    EXPECT_FALSE(batch.IsDone());
    Loop::Instance().Step();
    ASSERT_TRUE(batch.IsDone());
    EXPECT_EQ(delivered, (std::vector<std::string>{"Game/Models/pc/pc_1010.txt", "Game/Models/pc/pc_2000.txt"}));
    EXPECT_EQ(failedOnes, 1);
    EXPECT_EQ(batch.Result().size(), 2u);
    EXPECT_EQ(assets.RefCount("Game/Models/pc/pc_1010"), 1);
}

TEST_F(AssetSystemFixture, RemoteEntriesDownloadWithProgressIntoTheCache) {
    auto& assets = Ready();
    std::vector<std::string> keys = {"Game/Sounds/BGM/title", "Game/Sounds/BGM/field", "Game/Models/pc/pc_1010"};
    auto size = assets.GetDownloadSizeAsync(keys);
    Loop::Instance().Step();
    // 10 for title and 20 for field; the local pc_1010 adds nothing.
    EXPECT_EQ(size.Result(), 30);

    auto download = assets.DownloadDependenciesAsync(keys);
    std::vector<float> seen;
    // The frame limit keeps a download that never ends from hanging the test.
    for (int i = 0; i < 20 && !download.IsDone(); ++i) {
        Loop::Instance().Step();
        seen.push_back(download.PercentComplete());
    }
    ASSERT_TRUE(download.IsDone());
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_GE(seen.size(), 3u);
    // Progress may stand still but never fall, must show a value strictly between 0 and 1, and
    // ends at 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(fs::exists(root / "cache/Game/Sounds/BGM/field.txt"));

    auto after = assets.GetDownloadSizeAsync(keys);
    Loop::Instance().Step();
    // What is already cached no longer counts towards the size.
    EXPECT_EQ(after.Result(), 0);

    int fetches = fetcher->fetchCount();
    auto load = assets.LoadAssetAsync<TextAsset>("Game/Sounds/BGM/field");
    Loop::Instance().Step();
    EXPECT_EQ(load.Result()->text, "abcdefghijklmnopqrst");
    EXPECT_EQ(fetcher->fetchCount(), fetches);  // read from the cache

    auto clear = assets.ClearDependencyCacheAsync({"Game/Sounds/BGM/title"});
    Loop::Instance().Step();
    EXPECT_TRUE(clear.Result());
    auto partly = assets.GetDownloadSizeAsync(keys);
    Loop::Instance().Step();
    // Only title was cleared, so its 10 bytes are due again while field stays cached.
    EXPECT_EQ(partly.Result(), 10);

    auto all = assets.ClearCacheAsync();
    Loop::Instance().Step();
    EXPECT_TRUE(all.Result());
    auto none = assets.GetDownloadSizeAsync(keys);
    Loop::Instance().Step();
    // With the cache empty the full 30 bytes are due once more.
    EXPECT_EQ(none.Result(), 30);
}

TEST_F(AssetSystemFixture, LoadingAnUncachedRemoteEntryDownloadsItOnce) {
    auto& assets = Ready();
    auto a = assets.LoadAssetAsync<TextAsset>("Game/Sounds/BGM/title");
    // Started before any frame has run, so both loads are waiting on the same file. They share one
    // fetch and receive the same object.
    auto b = assets.LoadAssetAsync<TextAsset>("Game/Sounds/BGM/title");
    for (int i = 0; i < 10 && !(a.IsDone() && b.IsDone()); ++i) Loop::Instance().Step();
    ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(fetcher->fetchCount(), 1);
}

TEST_F(AssetSystemFixture, ACutOrMissingDownloadLeavesNothingCached) {
    auto& assets = Ready();
    // Removed from the remote folder while still catalogued, so the fetch itself finds nothing.
    fs::remove(root / "remote/Game/Sounds/BGM/title.txt");
    struct Case {
        const char* address;
        const char* file;
    };
    // The two ways to fail: for short 3 bytes arrive where 30 are listed, for title none arrive.
    // In neither case may a file stay in the cache, since a later load would take it for a
    // finished download.
    for (Case c : {Case{"Game/Sounds/BGM/short", "short.txt"}, Case{"Game/Sounds/BGM/title", "title.txt"}}) {
        SCOPED_TRACE(c.address);
        auto download = assets.DownloadDependenciesAsync({c.address});
        for (int i = 0; i < 20 && !download.IsDone(); ++i) Loop::Instance().Step();
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(download.Error().empty());
        EXPECT_FALSE(fs::exists(root / "cache/Game/Sounds/BGM" / c.file));
        // A plain load of an uncached remote entry has to download too, and must fail in the same
        // way instead of finding leftovers.
        auto load = assets.LoadAssetAsync<TextAsset>(c.address);
        for (int i = 0; i < 20 && !load.IsDone(); ++i) Loop::Instance().Step();
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    }
}

namespace {
// A movie header of `seconds` (timescale 1000) inside "moov", as an mp4 file carries it.
std::string Movie(uint32_t milliseconds) {
    // Writes v as width bytes with the highest first, filling from the back: be(1000, 4) gives 00
    // 00 03 e8.
    auto be = [](uint64_t v, int width) {
        std::string s(width, '\0');
        for (int i = width - 1; i >= 0; --i, v >>= 8) s[i] = static_cast<char>(v & 0xff);
        return s;
    };
    // Layout of a version 0 movie header: version and flags, two 4-byte times left at zero, the
    // timescale, the duration, then 80 bytes of fields that stay zero here. With 1000 units a
    // second the duration is in milliseconds.
    const std::string mvhd = std::string(4, '\0') + be(0, 8) + be(1000, 4) + be(milliseconds, 4) + std::string(80, '\0');
    // A box's size counts its own 8 bytes of length and name: the 100-byte body makes a box of
    // 108, and moov around it one of 116.
    const std::string mvhdBox = be(8 + mvhd.size(), 4) + "mvhd" + mvhd;
    return be(8 + mvhdBox.size(), 4) + "moov" + mvhdBox;
}
}  // namespace

TEST_F(AssetSystemFixture, AVideoClipCarriesItsFileAndLengthAndALeaseGivesItsReferenceBack) {
    WriteFile(root / "assets/Directions/LB_a.mp4", Movie(1500));
    WriteFile(root / "assets/Directions/LB_bad.mp4", "not a movie");
    // Replaces the default catalogue, so it has to come before Ready reads it.
    WriteCatalog(R"({"assets": [
        {"address": "Directions/LB_a", "file": "Directions/LB_a.mp4"},
        {"address": "Directions/LB_bad", "file": "Directions/LB_bad.mp4"}
    ]})");
    auto& assets = Ready();
    auto load = [&](const std::string& address) {
        auto op = assets.LoadAssetAsync<VideoClipAsset>(address);
        Loop::Instance().Step();
        EXPECT_TRUE(op.IsDone());
        return op;
    };
    auto first = load("Directions/LB_a");
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result()->name, "Directions/LB_a");
    EXPECT_EQ(first.Result()->originalPath, root / "assets/Directions/LB_a.mp4");
    // 1500 units at 1000 a second.
    EXPECT_DOUBLE_EQ(first.Result()->length, 1.5);

    // A file without a movie header is no clip: the load fails and holds nothing.
    auto bad = load("Directions/LB_bad");
    EXPECT_EQ(bad.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(bad.Result());
    EXPECT_NE(bad.Error().find("movie header"), std::string::npos) << bad.Error();
    EXPECT_EQ(assets.RefCount("Directions/LB_bad"), 0);

    {
        // A lease takes over the reference that the load already counted and adds none of its own:
        // two loads held by two leases give 2, not 4.
        AssetLease<VideoClipAsset> a(first.Result());
        AssetLease<VideoClipAsset> b(load("Directions/LB_a").Result());  // the same clip, a second lease
        EXPECT_EQ(a.get(), b.get());
        EXPECT_EQ(assets.RefCount("Directions/LB_a"), 2);
        AssetLease<VideoClipAsset> moved(std::move(b));
        // The moved-from lease is empty, so its destructor has nothing to give back at the end of
        // the block.
        EXPECT_FALSE(b);
        EXPECT_EQ(assets.RefCount("Directions/LB_a"), 2);  // a move gives nothing back
        a.Reset();
        a.Reset();  // once only
        EXPECT_EQ(assets.RefCount("Directions/LB_a"), 1);
        // The new load raises the count to 2, and dropping the clip held so far brings it back to
        // 1. Both are the same object, so a replacement that forgot the old reference would show
        // up as 2.
        moved = AssetLease<VideoClipAsset>(load("Directions/LB_a").Result());  // replacing gives the old one back
        EXPECT_EQ(assets.RefCount("Directions/LB_a"), 1);
    }
    // The block's end destroyed the one lease still holding a reference.
    EXPECT_EQ(assets.RefCount("Directions/LB_a"), 0);
    EXPECT_EQ(assets.loadedCount(), 0u);

    // A lease outliving its system gives back nothing to the next one.
    auto again = load("Directions/LB_a");
    AssetLease<VideoClipAsset> stale(again.Result());
    // The lease now belongs to a system that is gone. Ready starts a new one with the same
    // addresses, and resetting the old lease must leave its count alone.
    AssetSystem::Reset();
    auto& fresh = Ready();
    stale.Reset();
    EXPECT_EQ(fresh.loadedCount(), 0u);
}
