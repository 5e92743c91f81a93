/*
 * Runs item result replies through ItemResourceVO and checks the effect on the player, the item
 * stacks, the equipment, the runes and the units. Create() parses a reply into rows, Receive()
 * applies them, and CreateAndReceive() does both. The kind in a row's item master picks the rule:
 * a player field, a piece added or removed, a unit updated or appended, or a stack. A malformed
 * reply must change nothing, so the shared registries are checked after failures too. The tables
 * of cases reset the player state before each case.
 */
#include "model/player/ItemResourceVO.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitTestData.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::KeyNotFoundException;
using Kind = ItemMasterVO::ITEM_KIND;

// Item codes of the test world, one per kind.
enum Code : int {
    EQUIP = 901, POWER = 902, AP = 903, EXP = 904, MONEY = 905, RUNE = 906, PAID = 907, SOUL = 908,
    MATERIAL = 909, UNKNOWN_KIND = 910, NO_MASTER = 999
};

// The result defaults to a JSON null, not to a missing key. The two differ: null is accepted where
// the rule needs no record, while a row without the key is refused.
json::object Row(int code, int num, json::value result = nullptr, bool present = false) {
    return json::object{{"item_code", code}, {"num", num}, {"result", std::move(result)}, {"send_present", present}};
}
json::object Rows(json::array rows) { return json::object{{"results", std::move(rows)}}; }
json::object Stack(int id, int code, int num) { return json::object{{"id", id}, {"item_code", code}, {"num", num}}; }
json::object Piece(int id) {
    return json::object{{"id", id}, {"equipment_code", 5001}, {"level", 1}, {"unit_id", 0}, {"position", 0}};
}
json::object Rune(int id) { return json::object{{"id", id}, {"rune_code", 6001}, {"level", 1}, {"unit_id", 0}}; }

class ItemResourceVOTest : public VoranthTest::UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        // The rows go into the table before Load() is called. Kind 777 matches no rule of its own
        // and serves the fallback to an ordinary stack.
        auto& items = Table("item_masters");
        for (auto [code, kind] : {std::pair{EQUIP, Kind::EQUIPMENT}, {POWER, Kind::POWER}, {AP, Kind::AP},
                                  {EXP, Kind::PLAYER_EXP}, {MONEY, Kind::MONEY}, {RUNE, Kind::RUNE},
                                  {PAID, Kind::PAID_POWER}, {SOUL, Kind::SOUL}, {MATERIAL, Kind::MATERIAL},
                                  {UNKNOWN_KIND, 777}})
            items.push_back(VoranthTest::ItemMaster(code, kind, kind == Kind::SOUL ? 1 : 0));
        Load();
    }
    static MyPlayerVO& Me() { return *PlayerState::MyPlayer(); }
    // Returns -1 when there is no stack, so a removed stack can be told from one left in the list
    // with 0.
    static int Held(int code) {
        auto stack = ItemVOs::FindByItemCode(code);
        return stack ? stack->num : -1;
    }
};

TEST_F(ItemResourceVOTest, EachKindAppliesItsRule) {
    // before() prepares the player state, rows become one reply, and check() looks at the state
    // after it was applied.
    struct Case {
        const char* what;
        std::function<void()> before;
        json::array rows;
        std::function<void()> check;
    } cases[] = {
        {"money has no cap", [] { Me().money = 100; }, {Row(MONEY, 50)}, [] { EXPECT_EQ(Me().money, 150); }},
        {"money beyond the game's money limit", [] { Me().money = 999999990; }, {Row(MONEY, 50)},
         [] { EXPECT_EQ(Me().money, 1000000040); }},
        {"AP is clamped to the game-wide limit", [] { Me().ap = 10; }, {Row(AP, 2000)}, [] { EXPECT_EQ(Me().ap, 999); }},
        {"AP below the limit", [] { Me().ap = 10; }, {Row(AP, 5)}, [] { EXPECT_EQ(Me().ap, 15); }},
        {"premium currencies and experience are unchecked",
         [] {
             Me().free_power = 1;
             Me().paid_power = 2;
             Me().rank_exp = 3;
             Me().rank = 4;
         },
         {Row(POWER, 10), Row(PAID, 20), Row(EXP, 30)},
         [] {
             // Each row adds to its own field: 1 + 10, 2 + 20 and 3 + 30. Paid and free power stay
             // apart.
             EXPECT_EQ(Me().free_power, 11);
             EXPECT_EQ(Me().paid_power, 22);
             EXPECT_EQ(Me().rank_exp, 33);
             EXPECT_EQ(Me().rank, 4) << "the rank waits for the caller";
         }},
        {"a stack consumed to 0 is removed", [] { ItemVOs::Add(ItemVO::Create(Stack(1, MATERIAL, 3))); },
         {Row(MATERIAL, -3)}, [] { EXPECT_EQ(Held(MATERIAL), -1); }},
        {"a stack partly consumed", [] { ItemVOs::Add(ItemVO::Create(Stack(1, MATERIAL, 3))); },
         {Row(MATERIAL, -1)}, [] { EXPECT_EQ(Held(MATERIAL), 2); }},
        {"a new item takes the server's count", [] {}, {Row(MATERIAL, 2, Stack(5, MATERIAL, 7))},
         [] { EXPECT_EQ(Held(MATERIAL), 7); }},
        {"two rows of one new item: the record, then the change", [] {},
         {Row(MATERIAL, 2, Stack(5, MATERIAL, 7)), Row(MATERIAL, 3, Stack(5, MATERIAL, 10))},
         [] { EXPECT_EQ(Held(MATERIAL), 10); }},
        {"a kind with no rule of its own is an item", [] {}, {Row(UNKNOWN_KIND, 1, Stack(6, UNKNOWN_KIND, 1))},
         [] { EXPECT_EQ(Held(UNKNOWN_KIND), 1); }},
        {"equipment +1 appends, -1 removes by id", [] { EquipmentVOs::Add(EquipmentVO::CreateAndUpdate(Piece(3), nullptr)); },
         {Row(EQUIP, 1, Piece(4)), Row(EQUIP, -1, Piece(3))},
         [] {
             // Piece 3 is held, piece 4 is appended, then piece 3 is removed, so one piece with id
             // 4 remains. Checking the id shows that the right one went.
             ASSERT_EQ(EquipmentVOs::Count(), 1);
             EXPECT_EQ(EquipmentVOs::List()[0]->id, 4);
         }},
        {"runes likewise", [] { RuneVOs::Add(RuneVO::CreateAndUpdate(Rune(3), nullptr)); },
         {Row(RUNE, 1, Rune(4)), Row(RUNE, -1, Rune(3)), Row(RUNE, -1, Rune(77))},
         [] {
             // The third row removes rune 77, which is not held. That is no error and leaves rune
             // 4 in place.
             ASSERT_EQ(RuneVOs::Count(), 1);
             EXPECT_EQ(RuneVOs::List()[0]->id, 4);
         }},
        {"rows sent to the present box change nothing",
         [] {
             // Money and a stack are set up first, so that both an addition and a removal would
             // show if a present row were applied.
             Me().money = 100;
             ItemVOs::Add(ItemVO::Create(Stack(1, MATERIAL, 3)));
         },
         {Row(MONEY, 50, nullptr, true), Row(MATERIAL, -3, nullptr, true), Row(EQUIP, 1, Piece(4), true),
          Row(SOUL, 1, json::object{{"id", 5}}, true)},
         [] {
             EXPECT_EQ(Me().money, 100);
             EXPECT_EQ(Held(MATERIAL), 3);
             EXPECT_EQ(EquipmentVOs::Count(), 0);
             EXPECT_EQ(UnitVOs::Count(), 0);
         }},
        {"a row without a master is skipped, the others apply", [] { Me().money = 1; },
         {Row(NO_MASTER, 5, Stack(9, NO_MASTER, 5)), Row(MONEY, 2)},
         [] {
             // Money goes from 1 to 3 although the skipped row comes first. That row brings a
             // complete stack record, and still no stack of code 999 appears.
             EXPECT_EQ(Me().money, 3);
             EXPECT_EQ(Held(NO_MASTER), -1);
         }},
        {"sums stop at the ends of the int range",
         [] {
             // The start values lie one step inside the limits, so adding 10 or -10 would overflow
             // a plain int sum. The stack starts at the limit itself.
             Me().money = INT_MAX - 1;
             Me().rank_exp = INT_MIN + 1;
             ItemVOs::Add(ItemVO::Create(Stack(1, MATERIAL, INT_MAX)));
         },
         {Row(MONEY, 10), Row(EXP, -10), Row(MATERIAL, 5)},
         [] {
             EXPECT_EQ(Me().money, INT_MAX);
             EXPECT_EQ(Me().rank_exp, INT_MIN);
             EXPECT_EQ(Held(MATERIAL), INT_MAX);
         }},
        {"an empty list changes nothing", [] { Me().money = 5; }, {}, [] { EXPECT_EQ(Me().money, 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The registries are shared by all cases, so what one case leaves behind would otherwise
        // count in the next.
        ResetPlayerState();
        c.before();
        auto vo = ItemResourceVO::CreateAndReceive(Rows(c.rows));
        // Skipped rows and rows for the present box stay in results; it mirrors the reply, not
        // what was applied.
        EXPECT_EQ(vo->results.size(), c.rows.size());
        c.check();
    }
}

TEST_F(ItemResourceVOTest, SoulsUpdateOrAppendAWholeUnit) {
    // Unit 5 is held before the reply and the pointer is kept, so the level check below shows an
    // update in place rather than a replacement.
    auto held = Own(5, 1, {{"level", 1}});
    ItemResourceVO::CreateAndReceive(Rows({Row(SOUL, 1, json::object{{"id", 5}, {"level", 3}}),
                                           Row(SOUL, 0, json::object{{"id", 6}, {"unit_code", 2}})}));
    EXPECT_EQ(held->level, 3) << "the held object itself";
    ASSERT_EQ(UnitVOs::Count(), 2);
    // The row for unit 6 has num 0 and the unit is appended all the same: for a soul, the record
    // decides and not the count.
    EXPECT_EQ(UnitVOs::List()[1]->unit_code, 2);
}

TEST_F(ItemResourceVOTest, CreateReadsWithoutApplyingAndReceiveRepeats) {
    Me().money = 10;
    auto vo = ItemResourceVO::Create(Rows({Row(MONEY, 5, nullptr, false)}));
    // Parsing alone must leave the player untouched.
    EXPECT_EQ(Me().money, 10);
    ASSERT_EQ(vo->results.size(), 1u);
    EXPECT_EQ(vo->results[0]->name(), "item905");
    EXPECT_TRUE(vo->results[0]->result.is_null());
    // Nothing marks a reply as used, so each call credits it again: 10 + 5 + 5 = 20. A caller that
    // wants one credit must call Receive() once.
    vo->Receive();
    vo->Receive();
    EXPECT_EQ(Me().money, 20);

    // An unknown code does not stop parsing. The row gets a null master, and asking for its name
    // is what throws.
    auto unknown = ItemResourceVO::Create(Rows({Row(NO_MASTER, 1)}));
    EXPECT_EQ(unknown->results[0]->master, nullptr);
    EXPECT_THROW(unknown->results[0]->name(), MasterDataException);
}

TEST_F(ItemResourceVOTest, AMalformedReplyCreditsNothing) {
    // Built by hand because Row() writes the result key every time and takes num as an int.
    json::object noResult{{"item_code", MONEY}, {"num", 5}};
    json::object badNum{{"item_code", MONEY}, {"num", "5"}, {"result", nullptr}};
    // All replies but the first begin with a valid row of 5 money. If rows were applied while they
    // are being checked, the player would end with 105 instead of 100.
    struct Case {
        const char* what;
        json::object reply;
    } cases[] = {
        {"no results", json::object{}},
        {"a row without result", Rows({Row(MONEY, 5), noResult})},
        {"a row with a text count", Rows({Row(MONEY, 5), badNum})},
        {"a soul without id", Rows({Row(MONEY, 5), Row(SOUL, 1, json::object{{"level", 2}})})},
        {"a soul that does not map", Rows({Row(MONEY, 5), Row(SOUL, 1, json::object{{"id", 5}, {"level", "x"}})})},
        {"a piece that does not map", Rows({Row(MONEY, 5), Row(EQUIP, 1, json::object{{"id", "x"}})})},
        {"a piece without its record", Rows({Row(MONEY, 5), Row(EQUIP, 1)})},
        {"a piece to remove without its record", Rows({Row(MONEY, 5), Row(EQUIP, -1)})},
        {"a rune without its record", Rows({Row(MONEY, 5), Row(RUNE, 1)})},
        {"a new item without its record", Rows({Row(MONEY, 5), Row(UNKNOWN_KIND, 2)})},
        {"a new item after its stack was used up", Rows({Row(MONEY, 5), Row(AP, 1), Row(MATERIAL, -3), Row(MATERIAL, 1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlayerState();
        Me().money = 100;
        Me().ap = 1;
        // The last case needs this stack of 3: the row with -3 uses it up, so the next row with 1
        // is a new item and needs a record. The check therefore has to follow the count from row
        // to row, not just look at the stacks held at the start.
        ItemVOs::Add(ItemVO::Create(Stack(1, MATERIAL, 3)));
        // The cases fail for different reasons, so the type of the exception is left open; what
        // matters is that the state below is unchanged.
        EXPECT_ANY_THROW(ItemResourceVO::CreateAndReceive(c.reply));
        EXPECT_EQ(Me().money, 100);
        EXPECT_EQ(Me().ap, 1);
        EXPECT_EQ(Held(MATERIAL), 3);
        EXPECT_EQ(UnitVOs::Count(), 0);
        EXPECT_EQ(EquipmentVOs::Count(), 0);
        EXPECT_EQ(RuneVOs::Count(), 0);
    }
}

}  // namespace

namespace {

using namespace Quillmere::Voranth2::VO;

class ItemResourceLogTest : public VoranthTest::UnitTest {};

TEST_F(ItemResourceLogTest, ARowWithoutItemMasterIsLogged) {
    Load();
    std::vector<std::string> warnings;
    // The callback writes to warnings by reference. The vector is declared before the hook, so it
    // is destroyed after it.
    auto hook = Platform::Log::OnMessageReceivedThreaded([&](const std::string& text, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Warning) warnings.push_back(text);
    });
    ItemResourceVO::CreateAndReceive(boost::json::object{
        {"results", boost::json::array{boost::json::object{{"item_code", 424242}, {"num", 1}, {"result", nullptr}}}}});
    // One bad row gives exactly one warning, and the text names the item code so the missing
    // master can be found. Messages of other log types are not counted.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("424242"), std::string::npos);
}

}  // namespace
