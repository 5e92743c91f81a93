/*
 * Creates a player model whose assets must first be fetched over HTTP from a local test server,
 * then creates it again and shows that nothing is loaded twice. SetUp takes the catalogue from the
 * server and writes it into a temporary settings folder, and the asset system is initialised from
 * there with an empty cache. The server's request log and the asset system's load counter supply
 * the evidence. A last test asks the server for paths outside its asset files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "actors/ActorTemplates.h"
#include "actors/ActorUtil.h"
#include "actors/UnitActor.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/net/IHttpClient.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Common;
namespace fs = std::filesystem;

namespace {

// The models come from the stand-in's asset catalogue: nothing is on the device at first.
class UnitActorDownloadTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        ActorTemplates::Register();
        Torv::ActorUtil::ResetStatics();
        UnitActor::ResetStatics();
        Platform::AssetSystem::Reset();
        Platform::IHttpClient::ResetDefault();
        auto catalogue = VoranthTest::RawHttp(server.port(), "GET", "/assets/catalog.json");
        ASSERT_EQ(catalogue.status, 200);
        // The catalogue has to be on disk before Initialize is called with this settings root.
        fs::create_directories(dir.path() / "settings/default");
        std::ofstream(dir.path() / "settings/default/catalog.json") << catalogue.body;
        Platform::AssetSystemSettings s;
        s.settingsRoot = dir.path() / "settings";
        s.assetRoot = dir.path() / "assets";
        s.cacheFolder = dir.path() / "cache";
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    }
    void TearDown() override {
        UnitActor::ResetStatics();
        Platform::AssetSystem::Reset();
        Platform::IHttpClient::ResetDefault();
        LoopTest::TearDown();
    }
    // Counts the requests per asset file from the server's log. rfind with position 0 tests for a
    // prefix, which keeps the catalogue request out of the count.
    std::map<std::string, int> FileGets() {
        std::map<std::string, int> gets;
        for (const auto& r : server.Requests())
            if (r.kind == "http" && r.path.rfind("/assets/files/", 0) == 0) ++gets[r.path];
        return gets;
    }
    // Pumps until the promise settles instead of stepping a fixed number of frames, because real
    // requests take an unknown time. A rejected or unfinished creation gives null.
    std::shared_ptr<UnitActor> CreateAndWait() {
        auto p = UnitActor::Create("pc_1010", "wp_1040", VO::Role::twin_sword, 0);
        EXPECT_TRUE(VoranthTest::PumpUntil([&] { return !p.IsPending(); }));
        EXPECT_TRUE(p.IsResolved());
        return p.IsResolved() ? p.Value() : nullptr;
    }

    // Members are built before SetUp and destroyed after TearDown, so the folder and the port stay
    // valid for the whole test.
    VoranthTest::TempDir dir;
    VoranthTest::TestServer server;
};

TEST_F(UnitActorDownloadTest, APlayerModelDownloadsEachAssetOnceAndASecondCreationLoadsNothing) {
    auto first = CreateAndWait();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->WeaponR->name(), "wp_1040_R");
    EXPECT_EQ(first->AttackEffect->name(), "e_1040103");
    ASSERT_TRUE(first->ToolParasol);
    auto gets = FileGets();
    // One model, a weapon for each hand, the attack effect and four tools make eight different
    // files.
    EXPECT_EQ(gets.size(), 8u);
    for (const auto& [path, count] : gets) EXPECT_EQ(count, 1) << path;

    const int loads = Platform::AssetSystem::Instance().loadRequests();
    auto second = CreateAndWait();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // Stricter than counting downloads: the second creation does not even ask the asset system for
    // a load.
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), loads);
    EXPECT_EQ(FileGets(), gets);
}

TEST_F(UnitActorDownloadTest, TheCatalogueServesNoFileOutsideTheFixtures) {
    // The targets climb out of the folder with encoded slashes, climb with plain ones, and end in
    // an incomplete percent code.
    for (const char* target : {"/assets/files/..%2Fsettings%2Fdefault%2Fcatalog.json", "/assets/files/../../testserver/server.js",
                               "/assets/files/%E0%A4%A"})
        EXPECT_EQ(VoranthTest::RawHttp(server.port(), "GET", target).status, 404) << target;
}

}  // namespace
