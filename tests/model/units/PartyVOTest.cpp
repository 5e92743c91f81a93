/*
 * Checks the player's parties: how one party orders its unit slots, and how the list of parties
 * answers questions about a unit. A party holds at most four slots, each a unit id with a
 * position, and adding or removing units keeps the positions free of gaps. PartyVOs holds the
 * current parties and a separate selected list in static state, and units look themselves up
 * there. Slots refer to units by id, so a slot can name a unit the player no longer owns.
 */
#include "model/units/PartyVO.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/units/PartyVOs.h"
#include "model/units/UnitTestData.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::KeyNotFoundException;
using Quillmere::Core::Util::InvalidCastException;

// Each pair is a unit id followed by its position. The pairs keep their order in the JSON, so
// tests can make the list order differ from the positions.
json::object PartyJson(int index, std::initializer_list<std::pair<int, int>> slots, int kind = 0) {
    json::array units;
    for (const auto& [id, at] : slots) units.push_back(json::object{{"unit_id", id}, {"unit_index", at}});
    return json::object{{"kind", kind}, {"index", index}, {"party_units", units}};
}

// Gives the slots in list order without sorting, so comparisons also catch a change of order.
std::vector<std::pair<int, int>> Slots(const PartyVO& party) {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : party.partyUnitVOs) out.emplace_back(s->unit_id, s->unit_index);
    return out;
}

// Only the id is set, which is enough for adding and removing because slots store the unit's id.
UnitVO UnitWithId(int id) {
    UnitVO unit;
    unit.id = id;
    return unit;
}

class PartyTest : public VoranthTest::UnitTest {};

TEST_F(PartyTest, EmptyUnitIndexIsTheSmallestFreePosition) {
    struct Case {
        std::initializer_list<std::pair<int, int>> slots;
        // In the second case positions 0, 1 and 3 are taken, so 2 is free; the third shows that
        // list order does not matter. A full party gives 0, the same as an empty one, so the
        // result alone can't tell whether there is room.
        int empty;
    } cases[] = {
        {{}, 0},
        {{{11, 0}, {12, 1}, {13, 3}}, 2},
        {{{13, 3}, {11, 0}}, 1},
        {{{11, 0}, {12, 1}, {13, 2}, {14, 3}}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PartyVO::Create(PartyJson(0, c.slots))->emptyUnitIndex(), c.empty);
}

TEST_F(PartyTest, AddingAndRemovingKeepPositionsContiguous) {
    auto party = PartyVO::Create(PartyJson(0, {{11, 0}, {12, 1}, {13, 2}, {14, 3}}));
    // Taking out 12 leaves positions 0, 2 and 3, which close up to 0, 1 and 2. The next unit added
    // then gets 3.
    party->RemoveUnitVO(UnitWithId(12));
    EXPECT_EQ(Slots(*party), (std::vector<std::pair<int, int>>{{11, 0}, {13, 1}, {14, 2}}));

    party->AddUnitVO(UnitWithId(15));
    EXPECT_EQ(Slots(*party), (std::vector<std::pair<int, int>>{{11, 0}, {13, 1}, {14, 2}, {15, 3}}));

    // A unit already placed moves to the first free position instead of taking a second slot.
    party = PartyVO::Create(PartyJson(0, {{11, 0}, {12, 2}}));
    // Unit 12 gives up position 2 first. With only 0 taken, the smallest free position is 1, which
    // also closes the gap.
    party->AddUnitVO(UnitWithId(12));
    EXPECT_EQ(Slots(*party), (std::vector<std::pair<int, int>>{{11, 0}, {12, 1}}));

    // Removing a unit that is not in the party changes nothing.
    party->RemoveUnitVO(UnitWithId(99));
    EXPECT_EQ(Slots(*party), (std::vector<std::pair<int, int>>{{11, 0}, {12, 1}}));
}

TEST_F(PartyTest, IdCloneAndNewParties) {
    auto party = PartyVO::Create(PartyJson(2, {{11, 1}, {12, 0}}));
    // The id is the kind, a dash and the index, so kind 0 with index 2 gives "0-2".
    EXPECT_EQ(party->id(), "0-2");
    EXPECT_EQ(PartyVO::Create(1, PartyVO::KINDS::MAIN)->id(), "0-1");
    EXPECT_TRUE(PartyVO::Create(1, PartyVO::KINDS::MAIN)->partyUnitVOs.empty());

    auto copy = party->Clone();
    EXPECT_EQ(copy->id(), "0-2");
    EXPECT_EQ(Slots(*copy), Slots(*party));
    copy->RemoveUnitVO(UnitWithId(11));
    EXPECT_EQ(Slots(*party).size(), 2u) << "the copy's slots are its own";
    // Unit 12 has position 0 but stands second in the list; unitIds follows the list, so 11 comes
    // first.
    EXPECT_EQ(party->unitIds(), (std::vector<int>{11, 12}));
}

TEST_F(PartyTest, ReadingTheServerList) {
    json::array list{PartyJson(0, {{11, 0}}), PartyJson(1, {})};
    PartyVOs::Create(list);
    ASSERT_EQ(PartyVOs::List().size(), 2u);
    // Find takes the kind first and then the index, and gives null when no party matches.
    EXPECT_EQ(PartyVOs::Find(0, 1), PartyVOs::List()[1]);
    EXPECT_EQ(PartyVOs::GetMainParty(), PartyVOs::List()[0]);
    EXPECT_EQ(PartyVOs::FindAll(0).size(), 2u);
    EXPECT_EQ(PartyVOs::Find(0, 2), nullptr);

    // Replaced whole on the next load.
    PartyVOs::Create(json::array{PartyJson(2, {})});
    ASSERT_EQ(PartyVOs::List().size(), 1u);
    EXPECT_EQ(PartyVOs::List()[0]->index, 2);
    PartyVOs::Remove(0, 2);
    EXPECT_TRUE(PartyVOs::List().empty());

    json::object notArray{{"kind", 0}, {"index", 1}, {"party_units", nullptr}};
    EXPECT_THROW(PartyVO::Create(notArray), InvalidCastException);
}

TEST_F(PartyTest, AReplyWithABadPartyLeavesTheHeldPartiesAsTheyWere) {
    PartyVOs::Create(json::array{PartyJson(0, {{11, 0}}), PartyJson(1, {{21, 0}})});
    // A copy of the list of pointers. The comparison in the loop then proves that the same party
    // objects are still held, not merely equal ones.
    const auto held = PartyVOs::List();
    // A good slot followed by a null one, so the failure comes after part of the party has been
    // read.
    json::object nullSlot = PartyJson(2, {{31, 0}});
    nullSlot["party_units"].as_array().push_back(nullptr);
    // In the first three replies a good party stands before the bad one. Code that replaced the
    // held list while still reading would lose the old parties, so the whole reply must be read
    // first.
    struct Case {
        const char* name;
        json::value reply;
        bool keyMissing;  // else a value of the wrong kind
    } cases[] = {
        {"a party without its slot array", json::array{PartyJson(2, {}), json::object{{"kind", 0}, {"index", 1}}}, true},
        {"a slot array that is null", json::array{PartyJson(2, {}), json::object{{"kind", 0}, {"index", 1}, {"party_units", nullptr}}}, false},
        {"a null party", json::array{PartyJson(2, {}), nullptr}, false},
        {"a null slot", json::array{nullSlot}, false},
        {"no array at all", json::object{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.keyMissing)
            EXPECT_THROW(PartyVOs::Create(c.reply), KeyNotFoundException);
        else
            EXPECT_THROW(PartyVOs::Create(c.reply), InvalidCastException);
        EXPECT_EQ(PartyVOs::List(), held);
    }
}

TEST_F(PartyTest, AFullPartyStaysAtFour) {
    auto party = PartyVO::Create(PartyJson(0, {{11, 0}, {12, 1}, {13, 2}, {14, 3}}));
    const auto before = Slots(*party);
    party->AddUnitVO(UnitWithId(15));
    EXPECT_EQ(Slots(*party), before) << "no fifth unit";
    party->AddUnitVO(UnitWithId(13));
    EXPECT_EQ(Slots(*party), before) << "a placed unit has no free position to move to";

    // Four slots whose positions repeat: still full.
    party = PartyVO::Create(PartyJson(0, {{11, 0}, {12, 0}, {13, 1}, {14, 2}}));
    // Positions 0, 0, 1 and 2 leave 3 free, but there are already four slots. The limit must go by
    // the number of slots and not by whether a free position exists.
    party->AddUnitVO(UnitWithId(15));
    EXPECT_EQ(party->partyUnitVOs.size(), 4u);
}

TEST_F(PartyTest, UnitPlacesAcrossParties) {
    Load();
    // Unit 30 is owned but placed in no party, which gives the -1 case below.
    for (int id : {11, 12, 21, 22, 23, 30}) Own(id, id == 30 ? 2 : 1);
    PartyVOs::Create(json::array{PartyJson(0, {{11, 0}, {12, 1}}), PartyJson(1, {{21, 0}, {22, 1}, {23, 2}})});

    // The index counts four places per party. Unit 22 is second in the party at index 1, so it
    // gets 1 * 4 + 1 = 5, and 23 gets 6 although the first party has only two units.
    struct Case {
        int id;
        int index;
        bool front, second, third;
    } cases[] = {
        {11, 0, true, false, false},
        {12, 1, true, false, false},
        {22, 5, false, true, false},
        {23, 6, false, true, false},
        {30, -1, false, false, false},
    };
    for (const auto& c : cases) {
        auto unit = UnitVOs::FindById(c.id);
        EXPECT_EQ(unit->party_unit_index(), c.index) << c.id;
        EXPECT_EQ(unit->in_front_order_party(), c.front) << c.id;
        EXPECT_EQ(unit->in_second_order_party(), c.second) << c.id;
        EXPECT_EQ(unit->in_third_order_party(), c.third) << c.id;
        EXPECT_FALSE(unit->in_first_order_party()) << "nothing is selected";
    }

    // The place within a party is the slot list's order, not the slot position.
    PartyVOs::Create(json::array{PartyJson(0, {}), PartyJson(1, {}), PartyJson(2, {{12, 3}, {11, 0}})});
    // Unit 12 has position 3 but is first in the list of party 2, so its index is 2 * 4 + 0 = 8
    // and unit 11 gets 9.
    EXPECT_EQ(UnitVOs::FindById(12)->party_unit_index(), 8);
    EXPECT_EQ(UnitVOs::FindById(11)->party_unit_index(), 9);
    EXPECT_TRUE(UnitVOs::FindById(11)->in_third_order_party());

    // The order of selection differs from the party index here: party 2 is selected first, which
    // puts unit 11 in the first order party.
    PartyVOs::SelectedList() = {PartyVOs::List()[2], PartyVOs::List()[0]};
    EXPECT_TRUE(UnitVOs::FindById(11)->in_first_order_party());
    // Unit 21 is in none of the current parties, so the answer is -1.
    EXPECT_EQ(PartyVOs::GetPartyIndexFor(*UnitVOs::FindById(21)), -1);
    // Party 2 is now second in the selection. The result 1 is its place in the selected list, not
    // its own index of 2.
    PartyVOs::SelectedList() = {PartyVOs::List()[0], PartyVOs::List()[2]};
    EXPECT_EQ(PartyVOs::GetPartyIndexFor(*UnitVOs::FindById(11)), 1);
}

TEST_F(PartyTest, MissingUnitsStayInTheirSlotsButCountNowhere) {
    Load();
    Own(11, 1);
    Own(40, 1);
    Own(50, 2);
    // Unit 99 is not owned, so its slot has no unit behind it.
    PartyVOs::Create(json::array{PartyJson(0, {{11, 0}, {99, 1}})});
    auto party = PartyVOs::GetMainParty();
    auto units = party->unitVOs();
    // The unowned unit leaves a null in the list, which keeps units lined up with slots. Callers
    // must test each entry, or use ValidPartyUnitVOs, which leaves such slots out.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], UnitVOs::FindById(11));
    EXPECT_EQ(units[1], nullptr);
    EXPECT_EQ(party->ValidPartyUnitVOs().size(), 1u);
    ASSERT_EQ(PartyVOs::GetAllUnitVOs().size(), 1u);

    // isParty asks about the kind of unit: 40 shares unit code 1 with the placed 11.
    EXPECT_TRUE(UnitVOs::FindById(40)->isParty());
    EXPECT_FALSE(UnitVOs::FindById(50)->isParty());
}

TEST_F(PartyTest, MagicPointTestsOfAutomaticBattle) {
    // With a maximum of 100, each real_mp below is also the percentage.
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] = VoranthTest::Stats({{"mp", 100}});
    Load();
    // One low unit is enough for less33, while full needs every owned unit at its maximum. With no
    // owned unit, nothing is low and the party counts as full.
    struct Case {
        std::initializer_list<int> mps;
        bool less33;
        bool full;
    } cases[] = {
        {{30, 100}, true, false},
        {{33, 100}, true, false},  // 33/100 is at most 0.33
        {{34, 100}, false, false},
        {{100, 100}, false, true},
        {{}, false, true},
    };
    for (const auto& c : cases) {
        // The cases reuse unit ids from 1 upwards, so the units of the case before must be gone.
        ResetPlayerState();
        json::array slots;
        int id = 1;
        for (int mp : c.mps) {
            Own(id, 1, {{"real_mp", mp}});
            slots.push_back(json::object{{"unit_id", id}, {"unit_index", id - 1}});
            ++id;
        }
        // This slot is in every case and must neither count as low nor keep the party from being
        // full. In the last case it is the only slot.
        slots.push_back(json::object{{"unit_id", 999}, {"unit_index", 3}});  // no longer owned
        auto party = PartyVO::Create(json::object{{"kind", 0}, {"index", 0}, {"party_units", slots}});
        EXPECT_EQ(party->IsLessMpUnit(33), c.less33);
        EXPECT_EQ(party->IsFullMpAllUnits(), c.full);
    }

    // A zero maximum is never low.
    Table("unit_masters")[0].as_object()["unit_base_attr_master"] = VoranthTest::Stats();
    Load();
    EXPECT_FALSE(PartyUnitVO::Create(1, 0)->IsLessMp(33));
}

TEST_F(PartyTest, ResetForgetsPartiesAndSelection) {
    PartyVOs::Create(json::array{PartyJson(0, {})});
    // The selected list is separate from the list of parties, so a reset has to clear both;
    // otherwise parties from the earlier state would stay selected.
    PartyVOs::SelectedList() = PartyVOs::List();
    ResetPlayerState();
    EXPECT_TRUE(PartyVOs::List().empty());
    EXPECT_TRUE(PartyVOs::SelectedList().empty());
    EXPECT_EQ(PartyVOs::SelectedPartyKind(), PartyVO::KINDS::MAIN);
}

}  // namespace
