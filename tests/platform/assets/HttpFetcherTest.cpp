/*
 * Drives remote assets from catalog to disk through a loopback HTTP server. The fixture writes a
 * catalog into a temporary folder, each test queues a server reply, and Ready() then initializes
 * the shared asset system with that folder and the server's URL. Downloads advance with the main
 * loop, so tests pump until the operation is done before they look at its result or at the cache
 * folder.
 */
#include "platform/assets/HttpFetcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/assets/AssetSystem.h"
#include "platform/net/IHttpClient.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class RemoteAssets : public VoranthTest::LoopTest {
protected:
    // The catalog has to be on disk before Ready() runs, since Initialize is pointed at this
    // settings folder. The asset system and default HTTP client are process-wide, so they are
    // reset here and again in TearDown.
    void SetUp() override {
        LoopTest::SetUp();
        AssetSystem::Reset();
        IHttpClient::ResetDefault();
        fs::create_directories(dir.path() / "settings/default");
        std::ofstream(dir.path() / "settings/default/catalog.json") << R"({"assets": [
            {"address": "Game/Sounds/BGM/title", "file": "Game/Sounds/BGM/title mix.txt", "remote": true, "size": 10},
            {"address": "Game/Sounds/BGM/gone", "file": "Game/Sounds/BGM/gone.txt", "remote": true, "size": 4}]})";
    }
    void TearDown() override {
        AssetSystem::Reset();
        IHttpClient::ResetDefault();
        LoopTest::TearDown();
    }
    AssetSystem& Ready() {
        AssetSystemSettings s;
        s.settingsRoot = dir.path() / "settings";
        s.assetRoot = dir.path() / "assets";
        s.cacheFolder = dir.path() / "cache";
        s.remoteUrl = server.HttpUrl("/remote");
        auto& assets = AssetSystem::Instance();
        EXPECT_TRUE(assets.Initialize(s));
        return assets;
    }
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty string,
    // so a missing cache file shows up as a failed comparison.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    VoranthTest::TempDir dir;
    VoranthTest::TestServer server;
};

}  // namespace

TEST_F(RemoteAssets, DownloadsFromTheRemoteFolderIntoTheCacheOverLoopbackHttp) {
    // The space in the catalog's file name must arrive as %20 in the request, while the cached
    // file keeps the plain space.
    server.SetReply({"GET", "/remote/Game/Sounds/BGM/title%20mix.txt", 200, {}, "0123456789"});
    auto& assets = Ready();
    auto size = assets.GetDownloadSizeAsync({"Game/Sounds/BGM/title"});
    Loop::Instance().Step();
    // Ten is both the size listed in the catalog and the length of the reply body.
    EXPECT_EQ(size.Result(), 10);

    auto download = assets.DownloadDependenciesAsync({"Game/Sounds/BGM/title"});
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.Error();
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);
    EXPECT_EQ(Read(dir.path() / "cache/Game/Sounds/BGM/title mix.txt"), "0123456789");

    auto load = assets.LoadAssetAsync<TextAsset>("Game/Sounds/BGM/title");
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return load.IsDone(); }));
    EXPECT_EQ(load.Result()->text, "0123456789");
    int gets = 0;
    // rfind with position 0 is a prefix test, so requests outside /remote/ do not count.
    for (const auto& r : server.Requests())
        if (r.kind == "http" && r.path.rfind("/remote/", 0) == 0) ++gets;
    EXPECT_EQ(gets, 1);  // the load read the cache
}

TEST_F(RemoteAssets, AnErrorReplyCachesNothing) {
    server.SetReply({"GET", "/remote/Game/Sounds/BGM/gone.txt", 404, {}, "gone"});
    auto& assets = Ready();
    auto download = assets.DownloadDependenciesAsync({"Game/Sounds/BGM/gone"});
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(fs::exists(dir.path() / "cache/Game/Sounds/BGM/gone.txt"));
}
