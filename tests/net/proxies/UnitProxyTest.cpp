#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/EquipmentProxy.h"
#include "net/proxies/RuneProxy.h"
#include "net/proxies/UnitProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;

namespace {

class UnitProxyTest : public ProxyTest {
protected:
    // Where a piece sits as (unit, position).
    static std::pair<int, int> Seat(int equipment_id) {
        // A piece missing from the registry gives (-1, -1), which cannot be mistaken for (0, 0),
        // the seat of a registered piece that nobody wears.
        auto piece = VO::EquipmentVOs::FindByID(equipment_id);
        return piece ? std::pair{piece->unit_id, piece->position} : std::pair{-1, -1};
    }
    // Hands back PumpUntil's answer, so a callback that never comes fails the caller's ASSERT_TRUE
    // and stops the test before it reads half-changed state.
    bool Done(bool& flag) { return PumpUntil([&] { return flag; }); }
};

TEST_F(UnitProxyTest, EquippingAPieceWornByAnotherUnitReloadsBothThenFreesTheSlot) {
    // Piece 101 is worn by unit 9 in slot 1; unit 5 wears 104 there.
    ASSERT_EQ(Seat(101), (std::pair{9, 1}));
    ASSERT_EQ(Seat(104), (std::pair{5, 1}));
    bool done = false;
    // The trace is copied inside the callback, so the check below proves the reload was already
    // requested when the caller was told. Read after the wait, it could also hold a reload sent
    // later.
    std::vector<std::string> seenAtCallback;
    UnitProxy().Equip(1, 5, 101, [&] {
        seenAtCallback = Trace();
        done = true;
    });
    ASSERT_TRUE(Done(done));
    // The new wearer, unit 5, comes first in the reload and the unit losing the piece, 9, second.
    EXPECT_EQ(seenAtCallback,
              (std::vector<std::string>{"POST /api/units/5/equip.json", "GET /api/units.json?&ids[]=5&ids[]=9"}));
    // 104 gave up slot 1 and is worn by nobody, while 101 moved from (9, 1) to (5, 1).
    EXPECT_EQ(Seat(104), (std::pair{0, 0}));
    EXPECT_EQ(Seat(101), (std::pair{5, 1}));
}

TEST_F(UnitProxyTest, WhichWornPieceIsFreed) {
    struct Case {
        const char* label;
        bool accessory;
        int position, unit_id, equipment_id;
        std::vector<std::pair<int, std::pair<int, int>>> seats;  // piece -> seat afterwards
    } cases[] = {
        // Slot 0 frees the unit's piece of the new piece's type (104, a weapon).
        {"slot 0 by type", false, 0, 5, 101, {{104, {0, 0}}, {102, {5, 2}}, {101, {5, 0}}}},
        // A slot number frees whatever sits there, of any type (102, armour, for a weapon).
        {"slot by number", false, 2, 5, 101, {{102, {0, 0}}, {104, {5, 1}}, {101, {5, 2}}}},
        // An accessory frees only a piece whose slot and type both match: 104 stays.
        {"accessory needs both", true, 1, 5, 103, {{104, {5, 1}}, {103, {5, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs the scenario's seats again. Without the rebuild the first case would
        // leave 104 at (0, 0), and the second, which expects it untouched at (5, 1), would fail.
        TearDown();
        SetUp();
        bool done = false;
        if (c.accessory)
            UnitProxy().AccessoryEquip(c.position, c.unit_id, c.equipment_id, [&] { done = true; });
        else
            UnitProxy().Equip(c.position, c.unit_id, c.equipment_id, [&] { done = true; });
        ASSERT_TRUE(Done(done));
        for (const auto& [piece, seat] : c.seats) EXPECT_EQ(Seat(piece), seat) << piece;
    }
}

TEST_F(UnitProxyTest, AFailedReloadLeavesTheSlotsAndNeverCallsBack) {
    // Only the reload's path is given a failing reply; the equip request itself has no such reply
    // set.
    Envelope({{"path", "/api/units.json"}, {"status", 1}, {"message", "x"}});
    bool done = false;
    UnitProxy().Equip(1, 5, 101, [&] { done = true; });
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    // More frames after the window is answered give a late callback the chance to show itself
    // before its absence is checked.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    // Seats are moved only once the reload has succeeded, so both pieces keep their old ones and
    // nothing is half moved.
    EXPECT_EQ(Seat(101), (std::pair{9, 1}));
    EXPECT_EQ(Seat(104), (std::pair{5, 1}));
}

TEST_F(UnitProxyTest, UnequipAndRuneWearingReloadTheUnitFirst) {
    bool off = false, rune = false;
    UnitProxy().Unequip(9, 101, [&] { off = true; });
    ASSERT_TRUE(Done(off));
    EXPECT_EQ(Seat(101), (std::pair{0, 0}));
    UnitProxy().EquipRune(12, 202, [&] { rune = true; });
    ASSERT_TRUE(Done(rune));
    EXPECT_EQ(VO::RuneVOs::FindByID(202)->unit_id, 12);
    EXPECT_EQ(VO::RuneVOs::FindByID(201)->unit_id, 5);  // nothing else changes
    // The whole trace is compared, so it also rules out extra requests: one reload follows each
    // change and names only the unit concerned.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"POST /api/units/9/unequip.json", "GET /api/units.json?&ids[]=9",
                                                 "POST /api/units/12/equip_rune.json",
                                                 "GET /api/units.json?&ids[]=12"}));
}

TEST_F(UnitProxyTest, SellingComposingAndBreakingReloadOnlyTheHolders) {
    bool sold = false;
    // With no wearer there is nothing to reload, so the trace holds the sale alone. The money goes
    // from 500 to 600.
    EquipmentProxy().SellEquipments({103}, [&] { sold = true; });  // nobody wears 103
    ASSERT_TRUE(Done(sold));
    EXPECT_EQ(VO::EquipmentVOs::FindByID(103), nullptr);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 600);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"POST /api/equipments/sell.json"}));

    // The composed piece's holder first, then each material's; repeats are kept.
    bool composed = false;
    // Unit 5 wears 102 and 104, unit 9 wears 101. Composing 101 and 104 into 102 therefore gives
    // the ids 5, 9, 5.
    EquipmentProxy().Compose(102, {101, 104}, [&] { composed = true; });
    ASSERT_TRUE(Done(composed));
    EXPECT_EQ(Trace().back(), "GET /api/units.json?&ids[]=5&ids[]=9&ids[]=5");
    EXPECT_EQ(VO::EquipmentVOs::FindByID(102)->exp, 20);
    EXPECT_EQ(VO::EquipmentVOs::FindByID(101), nullptr);
    EXPECT_EQ(VO::EquipmentVOs::FindByID(104), nullptr);
    // The 600 left by the sale, less 50 for composing.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 550);

    bool levelled = false;
    // Held across the request: the level is read through this pointer, so the check fails if the
    // level-up puts a new object in the registry instead of changing this one.
    auto rune = VO::RuneVOs::FindByID(201);
    RuneProxy().Levelup(201, [&] { levelled = true; });
    ASSERT_TRUE(Done(levelled));
    EXPECT_EQ(rune->level, 2);  // in place
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 2);

    bool broken = false;
    // Only 201 has a wearer, unit 5, so 202 adds no id to the reload. Breaking both raises item
    // 10004 from 2 to 4.
    RuneProxy().Break({201, 202}, [&] { broken = true; });
    ASSERT_TRUE(Done(broken));
    EXPECT_EQ(Trace().back(), "GET /api/units.json?&ids[]=5");
    EXPECT_EQ(VO::RuneVOs::Count(), 0);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 4);
}

TEST_F(UnitProxyTest, LevelUpWithMoneySetsTheBalanceFromTheReply) {
    // A local balance that disagrees with the server. Subtracting the price locally would give
    // 9999 - 150 = 9849, so 350 can only come from the reply.
    VO::PlayerState::MyPlayer()->money = 9999;
    std::shared_ptr<VO::UnitVO> got;
    // Level 3 needs 150 on the stand-in.
    UnitProxy().LevelUpWithMoney(*VO::UnitVOs::FindById(5), 150, [&](auto u) { got = u; });
    ASSERT_TRUE(PumpUntil([&] { return got != nullptr; }));
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 350);  // the stand-in's 500 less 150
    EXPECT_EQ(got, VO::UnitVOs::FindById(5));
    EXPECT_EQ(got->level, 4);
}

TEST_F(UnitProxyTest, AReplyMissingAKeyOrWithABadRowAppliesNothing) {
    struct Case {
        const char* path;
        boost::json::value body;
        std::function<void(std::function<void()>)> send;
    };
    // Level 50 is far from the scenario's 3, so a unit applied before the fault in its reply was
    // noticed would show up in the level check.
    const boost::json::object unit{{"id", 5}, {"unit_code", 1010}, {"level", 50}};
    // The faults in order: no money, money as a string, a reward row with only an item code, no
    // item_resource, a null among the units, and an object where the array of units belongs.
    const std::vector<Case> cases = {
        {"/api/units/5/level_up_with_money.json", boost::json::object{{"unit", unit}},
         [](auto done) { UnitProxy().LevelUpWithMoney(*VO::UnitVOs::FindById(5), 1, [done](auto) { done(); }); }},
        {"/api/units/5/level_up_with_money.json", boost::json::object{{"unit", unit}, {"money", "12"}},
         [](auto done) { UnitProxy().LevelUpWithMoney(*VO::UnitVOs::FindById(5), 1, [done](auto) { done(); }); }},
        {"/api/units/5/present_item.json",
         boost::json::object{{"unit", unit}, {"item_resource", {{"results", {{{"item_code", 10001}}}}}}},
         [](auto done) {
             VO::UnitPresentItemMasterVO m;
             UnitProxy().PresentItem(*VO::UnitVOs::FindById(5), m, [done](auto) { done(); });
         }},
        {"/api/units/5/change_hair_color.json", boost::json::object{{"unit", unit}},
         [](auto done) { UnitProxy().ChangeHairColor(VO::UnitVOs::FindById(5), VO::ItemVO{}, done); }},
        {"/api/units.json", boost::json::array{unit, nullptr},
         [](auto done) { UnitProxy().LoadSelfUnits(done); }},
        {"/api/units.json", unit, [](auto done) { UnitProxy().LoadSelfUnits(done); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + boost::json::serialize(c.body));
        Envelope({{"path", c.path}, {"body", c.body}});
        // Some cases share a path, so the wait is for one request more than that path has had so
        // far, not for the first.
        const size_t before = RequestsTo(c.path).size();
        bool done = false;
        c.send([&] { done = true; });
        Await(c.path, before + 1);
        // Frames pumped after the request let the bad reply be handled before the state is read;
        // checking at once would pass for the wrong reason.
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_FALSE(done);
        EXPECT_EQ(VO::UnitVOs::FindById(5)->level, 3);
        EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 500);
        EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 5);
    }
}

TEST_F(UnitProxyTest, LocalChangesAndRepliesOntoTheCallersObjects) {
    auto unit = VO::UnitVOs::FindById(5);
    std::shared_ptr<VO::UnitVO> marked;
    // Counts the callbacks of both requests. Waiting for the total leaves open which of the two
    // replies comes first.
    int calls = 0;
    UnitProxy().ChangeUnitBookmark(unit, [&](auto u) {
        marked = u;
        ++calls;
    });
    UnitProxy().Possession(unit, *VO::UnitVOs::FindById(9), [&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
    EXPECT_EQ(marked, unit);
    EXPECT_TRUE(unit->bookmark_flg);
    EXPECT_EQ(unit->possession_unit_id, 9);
    // The same call flips the flag back, and the count goes on from 2 to 4.
    UnitProxy().ChangeUnitBookmark(unit, [&](auto) { ++calls; });
    UnitProxy().Unpossession(unit, [&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 4; }));
    EXPECT_FALSE(unit->bookmark_flg);
    EXPECT_EQ(unit->possession_unit_id, 0);

    // The hair colour reply goes onto the object passed, not the registry's unit.
    auto detached = std::make_shared<VO::UnitVO>(*unit);
    VO::ItemVO dye;
    dye.item_code = 85001;  // the sample's black dye, held twice
    bool dyed = false;
    UnitProxy().ChangeHairColor(detached, dye, [&] { dyed = true; });
    ASSERT_TRUE(PumpUntil([&] { return dyed; }));
    // The copy has the same id as the registry's unit, so these two checks tell an update by
    // object from one by id.
    EXPECT_EQ(detached->unit_hair_color_code, 1);
    EXPECT_EQ(unit->unit_hair_color_code, 0);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(85001)->num, 1);

    // Only the id is filled in; is_set and slot_num have to be written onto this very object.
    auto ability = std::make_shared<VO::ActiveAbilityVO>();
    ability->id = 503;  // unit 5's free skill
    bool set = false;
    UnitProxy().SetActiveAbility(*unit, ability, 2, [&] { set = true; });
    ASSERT_TRUE(PumpUntil([&] { return set; }));
    EXPECT_TRUE(ability->is_set);
    EXPECT_EQ(ability->slot_num, 2);
}

TEST_F(UnitProxyTest, LoadsNeverRemoveUnitsAndTheTaskFormFaultsOnAReportedFailure) {
    // Unit 99 is added only locally and the load asks for unit 5 alone, so 99 would vanish if a
    // load replaced the registry's content.
    auto extra = std::make_shared<VO::UnitVO>();
    extra->id = 99;
    VO::UnitVOs::Add(extra);
    auto task = UnitProxy().LoadSelfUnitsAsync({5});
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(VO::UnitVOs::FindById(99), extra);
    EXPECT_EQ(VO::UnitVOs::Count(), 5);

    Envelope({{"path", "/api/units.json"}, {"status", 2}, {"message", "なし"}});
    auto failed = UnitProxy().LoadSelfUnitsAsync();
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    ASSERT_TRUE(PumpUntil([&] { return failed.IsCompleted(); }));
    EXPECT_TRUE(failed.IsFaulted());
    // Reading the result of a faulted task throws, which is how a caller of the task form learns
    // of the failure.
    EXPECT_THROW(failed.Result(), Quillmere::Voranth2::AppLoaderException);
}

}  // namespace
