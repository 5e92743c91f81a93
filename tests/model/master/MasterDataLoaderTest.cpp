/*
 * Drives the master-data loader along its two routes, a packaged asset and the server proxy, and
 * checks what ends up in the shared MasterVO instance. The asset route finishes only after the
 * event loop is stepped, while the fake proxy fills the store and calls back at once. A failed
 * asset load has to report a message, skip the continuation and keep the old store.
 */
#include "model/master/MasterDataLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/master/MasterTestData.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::VO;
using Platform::Loop;

namespace {

// Stands in for the HTTP proxy: loads the sample into the current store and calls back.
class FakeMasters : public GameProxyMasters {
public:
    // Calls back before returning, so a server test can check its counters right after GameMasters
    // without stepping the loop.
    void Masters(std::function<void()> callback) override {
        ++calls;
        MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        callback();
    }
    int calls = 0;
};

class MasterLoading : public VoranthTest::MasterTest {
protected:
    // A packaged asset under the master-data address holding `text`.
    void Package(const std::string& text) {
        namespace fs = std::filesystem;
        fs::create_directories(dir.path() / "settings/default");
        fs::create_directories(dir.path() / "assets");
        std::ofstream(dir.path() / "assets/masters.json") << text;
        // The catalogue ties the address to a file name under assets, so Package must run before a
        // load asks for that address.
        std::ofstream(dir.path() / "settings/default/catalog.json")
            << R"({"assets": [{"address": ")" << MasterVO::ASSET_ADDRESS() << R"(", "file": "masters.json"}]})";
        Platform::AssetSystemSettings s;
        s.settingsRoot = dir.path() / "settings";
        s.assetRoot = dir.path() / "assets";
        s.cacheFolder = dir.path() / "cache";
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s));
    }
    VoranthTest::TempDir dir;
    Quillmere::Core::AssetLoader loader;
};

}  // namespace

TEST_F(MasterLoading, PackagedAssetBecomesTheInitialisedStoreOnALaterFrame) {
    Package(VoranthTest::SampleMastersText());
    auto before = MasterVO::Instance();
    int done = 0;
    MasterDataLoader::GameMasters(MasterDataLoader::kLoadFromAsset, loader, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(MasterVO::Instance(), before);
    Loop::Instance().Step();
    ASSERT_EQ(done, 1);
    // The asset load swaps in another store object; until the loop was stepped, the old pointer
    // was still the instance.
    EXPECT_NE(MasterVO::Instance(), before);
    EXPECT_EQ(MasterVO::Instance()->name, MasterVO::ASSET_ADDRESS());
    EXPECT_EQ(MasterVO::GetItemMasterVO(10004)->name, "魂の欠片");  // dictionaries are built
    EXPECT_EQ(MasterVO::GetGameInfoVO()->recover_ap_sec, 180);
}

TEST_F(MasterLoading, AMissingOrBrokenAssetLeavesTheStoreAndDoesNotContinue) {
    LoadSample();
    auto store = MasterVO::Instance();
    struct Case {
        const char* what;
        std::string text;  // empty: no asset in the catalogue at all
    };
    auto duplicate = VoranthTest::SampleMasters();
    auto& items = duplicate["item_masters"].as_array();
    // Row 0 goes in twice, so the table fails on its repeated code although its rows are well
    // formed.
    items.push_back(items[0]);
    std::vector<Case> cases = {
        {"not in the catalogue", ""},
        {"not JSON", "{ this is not json"},
        {"a table missing", R"({"game_info": {}})"},
        {"a repeated item code", boost::json::serialize(duplicate)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::AssetSystem::Reset();
        if (!c.text.empty()) {
            Package(c.text);
        } else {
            Package("{}");
            // This second reset drops the system that Package has just initialised, so the loader
            // finds no catalogue entry.
            Platform::AssetSystem::Reset();
        }
        Quillmere::Core::AssetLoader own;
        bool continued = false;
        std::string reported;
        // The callbacks hold these locals by reference, so the loop is stepped before the case's
        // scope ends.
        MasterDataLoader::LoadMasterFromAsset(
            own, [&] { continued = true; }, [&](const std::string& m) { reported = m; });
        Loop::Instance().Step(2);
        EXPECT_FALSE(continued);
        EXPECT_FALSE(reported.empty());
        EXPECT_EQ(MasterVO::Instance(), store);
        EXPECT_EQ(MasterVO::GetItemMasterVO(10001)->name, "団子");
    }
}

TEST_F(MasterLoading, ServerDataIsDownloadedOncePerProcessUntilFirstDownload) {
    auto fake = std::make_shared<FakeMasters>();
    ModelEnvironment::Instance().gameProxyMasters = fake;
    int done = 0;
    MasterDataLoader::GameMasters(MasterDataLoader::kLoadFromServer, loader, [&] { ++done; });
    EXPECT_EQ(fake->calls, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(MasterDataLoader::loadedFromServer());
    EXPECT_EQ(MasterVO::GetUnitMasterVO(1010)->name, "灯火");

    // The second request continues with the data already loaded: done rises to 2 while calls stays
    // at 1. After FirstDownload the third request reaches the proxy again.
    MasterDataLoader::GameMasters(MasterDataLoader::kLoadFromServer, loader, [&] { ++done; });
    EXPECT_EQ(fake->calls, 1);
    EXPECT_EQ(done, 2);

    MasterDataLoader::FirstDownload();
    MasterDataLoader::GameMasters(MasterDataLoader::kLoadFromServer, loader, [&] { ++done; });
    EXPECT_EQ(fake->calls, 2);
    EXPECT_EQ(done, 3);
}

TEST_F(MasterLoading, OnlyTheTwoMethodsAreValid) {
    for (int method : {-1, 2, 99}) {
        // The bad method number is refused by the call itself, not later through the callback.
        EXPECT_THROW(MasterDataLoader::GameMasters(method, loader, [] {}), std::invalid_argument) << method;
    }
}
