/*
 * Tests the first download's three parts: the text that states its size, the set of files it
 * needs, and the player's saved decision. The set is built from the test server's master data,
 * loaded into the MasterVO singleton, which is reset before and after. The decision goes through a
 * key-value store in memory, put in place for that one test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterVO.h"
#include "platform/storage/MemoryStore.h"
#include "home/DownloadFiles.h"
#include "support/TestEnvironment.h"

using Quillmere::Voranth2::Scenes::FirstDownload::DownloadFiles;

namespace {

TEST(DownloadFilesSize, TheQuestionsSizeText) {
    // The unit follows the exact byte count while the figure is rounded: one byte short of 2^30
    // still reads in MB, as 1024. Figures have at most two decimals, with no trailing zeros and no
    // zero before the point: 1048576 + 10486 bytes is about 1.01 MB, and 10486 alone gives .01.
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {1610612736, "1.5GB)"},    // 1.5 x 2^30
        {524288, ".5MB)"},         // half a megabyte
        {1073741823, "1024MB)"},   // one byte short of 2^30: rounded up in single precision
        {1073741824, "1GB)"},
        {3 * 1048576, "3MB)"},
        {1048576 + 10486, "1.01MB)"},
        // Below about 5 KB the figure would be empty: the least step shows instead.
        {1, ".01MB)"},
        {5000, ".01MB)"},
        {10486, ".01MB)"},
    };
    for (auto& c : cases) EXPECT_EQ(DownloadFiles::SizeText(c.bytes), c.text) << c.bytes;
}

class DownloadFilesTest : public VoranthTest::LoopTest {};

TEST_F(DownloadFilesTest, TheSetNamesTheMastersAssetsOnceEach) {
    std::ifstream file(std::string(VORANTH2_SOURCE_DIR) + "/testserver/data/masters.json");
    std::stringstream text;
    text << file.rdbuf();
    Quillmere::Voranth2::VO::MasterVO::ResetInstance();
    Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(boost::json::parse(text.str()));
    DownloadFiles::LoadRequiredDownloadFiles();
    const auto& files = DownloadFiles::GetDownloadFiles();
    EXPECT_FALSE(files.empty());
    auto has = [&](const std::string& part) {
        for (const auto& f : files)
            if (f.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("rarity_name_super_rare_summoning") || has("default"));
    using Quillmere::Core::AssetAddressPaths;
    // The addresses come from the same path helpers the game uses, so a change of folder layout
    // doesn't break this check.
    EXPECT_EQ(files.count(AssetAddressPaths::GetNpModelAssetAddress("np_02_002")), 1u) << "the NPC speaker's model";
    EXPECT_EQ(files.count(AssetAddressPaths::GetCharacterUpperTextureAssetAddress("np_02_002")), 1u);
    Quillmere::Voranth2::VO::MasterVO::ResetInstance();
}

TEST_F(DownloadFilesTest, TheDecisionIsSavedUnderItsKey) {
    Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
    auto& info = DownloadFiles::DownloadInfo::Instance();
    EXPECT_FALSE(info.made_decision);
    info.made_decision = true;
    info.Save();
    EXPECT_TRUE(Platform::KeyValueStore::Current().Has(
        "Quillmere.Voranth2.Scenes.FirstDownload.DownloadFiles+DownloadInfo"));
    // Drops the copy in memory, so the next Instance() has to read the store. Otherwise the last
    // check would only see the flag set above.
    DownloadFiles::DownloadInfo::ForgetCached();
    EXPECT_TRUE(DownloadFiles::DownloadInfo::Instance().made_decision);
    Platform::KeyValueStore::ResetCurrent();
}

}  // namespace
