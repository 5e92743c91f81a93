/*
 * Checks the registry of item stacks, the stack objects and the item master rows they refer to.
 * Update() replaces the registry's content from a reply, the finders search it by code, id or
 * kind, and HasCount() picks the source of a count by the item's kind, which may be the player,
 * the equipment or the runes instead of a stack. The fixture loads a small set of masters, and the
 * item codes in the tests refer to it. Codes left out of it, such as 999, stand for items without
 * a master.
 */
#include "model/player/ItemVOs.h"

#include <gtest/gtest.h>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/player/RuneVOs.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using KIND = ItemMasterVO::ITEM_KIND;

// Item codes: 1 money, 2 power, 3 paid power, 4 AP, 5 player exp, 10 equipment 500,
// 11 rune 600, 12 soul of unit 1001, 20 potion, 21 herb (never held), 22 odd kind 77.
constexpr const char* kItems = R"([
    {"code": 1, "kind": 6, "name": "Gold", "asset_name": "gold"},
    {"code": 2, "kind": 3, "name": "Power"},
    {"code": 3, "kind": 10, "name": "Paid power"},
    {"code": 4, "kind": 4, "name": "AP"},
    {"code": 5, "kind": 5, "name": "Exp"},
    {"code": 10, "kind": 1, "kind_code": 500, "name": "Sword"},
    {"code": 11, "kind": 8, "kind_code": 600, "name": "Rune"},
    {"code": 12, "kind": 120, "kind_code": 1001, "name": "Soul"},
    {"code": 20, "kind": 12, "name": "Potion", "asset_name": "potion", "description": "Heals",
     "selling_item_code": 1, "selling_item_num": 30},
    {"code": 21, "kind": 12, "name": "Herb", "selling_item_code": 99},
    {"code": 22, "kind": 77, "name": "Odd"}
])";

class ItemVOsTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Item 20 drops twice in enemy group 1 and once in group 2, so the drop lookup has to
        // collect within a group and across groups.
        LoadMasters({{"item_masters", kItems},
                     {"equipment_masters", R"([{"code": 500, "equipment_type": 1}])"},
                     {"rune_masters", R"([{"code": 600, "rune_position": 1}])"},
                     {"enemy_group_masters", R"([
                        {"code": 1, "enemy_unit_codes": [], "enemy_drop_item_masters": [
                            {"id": 1, "item_code": 20}, {"id": 2, "item_code": 21}, {"id": 3, "item_code": 20}]},
                        {"code": 2, "enemy_unit_codes": [], "enemy_drop_item_masters": [{"id": 4, "item_code": 20}]}])"}});
    }
    // Dereferences the lookup directly, so the code must be one of those in kItems.
    static const ItemMasterVO& Item(int code) { return *MasterVO::GetItemMasterVO(code); }
};

TEST_F(ItemVOsTest, HasCountFollowsTheKindOfTheItem) {
    auto& me = *PlayerState::MyPlayer();
    me.money = 1200;
    me.paid_power = 7;
    me.free_power = 30;
    me.ap = 44;
    // The stacks for codes 12 and 1 are there to be ignored: a soul counts 0, and money must come
    // from the player's 1200, not from the stack of 55.
    ItemVOs::Update(JsonRead::Parse(R"([{"id": 1, "item_code": 20, "num": 6}, {"id": 2, "item_code": 12, "num": 9},
                                        {"id": 3, "item_code": 22, "num": 4}, {"id": 4, "item_code": 1, "num": 55}])"));
    // Two pieces have code 500, one of them worn by unit 3, and the third has code 501. Item 10
    // points to code 500 through its kind_code, so its count is 2.
    EquipmentVOs::Update(JsonRead::Parse(R"([{"id": 1, "equipment_code": 500, "unit_id": 3},
                                             {"id": 2, "equipment_code": 500}, {"id": 3, "equipment_code": 501}])"));
    RuneVOs::Update(JsonRead::Parse(R"([{"id": 1, "rune_code": 600}, {"id": 2, "rune_code": 601}])"));

    struct Case {
        int code;
        int count;
        const char* why;
    };
    const Case cases[] = {
        {1, 1200, "money from the player, not the stack"},
        {2, 37, "power: paid plus free"},
        {3, 7, "paid power only"},
        {4, 44, "AP"},
        {5, 0, "player experience"},
        {10, 2, "owned pieces of the equipment code, worn or not"},
        {11, 1, "owned runes of the rune code"},
        {12, 0, "souls count 0 even with a stack"},
        {20, 6, "an ordinary stack"},
        {21, 0, "an item never held"},
        {22, 4, "a kind outside the list counts its stack"},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemVOs::HasCount(Item(c.code)), c.count) << c.why;
}

TEST_F(ItemVOsTest, FindersByCodeKindAndKindCode) {
    // The stack of code 999 has no master row, so a search by kind must pass over it without
    // failing.
    ItemVOs::Update(JsonRead::Parse(R"([{"id": 1, "item_code": 20, "num": 6}, {"id": 2, "item_code": 12, "num": 9},
                                        {"id": 3, "item_code": 21, "num": 1}, {"id": 4, "item_code": 999, "num": 1}])"));
    EXPECT_EQ(ItemVOs::FindByItemCode(21)->id, 3);
    // Code 5 has a master row but no stack, and the finder looks at stacks, so the answer is null.
    EXPECT_EQ(ItemVOs::FindByItemCode(5), nullptr);
    EXPECT_EQ(ItemVOs::FindByID(2)->item_code, 12);
    // The soul stack of unit 1001 is found by the unit code.
    EXPECT_EQ(ItemVOs::FindByKindCode(1001)->id, 2);
    EXPECT_EQ(ItemVOs::FindByKindAndKindCode(KIND::SOUL, 1001)->id, 2);
    // Kind and kind code must both match; 1001 belongs to the soul item, not to a material.
    EXPECT_EQ(ItemVOs::FindByKindAndKindCode(KIND::MATERIAL, 1001), nullptr);

    auto materials = ItemVOs::FindAll(KIND::MATERIAL);  // the stack of code 999 has no master row
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->item_code, 20);
    EXPECT_EQ(materials[1]->item_code, 21);
    EXPECT_TRUE(ItemVOs::FindAll(KIND::GACHA_TICKET).empty());
}

TEST_F(ItemVOsTest, UpdateKeysByItemCodeAndAppliesNothingFromABadReply) {
    ItemVOs::Update(JsonRead::Parse(R"([{"id": 1, "item_code": 20, "num": 6}, {"id": 2, "item_code": 21, "num": 1}])"));
    // Holds on to the old stack, so the test can tell a new object from a changed one.
    auto heldPotion = ItemVOs::List()[0];

    // The ids change and the rows come in reverse, yet the list stays in the order 20, 21. Rows
    // are matched by item code, and a known item keeps its place.
    ItemVOs::Update(JsonRead::Parse(R"([{"id": 8, "item_code": 21, "num": 2}, {"id": 9, "item_code": 20, "num": 5}])"));
    ASSERT_EQ(ItemVOs::Count(), 2);
    EXPECT_EQ(ItemVOs::List()[0]->item_code, 20);  // same order, new objects
    EXPECT_NE(ItemVOs::List()[0], heldPotion);
    EXPECT_EQ(ItemVOs::List()[0]->num, 5);
    // Whoever still holds the old object keeps seeing the old count of 6; the update does not
    // write into it.
    EXPECT_EQ(heldPotion->num, 6);

    // The first row is good and would add item 22. The count of 2 below shows that it was not
    // stored before the second row failed.
    EXPECT_THROW(ItemVOs::Update(JsonRead::Parse(R"([{"id": 3, "item_code": 22, "num": 1},
                                                     {"id": 4, "item_code": 20, "num": "many"}])")),
                 InvalidCastException);
    ASSERT_EQ(ItemVOs::Count(), 2);
    EXPECT_EQ(ItemVOs::List()[0]->num, 5);

    // An empty list is a valid reply and clears the registry, unlike a refused one.
    ItemVOs::Update(JsonRead::Parse("[]"));
    EXPECT_EQ(ItemVOs::Count(), 0);
}

TEST_F(ItemVOsTest, ANullRowInAnUpdateRefusesTheReplyInEveryRegistry) {
    ItemVOs::Update(JsonRead::Parse(R"([{"id": 1, "item_code": 20, "num": 6}])"));
    EquipmentVOs::Update(JsonRead::Parse(R"([{"id": 5, "equipment_code": 500}])"));
    RuneVOs::Update(JsonRead::Parse(R"([{"id": 7, "rune_code": 600}])"));
    // These are copies of the lists, so they keep the pointers from before the bad replies and can
    // be compared afterwards.
    const auto items = ItemVOs::List();
    const auto pieces = EquipmentVOs::List();
    const auto runes = RuneVOs::List();
    struct Case {
        const char* name;
        void (*update)(const boost::json::value&);
        const char* reply;
    } cases[] = {
        {"items, null alone", &ItemVOs::Update, "[null]"},
        {"items, null after a good row", &ItemVOs::Update, R"([{"id": 1, "item_code": 20, "num": 9}, null])"},
        {"equipment, null alone", &EquipmentVOs::Update, "[null]"},
        {"equipment, null before a good row", &EquipmentVOs::Update, R"([null, {"id": 6, "equipment_code": 500}])"},
        {"runes, null alone", &RuneVOs::Update, "[null]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.update(JsonRead::Parse(c.reply)), InvalidCastException);
        EXPECT_EQ(ItemVOs::List(), items);
        // Equal lists only prove that the pointers are the same; the count is checked as well, in
        // case a row wrote 9 into the held stack.
        EXPECT_EQ(items[0]->num, 6);
        // All three registries are compared in each case, whichever one was updated.
        EXPECT_EQ(EquipmentVOs::List(), pieces);
        EXPECT_EQ(RuneVOs::List(), runes);
    }
}

TEST_F(ItemVOsTest, StackKeepsTheMasterRowItFirstFound) {
    auto stack = ItemVO::Create(JsonRead::Parse(R"({"id": 1, "item_code": 20, "num": 2})"));
    EXPECT_EQ(stack->name(), "Potion");
    EXPECT_EQ(stack->description(), "Heals");
    EXPECT_EQ(stack->IconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("potion"));

    // The calls above have made the stack look up the row of item 20. The copy brings item code
    // 21, but the looked-up row does not follow.
    ItemVO other;
    other.id = 5;
    other.item_code = 21;
    other.num = 8;
    stack->copyFrom(other);
    EXPECT_EQ(stack->id, 5);
    EXPECT_EQ(stack->num, 8);
    EXPECT_EQ(stack->master()->code, 20);  // the old row stays

    // A stack with an unknown code can be created and has a null master; reading a text that comes
    // from the row throws.
    auto unknown = ItemVO::Create(JsonRead::Parse(R"({"item_code": 999})"));
    EXPECT_EQ(unknown->master(), nullptr);
    EXPECT_THROW(unknown->name(), MasterDataException);
}

TEST_F(ItemVOsTest, MasterRowSellingAndEnemyDrops) {
    const auto& potion = Item(20);
    ASSERT_NE(potion.selling_item_master(), nullptr);
    EXPECT_EQ(potion.selling_item_master()->code, 1);
    EXPECT_EQ(potion.SellingIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("gold"));
    EXPECT_EQ(potion.EnemyIconAssetAddress(), AssetAddressPaths::GetEnemyIconAssetAddress("potion"));
    // Item 21 sells for code 99, which has no master row. The lookup gives null and the icon
    // address is empty, with no exception.
    EXPECT_EQ(Item(21).selling_item_master(), nullptr);
    EXPECT_EQ(Item(21).SellingIconAssetAddress(), "");

    struct Case {
        int code;
        std::vector<int> dropIds;
    };
    // Item 20 gets drops 1 and 3 from the first group and 4 from the second, in table order. Item
    // 22 is in no group and gets an empty list.
    const Case cases[] = {{20, {1, 3, 4}}, {21, {2}}, {22, {}}};
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto& drop : Item(c.code).enemy_drop_item_masters()) ids.push_back(drop->id);
        EXPECT_EQ(ids, c.dropIds) << "item " << c.code;
    }
}

}  // namespace
