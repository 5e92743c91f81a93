/*
 * Exercises how battle units are grouped into parties, placed in formation slots and given display
 * positions. Parties come from the player's own start units or from socket messages, and both they
 * and their units sit in static registries. A test therefore changes a unit found by id and calls
 * UpdatePartyPosition to see the effect on its party. The player's id, name and rank are set up
 * front because own parties take their name and rank from there.
 */
#include "model/battle/BattlePartyVO.h"

#include <gtest/gtest.h>

#include "model/battle/BattleTestData.h"
#include "model/player/PlayerState.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::KeyNotFoundException;

// Unit codes by role.
constexpr int SWORD = 11, SPEAR = 14, AXE = 15, BOW = 16, FAN = 17, ALL = 1009;

class BattlePartyVOTest : public VoranthTest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Load();
        // StartUnit writes the same 15 as player_id, which makes its units the player's own.
        PlayerState::MyPlayer()->id = 15;
        PlayerState::MyPlayer()->name = "me";
        PlayerState::MyPlayer()->rank = 7;
    }
    void TearDown() override {
        // Clearing also refills the queue of display positions with 0, 1, 2, so positions taken in
        // one test are free again in the next.
        BattlePartyVOs::Clear();
        BattleTest::TearDown();
    }
    // The unit is registered as well as returned, so later lookups by id find the same object.
    static std::shared_ptr<PlayerBattleUnitVO> Unit(int id, int code) {
        return PlayerBattleUnitVOs::CreateAndUpdate(StartUnit(id, code));
    }
    // A party of a socket message with one living unit per id.
    static json::object PartyMessage(int player_id, std::initializer_list<int> ids, bool active = false, int hp = 100) {
        json::array units;
        // The party id is ten times the player id, so player 3 has party 30, and battle_index
        // repeats the unit id.
        for (int id : ids)
            units.push_back(json::object{{"id", id}, {"code", SWORD}, {"battle_index", id}, {"party_id", player_id * 10},
                                         {"active", active}, {"real_hp", hp}});
        return json::object{{"player_id", player_id}, {"limit_point", 50}, {"name", "p" + std::to_string(player_id)},
                            {"units", units}};
    }
    // Lists positions in registry order, with -1 for a party that has none.
    static std::vector<int> Positions() {
        std::vector<int> positions;
        for (const auto& party : BattlePartyVOs::List()) positions.push_back(party->partyPosition);
        return positions;
    }
};

TEST_F(BattlePartyVOTest, RolesTakeTheirSlots) {
    auto party = BattlePartyVO::Create();
    EXPECT_EQ(party->partyPosition, BattlePartyVO::POSITION_UNSET);
    party->player_id = 3;
    party->name = "ally";
    // The roles are chosen so that units 1 to 4 land in slots 0 to 3 in turn, which lets the loop
    // below expect id slot + 1. positionInTheParty counts from 1, one above the slot index.
    for (auto [id, code] : {std::pair{1, SWORD}, {2, SPEAR}, {3, BOW}, {4, FAN}}) party->AddUnitVO(Unit(id, code));
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(party->formationUnits[slot]);
        EXPECT_EQ(party->formationUnits[slot]->id, slot + 1);
        EXPECT_EQ(party->formationUnits[slot]->positionInTheParty(), slot + 1);
    }
    EXPECT_EQ(party->unitVOs[0]->player_name, "ally");
    EXPECT_EQ(party->unitVOs[0]->player_id, 3);

    // The party's name and player id are written to a unit when it joins. Adding a held unit again
    // must not repeat that, so the changed name survives.
    auto held = party->unitVOs[1];
    held->player_name = "changed";
    party->AddUnitVO(held);
    EXPECT_EQ(party->unitVOs.size(), 4u) << "a held unit is not added twice";
    EXPECT_EQ(held->player_name, "changed");

    party->AddUnitVO(Unit(5, SWORD));
    EXPECT_EQ(party->formationUnits[0]->id, 5) << "the later front unit takes the slot";
    // Units 2 and 3 already fill the two middle slots, so this third middle unit goes to slot 3
    // and displaces unit 4. Only the slot is lost: unit 4 still counts in unitVOs.
    party->AddUnitVO(Unit(6, AXE));
    EXPECT_EQ(party->formationUnits[3]->id, 6) << "the third middle unit takes the back slot";
    party->AddUnitVO(Unit(7, BOW));
    EXPECT_EQ(party->unitVOs.size(), 7u) << "a fourth middle unit stays in the party";
    EXPECT_EQ(party->unitVOs.back()->formationIndex, -1) << "without a slot";
    party->AddUnitVO(Unit(8, ALL));
    EXPECT_EQ(party->unitVOs.back()->formationIndex, -1) << "counted as middle, beyond the slots";
}

TEST_F(BattlePartyVOTest, OwnUnitsMakeOnePartyPerNumber) {
    // Party numbers 0, 1, 0 give two parties, the first holding units 1 and 3.
    BattlePartyVOs::CreateMyParty(json::array{StartUnit(1, SWORD, 0), StartUnit(2, FAN, 1), StartUnit(3, SPEAR, 0)});
    ASSERT_EQ(BattlePartyVOs::Count(), 2);
    auto main = BattlePartyVOs::FindByPartyIndex(0);
    EXPECT_EQ(main->unitVOs.size(), 2u);
    EXPECT_EQ(main->name, "me");
    EXPECT_EQ(main->player_rank, 7);
    // Creating the party does not assign a display position; that is left to UpdatePartyPosition.
    EXPECT_EQ(main->partyPosition, -1);
    EXPECT_TRUE(BattlePartyVOs::FindByPartyIndex(1)->InBattle());
    EXPECT_EQ(BattlePartyVOs::FindMyParty(), main);
    EXPECT_EQ(BattlePartyVOs::GetPlayerBattleUnits(0)[1]->id, 3);
    // An unknown party number is answered with empty slots rather than an error.
    for (const auto& slot : BattlePartyVOs::GetPlayerBattleUnits(5)) EXPECT_EQ(slot, nullptr);

    main->unitVOs[0]->action_inquiry = true;
    BattlePartyVOs::DisableActionInquiry();
    EXPECT_FALSE(main->unitVOs[0]->action_inquiry);
}

TEST_F(BattlePartyVOTest, DisplayPositionsFollowWhoIsInPlay) {
    BattlePartyVOs::CreateAndUpdate(json::array{PartyMessage(1, {1}), PartyMessage(2, {2}), PartyMessage(3, {3})});
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{0, 1, 2}));

    // Shown HP of 0 takes the party out of play, so position 1 goes back to the queue; parties 1
    // and 3 keep theirs instead of moving up. Party 4 then picks up the free 1.
    PlayerBattleUnitVOs::FindByID(2)->battle_real_hp = 0;
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{0, -1, 2}));
    EXPECT_EQ(PlayerBattleUnitVOs::FindByID(2)->partyPosition, -1);

    BattlePartyVOs::CreateAndUpdate(json::array{PartyMessage(4, {4})});
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{0, -1, 2, 1}));
    EXPECT_EQ(BattlePartyVOs::FindByPartyPosition(1)->player_id, 4);

    BattlePartyVOs::CreateAndUpdate(json::array{PartyMessage(5, {5})});
    // Party 2 is in play again, but 0, 2 and 1 are held by parties 1, 3 and 4, so it waits along
    // with party 5.
    PlayerBattleUnitVOs::FindByID(2)->battle_real_hp = 10;
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{0, -1, 2, 1, -1})) << "beyond three: no position";
    // Party 2 stands before party 3 in the list and still gets position 2 in the same update, so
    // positions must be released before they are handed out.
    PlayerBattleUnitVOs::FindByID(3)->battle_real_hp = 0;
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{0, 2, -1, 1, -1})) << "the first waiting party takes the released one";

    PlayerBattleUnitVOs::FindByID(5)->active = true;
    BattlePartyVOs::UpdatePartyPosition();
    EXPECT_EQ(Positions(), (std::vector<int>{-1, -1, -1, -1, 0})) << "once one is active, the inactive give theirs back";
    BattlePartyVOs::Clear();
    EXPECT_EQ(BattlePartyVOs::partyPositionQueue(), (std::deque<int>{0, 1, 2}));
}

TEST_F(BattlePartyVOTest, SocketPartiesAreFoundByUnitOrPartyId) {
    BattlePartyVOs::CreateAndUpdate(json::object{{"player_id", 0}, {"units", json::array{json::object{{"id", 1}}}}});
    EXPECT_EQ(BattlePartyVOs::Count(), 0) << "player 0 is ignored";

    BattlePartyVOs::CreateAndUpdate(PartyMessage(3, {1, 2}));
    ASSERT_EQ(BattlePartyVOs::Count(), 1);
    auto party = BattlePartyVOs::List()[0];
    EXPECT_EQ(party->unitVOs.size(), 2u);
    EXPECT_EQ(party->party_id, 30);
    // This message names only unit 2, yet it reaches the existing party, whose limit_point goes
    // from 50 to 300 without a second party being made.
    auto again = PartyMessage(3, {2});
    again["limit_point"] = 300;
    BattlePartyVOs::CreateAndUpdate(again);
    EXPECT_EQ(BattlePartyVOs::Count(), 1);
    EXPECT_EQ(party->limit_point, 300);
    EXPECT_EQ(party->NowLimitPoint(), 300);
    // With the tutorial mode on, NowLimitPoint no longer returns the stored limit_point.
    InstallTutorialServer()->off = false;
    EXPECT_EQ(party->NowLimitPoint(), 107);

    // The second unit lacks its party_id. The message is checked as a whole before it is applied,
    // so neither the new limit_point nor unit 9 gets through.
    auto bad = PartyMessage(3, {2, 9});
    bad["limit_point"] = 1;
    bad["units"].as_array()[1].as_object().erase("party_id");
    EXPECT_THROW(BattlePartyVOs::CreateAndUpdate(bad), KeyNotFoundException);
    EXPECT_EQ(party->limit_point, 300) << "a bad message changes no party";
    EXPECT_FALSE(PlayerBattleUnitVOs::FindByID(9));
}

// After the array message, units keep their order of arrival. The single object sorts them by
// party_index, highest first, so unit 2 with index 2 moves ahead of unit 1 with index 0.
TEST_F(BattlePartyVOTest, OneObjectResortsTheUnitsAnArrayDoesNot) {
    PlayerBattleUnitVOs::CreateAndUpdate(json::array{StartUnit(1, SWORD, 0), StartUnit(2, SWORD, 2)});
    BattlePartyVOs::CreateAndUpdate(json::array{PartyMessage(3, {9})});
    EXPECT_EQ(PlayerBattleUnitVOs::List()[0]->id, 1);
    BattlePartyVOs::CreateAndUpdate(PartyMessage(3, {9}));
    EXPECT_EQ(PlayerBattleUnitVOs::List()[0]->id, 2);
}

// A party without units counts as destroyed; one living unit turns both answers round.
TEST_F(BattlePartyVOTest, PartyTests) {
    auto empty = BattlePartyVO::Create();
    EXPECT_TRUE(empty->IsDestruction());
    EXPECT_FALSE(empty->IsAlive());
    EXPECT_FALSE(empty->IsActive());
    empty->AddUnitVO(Unit(1, SWORD));
    EXPECT_TRUE(empty->IsAlive());
    EXPECT_FALSE(empty->IsDestruction());
}

}  // namespace
