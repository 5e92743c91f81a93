/*
 * Checks equipment on two levels: master rows, which give names, icons, requirement texts and
 * level tables, and the player's pieces, which join their own level and experience with those
 * rows. Pieces are looked up through a shared registry by code, id, unit, slot or type. The
 * fixture loads a small set of linked master tables first, and the expected numbers follow from
 * these rows.
 */
#include "model/player/EquipmentVOs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::JsonRead;
using TYPE = EquipmentMasterVO::EQUIPMENT_TYPE;

// Gives each test the master tables and two short cuts for building a single piece or master row
// from JSON.
class EquipmentVOsTest : public VoranthTest::PlayerTest {
protected:
    // The tables are linked by numbers: an item row belongs to a piece through kind 1 and
    // kind_code, and the level tables through the group fields. The sword's rarity 3 differs from
    // its level group 1, so a test can tell which of the two a method reads.
    void SetUp() override {
        PlayerTest::SetUp();
        // 500 sword (level group 1, attributes group 1, passive group 0), 501 armour
        // (passive group 2), 502 accessory; level group 1 has next_exp 100, 200, 300 for
        // levels 1 to 3 and tops out at 4; level group 3 (the sword's rarity) 7, 8, 9.
        LoadMasters({
            {"item_masters", R"([{"code": 10, "kind": 1, "kind_code": 500, "name": "Sword", "asset_name": "sw",
                                  "selling_item_code": 1, "selling_item_num": 40},
                                 {"code": 11, "kind": 1, "kind_code": 501, "name": "Mail", "asset_name": "ml"},
                                 {"code": 12, "kind": 1, "kind_code": 502, "name": "Ring", "asset_name": "rg"}])"},
            {"unit_masters", R"([{"code": 1001, "name": "Kaede"}])"},
            {"equipment_masters", R"([
                {"code": 500, "equipment_type": 1, "rarity": 3, "level_group": 1, "level_attr_group": 1,
                 "level_passive_group": 0, "weapon_asset_name": "wp_sw",
                 "equipment_base_attr_master": {"hp": 10, "p_offense": 20}},
                {"code": 501, "equipment_type": 2, "rarity": 1, "level_group": 1, "level_attr_group": 1,
                 "level_passive_group": 2, "equipment_base_attr_master": {"hp": 5}},
                {"code": 502, "equipment_type": 3, "rarity": 1, "level_group": 1, "level_attr_group": 9,
                 "level_passive_group": 0}])"},
            {"equipment_level_masters", R"([
                {"code": 1, "level_group": 1, "level": 1, "next_exp": 100},
                {"code": 2, "level_group": 1, "level": 2, "next_exp": 200},
                {"code": 3, "level_group": 1, "level": 3, "next_exp": 300},
                {"code": 4, "level_group": 1, "level": 4, "next_exp": 0},
                {"code": 5, "level_group": 3, "level": 1, "next_exp": 7},
                {"code": 6, "level_group": 3, "level": 2, "next_exp": 8},
                {"code": 7, "level_group": 3, "level": 3, "next_exp": 9}])"},
            {"equipment_level_attr_masters", R"([
                {"code": 1, "level_attr_group": 1, "level": 1, "hp": 1},
                {"code": 2, "level_attr_group": 1, "level": 2, "hp": 2, "p_offense": 3},
                {"code": 3, "level_attr_group": 1, "level": 3, "hp": 3}])"},
            {"equipment_level_passive_masters", R"([
                {"code": 1, "level_passive_group": 2, "level": 2, "ability_groups": [70], "active_ability_damage_ratio": 5}])"},
        });
    }

    // The null second argument asks for a new piece; passing an existing one would update that
    // object instead.
    static std::shared_ptr<EquipmentVO> Piece(const char* json) {
        return EquipmentVO::CreateAndUpdate(JsonRead::Parse(json), nullptr);
    }

    // Builds a row that is not put among the loaded masters, so a test can change it freely. Its
    // own lookups still go to the loaded tables.
    static std::shared_ptr<EquipmentMasterVO> Master(const char* json) {
        return EquipmentMasterVO::Create(JsonRead::Parse(json));
    }
};

// The rules are tried in order: a material cannot be worn, then a required unit gives its name,
// then the tribe decides. The first row meets all three and shows the material text; the second
// shows the unit and not the tribe. An unknown unit ends the search with an empty text, and a
// missing tribe means no requirement, while a tribe of 0 or 7 is an error.
TEST_F(EquipmentVOsTest, RequirementLine) {
    struct Case {
        const char* row;
        const char* text;
    };
    const Case cases[] = {
        {R"({"equipment_type": 1, "material_flg": true, "required_unit_code": 1001, "required_tribe_kind": 2})",
         "装備不可"},
        {R"({"equipment_type": 1, "required_unit_code": 1001, "required_tribe_kind": 2})", "Kaedeのみ"},
        {R"({"equipment_type": 1, "required_unit_code": 4242})", ""},
        {R"({"equipment_type": 1})", "なし"},
        {R"({"equipment_type": 1, "required_tribe_kind": 1})", "刀系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 2})", "槍系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 3})", "斧系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 4})", "弓系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 5})", "術系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 6})", "回復系のみ"},
        {R"({"equipment_type": 1, "required_tribe_kind": 0})", "ERROR"},
        {R"({"equipment_type": 1, "required_tribe_kind": 7})", "ERROR"},
    };
    for (const auto& c : cases) EXPECT_EQ(Master(c.row)->equipmentRequired(), c.text) << c.row;
}

// The text is kept after the first call, and an empty one counts as worked out too. Worked out
// again, the second row would give the material text, since that rule comes first. Rows therefore
// have to be complete before the text is first asked for.
TEST_F(EquipmentVOsTest, RequirementLineIsWorkedOutOnce) {
    auto unknownUnit = Master(R"({"equipment_type": 1, "required_unit_code": 4242})");
    EXPECT_EQ(unknownUnit->equipmentRequired(), "");
    unknownUnit->required_unit_code = -1;  // even a changed row keeps its first text
    EXPECT_EQ(unknownUnit->equipmentRequired(), "");

    auto tribe = Master(R"({"equipment_type": 1, "required_tribe_kind": 1})");
    EXPECT_EQ(tribe->equipmentRequired(), "刀系のみ");
    tribe->material_flg = true;
    EXPECT_EQ(tribe->equipmentRequired(), "刀系のみ");
}

TEST_F(EquipmentVOsTest, MasterRowReadsItsItemRowAndIcon) {
    auto sword = MasterVO::GetEquipmentMasterVO(500);
    EXPECT_EQ(sword->name(), "Sword");
    EXPECT_EQ(sword->selling_item_code(), 1);
    EXPECT_EQ(sword->selling_item_num(), 40);
    // The top level comes from level group 1, whose highest row is 4; the group numbered like the
    // rarity ends at 3.
    EXPECT_EQ(sword->max_level(), 4);
    // The icon uses the item row's asset_name, not the weapon_asset_name of the equipment row.
    EXPECT_EQ(sword->EquipmentIconAssetAddress(), AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("sw"));
    EXPECT_EQ(MasterVO::GetEquipmentMasterVO(501)->EquipmentIconAssetAddress(),
              AssetAddressPaths::GetEquipmentArmorIconAssetAddress("ml"));
    EXPECT_EQ(MasterVO::GetEquipmentMasterVO(502)->EquipmentIconAssetAddress(),
              AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress("rg"));
    // Code 500 has an item row, but type 4 is none of the three types with icons, so the address
    // is empty.
    EXPECT_EQ(Master(R"({"equipment_type": 4, "code": 500})")->EquipmentIconAssetAddress(), "");
    EXPECT_THROW(Master(R"({"equipment_type": 1, "code": 999})")->name(), MasterDataException);
    // Without its item row a piece still has a picture: its type's default one.
    EXPECT_EQ(Master(R"({"equipment_type": 1, "code": 999})")->EquipmentIconAssetAddress(),
              AssetAddressPaths::GetEquipmentWeaponIconAssetAddress(""));
    EXPECT_EQ(Master(R"({"equipment_type": 3, "code": 999})")->EquipmentIconAssetAddress(),
              AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress(""));
}

// A piece's exp counts from level 1, so the cost of the finished levels is taken off first. At
// level 2 with 150, 100 went into level 1, 50 count towards the 200 of level 2, and 150 remain.
TEST_F(EquipmentVOsTest, RemainingAndNextExperience) {
    struct Case {
        int level;
        int exp;
        int remaining;
    };
    const Case cases[] = {
        {3, 350, 250},  // 300 - (350 - 100 - 200)
        {1, 0, 100},
        {1, 40, 60},
        {2, 150, 150},
        {4, 600, -1},  // top level
    };
    for (const auto& c : cases) {
        auto piece = Piece(R"({"id": 1, "equipment_code": 500})");
        // Level and exp are set on the finished piece, which works because the remainder is
        // computed from the current fields on each call.
        piece->level = c.level;
        piece->exp = c.exp;
        EXPECT_EQ(piece->GetRemainingEXP(), c.remaining) << "level " << c.level << " exp " << c.exp;
    }

    auto piece = Piece(R"({"id": 1, "equipment_code": 500, "level": 2, "exp": 150})");
    // -1 leaves an argument to the piece's own value. Taking level 3 with the piece's exp of 150
    // gives 300 - (-150) = 450, more than the level's whole cost, because the piece has not paid
    // for level 2 yet.
    EXPECT_EQ(piece->GetRemainingEXP(-1, -1, 3, -1), 300 - (150 - 100 - 200));  // given level
    EXPECT_EQ(piece->GetRemainingEXP(-1, -1, -1, 2), -1);                        // given top level
    // A level above the given top counts as topped out as well, so 2 against 1 gives -1 like 2
    // against 2.
    EXPECT_EQ(piece->GetRemainingEXP(-1, -1, -1, 1), -1);

    // The next experience reads the rarity (3) as the level group.
    EXPECT_EQ(piece->GetNextExp(), 8);
    // An explicit level replaces the piece's own: level 1 of group 3 costs 7.
    EXPECT_EQ(piece->GetNextExp(1), 7);
    EXPECT_EQ(piece->GetNextExp(4), 0);          // the top level
    EXPECT_EQ(piece->GetNextExp(2, 9), 0);       // no row in that group
    // Group 3 does have a row for level 3, with 9, but the top-level test comes first. No next
    // level is reported as 0 here, where GetRemainingEXP uses -1.
    EXPECT_EQ(piece->GetNextExp(3, -1, 3), 0);   // at a given top level
}

// The sword has 10 hp and 20 p_offense as its base, and level 2 of attribute group 1 adds 2 and 3,
// giving 12 and 23. A stat named in neither row is 0, but a name that is no stat throws.
TEST_F(EquipmentVOsTest, TotalsAddTheBaseAndTheLevelAttributes) {
    auto piece = Piece(R"({"id": 1, "equipment_code": 500, "level": 2})");
    EXPECT_EQ(piece->total_hp(), 12);
    EXPECT_EQ(piece->total_p_offense(), 23);
    EXPECT_EQ(piece->total_mind(), 0);
    EXPECT_EQ(piece->getTotalStatus("hp"), 12);
    EXPECT_THROW(piece->getTotalStatus("luck"), std::runtime_error);

    // An accessory without base attributes or attribute rows counts those parts as 0.
    EXPECT_EQ(Piece(R"({"id": 2, "equipment_code": 502, "level": 1})")->total_hp(), 0);
}

// The sword's passive group is 0, so it has no passive row at any of its levels. The armour uses
// group 2, which has a row for level 2 alone.
TEST_F(EquipmentVOsTest, PassiveRowOnlyWithAPassiveGroup) {
    EXPECT_EQ(Piece(R"({"equipment_code": 500, "level": 2})")->equipment_level_passive_master(), nullptr);
    auto armour = Piece(R"({"equipment_code": 501, "level": 2})");
    ASSERT_NE(armour->equipment_level_passive_master(), nullptr);
    EXPECT_EQ(armour->equipment_level_passive_master()->active_ability_damage_ratio, 5);
    // The row is looked up again after the level changes, so a caller must not keep it across a
    // level-up.
    armour->level = 1;
    EXPECT_EQ(armour->equipment_level_passive_master(), nullptr);
}

// Unit 7 wears four pieces, unit 8 one accessory, and piece 4 is worn by nobody. Piece 6 has a
// code without a master row, so its type is unknown, yet the search by unit still lists it.
TEST_F(EquipmentVOsTest, FindersOfWornPieces) {
    EquipmentVOs::Update(JsonRead::Parse(R"([
        {"id": 1, "equipment_code": 501, "unit_id": 7, "position": 2},
        {"id": 2, "equipment_code": 500, "unit_id": 7, "position": 1},
        {"id": 3, "equipment_code": 502, "unit_id": 7, "position": 3},
        {"id": 4, "equipment_code": 500},
        {"id": 5, "equipment_code": 502, "unit_id": 8, "position": 3},
        {"id": 6, "equipment_code": 777, "unit_id": 7, "position": 4}])"));

    // Turns a result into its ids, so one comparison covers both content and order.
    auto ids = [](const RowList<EquipmentVO>& list) {
        std::vector<int> out;
        for (const auto& piece : list) out.push_back(piece->id);
        return out;
    };
    EXPECT_EQ(ids(EquipmentVOs::FindByCode(500)), (std::vector<int>{2, 4}));
    EXPECT_EQ(EquipmentVOs::HasCount(500), 2);
    EXPECT_EQ(EquipmentVOs::HasCount(503), 0);
    // Results come in registry order, not in the order asked for, and the unknown id 9 is left out
    // without an error.
    EXPECT_EQ(ids(EquipmentVOs::FindByIDs({5, 1, 9})), (std::vector<int>{1, 5}));
    EXPECT_EQ(ids(EquipmentVOs::FindByUnitID(7)), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(EquipmentVOs::FindByWeaponByUnitID(7)->id, 2);
    // Unit 8 wears an accessory but no weapon, so there is nothing to find.
    EXPECT_EQ(EquipmentVOs::FindByWeaponByUnitID(8), nullptr);

    // The finder text both labels a case and chooses the method to call. A plain slot case does
    // not use its type.
    struct Case {
        const char* finder;
        int unit, position;
        TYPE type;
        int id;  // 0: none
    };
    // Slot and type treats the slot as the stronger key: a real slot wins over a type that does
    // not fit, and slot 0 means any slot with that type. The accessory finder wants both to match,
    // so slot 2 with the accessory type finds nothing although unit 7 wears an accessory in slot
    // 3.
    const Case cases[] = {
        {"slot", 7, 2, TYPE::weapon, 1},
        {"slot", 9, 2, TYPE::weapon, 0},
        {"slot and type: a slot ignores the type", 7, 2, TYPE::accessory, 1},
        {"slot and type: slot 0 matches the type", 7, 0, TYPE::accessory, 3},
        {"slot and type: slot 0, type not worn", 8, 0, TYPE::weapon, 0},
        {"accessory: slot and type", 7, 3, TYPE::accessory, 3},
        {"accessory: slot of another type", 7, 2, TYPE::accessory, 0},
        {"accessory: other unit", 8, 3, TYPE::accessory, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finder);
        std::shared_ptr<EquipmentVO> found;
        std::string finder = c.finder;
        // The plain slot case is compared as a whole because the longer labels begin with the same
        // word.
        if (finder == "slot")
            found = EquipmentVOs::FindByUnitIDAndPosition(c.unit, c.position);
        else if (finder.starts_with("slot and type"))
            found = EquipmentVOs::FindByUnitIDAndPositionAndType(c.unit, c.position, c.type);
        else
            found = EquipmentVOs::FindByUnitIDAndPositionAndTypeToAccessory(c.unit, c.position, c.type);
        // Stands in 0 for a null result, which works because the pieces here have ids from 1 up.
        EXPECT_EQ(found ? found->id : 0, c.id);
    }
}

// The reply is the full list of pieces, so piece 1 leaves the registry when it is not listed
// again, unlike a catalogue entry.
TEST_F(EquipmentVOsTest, UpdateDropsPiecesTheReplyNoLongerLists) {
    EquipmentVOs::Update(JsonRead::Parse(R"([{"id": 1, "equipment_code": 500}, {"id": 2, "equipment_code": 501}])"));
    auto held = EquipmentVOs::FindByID(1);
    EquipmentVOs::Update(JsonRead::Parse(R"([{"id": 2, "equipment_code": 501, "level": 3}])"));
    ASSERT_EQ(EquipmentVOs::Count(), 1);
    EXPECT_EQ(EquipmentVOs::List()[0]->level, 3);
    EXPECT_EQ(EquipmentVOs::FindByID(1), nullptr);
    EXPECT_EQ(held->equipment_code, 500);  // a screen's reference stays readable

    // The number 1 is no valid is_new and fails the second element. The valid piece 3 is not taken
    // over either, and the old list stays.
    EXPECT_THROW(EquipmentVOs::Update(JsonRead::Parse(R"([{"id": 3}, {"id": 4, "is_new": 1}])")), std::runtime_error);
    EXPECT_EQ(EquipmentVOs::Count(), 1);
}

// With a piece given, the same object is returned and just the keys in the reply are changed:
// level becomes 2 and exp keeps its 5. References held elsewhere therefore see the new level.
TEST_F(EquipmentVOsTest, CreateAndUpdateKeepsTheObjectAndAFailedReplyChangesNothing) {
    auto piece = Piece(R"({"id": 1, "equipment_code": 500, "level": 1, "exp": 5})");
    auto same = EquipmentVO::CreateAndUpdate(JsonRead::Parse(R"({"level": 2})"), piece);
    EXPECT_EQ(same, piece);
    EXPECT_EQ(piece->level, 2);
    EXPECT_EQ(piece->exp, 5);
    // exp 9 is readable and stands before the bad level, yet exp is still 5 afterwards. Values are
    // written to the piece after the whole reply has been read, and a change here has to keep that
    // order.
    EXPECT_THROW(EquipmentVO::CreateAndUpdate(JsonRead::Parse(R"({"exp": 9, "level": "max"})"), piece),
                 std::runtime_error);
    EXPECT_EQ(piece->exp, 5);
}

}  // namespace
