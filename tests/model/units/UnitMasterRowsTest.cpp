/*
 * Checks what single master rows derive from their own fields: grade names, role groups, asset
 * addresses and the item held by an enhancement requirement. Most rows are created from JSON
 * fragments with just the keys under test, so absent keys must not make Create fail. The last test
 * also loads an item table, because that getter looks its item up in the master store.
 */
#include "model/master/UnitMasterRows.h"

#include <gtest/gtest.h>

#include <string>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::JsonRead;

class UnitMasterRowsTest : public VoranthTest::PlayerTest {};

TEST_F(UnitMasterRowsTest, SoulGradeNames) {
    struct Case {
        int grade;
        const char* name;
    };
    // Grades 0 to 5 each add one character before the common suffix. A grade outside that range,
    // on either side, gives the suffix alone, so the lookup has to check both bounds.
    const Case cases[] = {{0, "銅級"}, {1, "銀級"}, {2, "金級"}, {3, "碧級"}, {4, "蒼級"},
                          {5, "紫級"}, {6, "級"},   {-1, "級"},  {100, "級"}};
    for (const auto& c : cases) {
        UnitEnhancementMasterVO row;
        row.grade = c.grade;
        EXPECT_EQ(row.GetSoulGradeName(), c.name) << c.grade;
    }
}

TEST_F(UnitMasterRowsTest, RolesFallIntoFrontMiddleAndBack) {
    struct Case {
        int role;
        bool front, middle, back;
    };
    // Roles 1 and 2 are front, 3 to 6 middle, 7 and 8 back. An unknown role such as 999 belongs to
    // none of them, so code that branches on these three getters can't assume that one is true.
    const Case cases[] = {{1, true, false, false},  {2, true, false, false},  {3, false, true, false},
                          {4, false, true, false},  {5, false, true, false},  {6, false, true, false},
                          {7, false, false, true},  {8, false, false, true},  {999, false, false, false}};
    for (const auto& c : cases) {
        auto unit = UnitMasterVO::Create(JsonRead::Parse("{\"role\": " + std::to_string(c.role) + "}"));
        EXPECT_EQ(unit->isFrontRole(), c.front) << c.role;
        EXPECT_EQ(unit->isMiddleRole(), c.middle) << c.role;
        EXPECT_EQ(unit->isBackRole(), c.back) << c.role;
    }
}

TEST_F(UnitMasterRowsTest, AddressesAndVoice) {
    struct Case {
        int rarity;
        std::string address;
    };
    // The expected addresses go through the same path helper as the getter, so this checks which
    // name a rarity picks and not how a path is spelled.
    const Case cases[] = {
        {1, AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_normal_summoning")},
        {2, AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_rare_summoning")},
        {3, AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_super_rare_summoning")},
        {4, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        auto unit = UnitMasterVO::Create(JsonRead::Parse("{\"rarity\": " + std::to_string(c.rarity) + "}"));
        EXPECT_EQ(unit->GachaRarityAssetAddress(), c.address) << c.rarity;
    }

    auto unit = UnitMasterVO::Create(JsonRead::Parse(R"({"asset_name": "pc_kaede", "voice_asset_name": "v01"})"));
    EXPECT_EQ(unit->FaceIconAssetAddress(), AssetAddressPaths::GetCharaIconAssetAddress("pc_kaede"));
    EXPECT_EQ(unit->PortrautTextureAssetAddress(), AssetAddressPaths::GetCharacterUpperTextureAssetAddress("pc_kaede"));
    EXPECT_TRUE(unit->HasVoice());
    EXPECT_FALSE(UnitMasterVO::Create(JsonRead::Parse(R"({"voice_asset_name": ""})"))->HasVoice());
    // An absent voice key reads as no voice.
    EXPECT_FALSE(UnitMasterVO::Create(JsonRead::Parse(R"({})"))->HasVoice());
}

TEST_F(UnitMasterRowsTest, EnhanceItemCopiesIntoItsOwnItem) {
    auto source = EnhanceItemVO::Create(JsonRead::Parse(R"({"item_code": 20, "quantity": 3})"));
    EnhanceItemVO target;
    target.copyFrom(*source);
    ASSERT_NE(target.itemVO, nullptr);
    // The copy must own a separate item, otherwise a later change to the target would also change
    // the source row.
    EXPECT_NE(target.itemVO, source->itemVO);
    EXPECT_EQ(target.itemVO->item_code, 20);
    EXPECT_EQ(target.itemVO->num, 3);
    // The JSON row gives no item id, so the copied item's id stays 0.
    EXPECT_EQ(target.itemVO->id, 0);

    // A second copy must write into the item the target already owns, so a pointer taken earlier
    // stays valid and shows the new code.
    auto* kept = target.itemVO.get();
    auto other = EnhanceItemVO::Create(JsonRead::Parse(R"({"item_code": 21, "quantity": 1})"));
    target.copyFrom(*other);
    EXPECT_EQ(target.itemVO.get(), kept);
    EXPECT_EQ(target.itemVO->item_code, 21);
}

TEST_F(UnitMasterRowsTest, PresentItemRowReadsItsItemOnEveryRead) {
    LoadMasters({{"item_masters", R"([{"code": 20, "kind": 12, "name": "Flower"}])"}});
    auto present = UnitPresentItemMasterVO::Create(JsonRead::Parse(R"({"code": 1, "item_code": 20})"));
    EXPECT_EQ(present->item_master()->name, "Flower");
    // The lookup isn't cached: changing the code takes effect on the next read, and a code without
    // a row gives null.
    present->item_code = 21;
    EXPECT_EQ(present->item_master(), nullptr);
}

}  // namespace
