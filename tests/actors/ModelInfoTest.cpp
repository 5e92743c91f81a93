/*
 * Pins the static model tables: their sizes, the uniqueness of their keys, chosen rows and which
 * look-up sees which list. The merged list joins the player, enemy-side player and NPC rows and
 * serves GetPcInfo, while ordinary enemies stay in a list of their own behind GetEnInfo. Weapon
 * names in the rows must also occur in the weapon list, so a new row may need an entry there too.
 */
#include "actors/ModelInfo.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillmere::Voranth2;
using Common::ModelInfo;

TEST(ModelInfo, EveryListHasItsRowsWithDistinctKeys) {
    EXPECT_EQ(ModelInfo::pcInfoList().size(), 130u);
    EXPECT_EQ(ModelInfo::npcInfoList().size(), 69u);
    EXPECT_EQ(ModelInfo::enPcInfoList().size(), 35u);
    EXPECT_EQ(ModelInfo::enInfoList().size(), 83u);
    // Asserted rather than expected, because the next lines read the first two entries.
    ASSERT_EQ(ModelInfo::wpList().size(), 152u);
    EXPECT_EQ(ModelInfo::wpList().front(), "武器選択");
    EXPECT_EQ(ModelInfo::wpList()[1], "bare_hand");
    EXPECT_EQ(ModelInfo::pcInfoMergeList().size(), 130u + 35u + 69u);
    std::set<std::string> keys;
    // insert reports false for a name already in the set, so a duplicate is printed by name.
    for (const auto& r : ModelInfo::pcInfoMergeList()) EXPECT_TRUE(keys.insert(r.AssetName).second) << r.AssetName;
    std::set<std::string> weapons(ModelInfo::wpList().begin(), ModelInfo::wpList().end());
    EXPECT_EQ(weapons.size(), 152u);
    // Every default weapon of a model is listed for the viewer.
    for (const auto& r : ModelInfo::pcInfoMergeList())
        EXPECT_TRUE(r.WeaponAssetName.empty() || weapons.count(r.WeaponAssetName)) << r.AssetName;
    // Enemies are not part of the merged list and need their own pass.
    for (const auto& r : ModelInfo::enInfoList())
        EXPECT_TRUE(r.WeaponAssetName.empty() || weapons.count(r.WeaponAssetName)) << r.AssetName;
    for (const auto& r : ModelInfo::pcInfoMergeList()) {
        EXPECT_GE(static_cast<int>(r.Role), 1) << r.AssetName;
        EXPECT_LE(static_cast<int>(r.Role), 8) << r.AssetName;
    }
}

TEST(ModelInfo, TellingRows) {
    // Columns are asset, weapon, role, base offset and shadow size. The weapon cannot be derived
    // from the model's number: pc_1055 carries wp_1050. An empty weapon means the row names none.
    struct Case {
        const char* asset;
        const char* weapon;
        int role;
        float offset;
        float shadow;
    } const cases[] = {
        {"pc_1010", "wp_1010", 1, 2, 0.5f},     {"pc_1055", "wp_1050", 1, 1, 0.5f},
        {"pc_1045", "wp_1040", 1, 1, 0.5f},     {"pc_1040", "wp_1040", 3, 1, 0.5f},
        {"pc_4510_500", "wp_5000", 7, 1, 0.5f}, {"pc_7010_600", "", 8, 1, 0.5f},
        {"pc_8010_700", "", 2, 1, 0.5f},        {"pc_5320", "wp_5320", 7, 10, 0.5f},
        {"en_pc_2070", "", 2, 0, 0.5f},         {"en_pc_2310", "wp_en_pc_2000", 4, 10, 0.5f},
        {"en_pc_8010", "wp_en_pc_8000", 3, 2, 0.5f}, {"np_01_001", "", 2, 1, 0.5f},
        {"np_01_016", "", 2, 0, 1.0f},          {"np_02_013", "", 2, 0, 3.0f},
        {"np_02_011", "", 2, 2, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        const auto* row = ModelInfo::GetPcInfo(c.asset);
        // Stops the test before a missing row is dereferenced; the trace above names the asset.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->WeaponAssetName, c.weapon);
        EXPECT_EQ(static_cast<int>(row->Role), c.role);
        EXPECT_FLOAT_EQ(row->BaseOffset, c.offset);
        EXPECT_FLOAT_EQ(row->ShadowSize, c.shadow);
    }
}

TEST(ModelInfo, TheBattleTellsCollectibleEnemiesByTheEnemySideList) {
    const auto* collectible = ModelInfo::GetEnPcInfo("en_pc_2070");
    ASSERT_TRUE(collectible);
    EXPECT_EQ(collectible->Role, VO::Role::knuckle);
    // A null result here is the signal that a model is an ordinary enemy and not a collectible
    // one.
    EXPECT_EQ(ModelInfo::GetEnPcInfo("en_06_0003"), nullptr);
    ASSERT_TRUE(ModelInfo::GetEnInfo("en_06_0003"));
    // The weapon comes from the row: en_07_0004 uses a weapon numbered 0005.
    EXPECT_EQ(ModelInfo::GetEnInfo("en_07_0004")->WeaponAssetName, "wp_07_0005_01");
    EXPECT_EQ(ModelInfo::GetEnInfo("en_04_0010")->WeaponAssetName, "wp_04_0010_01");
    EXPECT_EQ(ModelInfo::GetEnInfo("en_04_0003")->WeaponAssetName, "");
    EXPECT_FLOAT_EQ(ModelInfo::GetEnInfo("en_01_0001")->ShadowSize, 1.3f);
    EXPECT_FLOAT_EQ(ModelInfo::GetEnInfo("en_05_0009")->GroupTargetRadius, 3.0f);
    EXPECT_EQ(ModelInfo::GetEnInfo("en_07_0006"), nullptr);
    EXPECT_EQ(ModelInfo::GetPcInfo("en_01_0001"), nullptr);
    // The merged look-up finds the player-side row first.
    EXPECT_EQ(ModelInfo::GetPcInfo("pc_1010"), &ModelInfo::pcInfoMergeList().front());
}
