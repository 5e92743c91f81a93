/*
 * Checks how battle records are built from the server's JSON, one small payload per rule, without
 * a scene or a loop. Create takes the parsed value and the message time, and hands that time down
 * to the nested records. Optional parts may be absent or null, while a missing required key, a
 * wrong type or a null list element makes Create throw; a table of bad payloads run through one
 * parameterized test covers that side. The rest deals with what the records do afterwards, such as
 * comparing buffs, stopping a running effect and looking up barrier effects.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <string>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/EffectConstants.h"
#include "battle/flow/PlayerDetail.h"
#include "battle/flow/TickInfos.h"
#include "battle/flow/Unit.h"

using namespace Quillmere::Voranth2::Scenes::Battle;
namespace json = boost::json;

namespace {

// The payload gives only the final HP, so the HP after each hit is worked out from the end. B
// comes last and stands at 500; undoing its -50 and -50 gives 600, the HP right after A. The list
// keeps that reversed order, with B at index 0.
TEST(BattleRecordsTest, EffectsAreReadBackwardsEachWithTheHpRightAfterIt) {
    auto unit = Unit::Create(json::parse(R"({"real_hp":500,"battle_index":2,"unit_type":1,
        "effect_infos":[{"name":"A","hp_value":[-100]},{"name":"B","hp_value":[-50,-50],"double":true}]})"),
                             1234);
    ASSERT_EQ(unit->effect_infos.size(), 2u);
    EXPECT_EQ(unit->effect_infos[0]->name, "B");
    EXPECT_EQ(unit->effect_infos[0]->real_hp, 500);
    EXPECT_TRUE(unit->effect_infos[0]->double_attack);
    EXPECT_EQ(unit->effect_infos[1]->name, "A");
    EXPECT_EQ(unit->effect_infos[1]->real_hp, 600);
    EXPECT_FALSE(unit->effect_infos[1]->double_attack);
    EXPECT_EQ(unit->effect_infos[1]->unixTime, 1234);
    EXPECT_EQ(unit->unixTime, 1234);
    EXPECT_EQ(unit->battle_index, 2);
}

TEST(BattleRecordsTest, HpNearTheIntLimitsDoesNotWrap) {
    auto unit = Unit::Create(json::parse(R"({"real_hp":2147483000,
        "effect_infos":[{"hp_value":[-2147483000]},{"hp_value":[-2147483000]}]})"),
                             0);
    // Undoing the last hit gives 2147483000 + 2147483000 = 4294966000, which no 32-bit int holds,
    // so the result stops at the largest int.
    EXPECT_EQ(unit->effect_infos[1]->real_hp, 2147483647);
}

TEST(BattleRecordsTest, ListsAndNestedRecordsCarryTheMessageTime) {
    auto unit = Unit::Create(json::parse(R"({"buffs":[{"effect_type":36,"buff":true,"value":20}],
        "ability_info":[{"code":5,"left_msec":300}],"effect_infos":null})"),
                             77);
    ASSERT_EQ(unit->buffs.size(), 1u);
    EXPECT_EQ(unit->buffs[0]->effect_type, EffectType::HpRegene);
    // A buff sent without an actor is valid and leaves the pointer null, so readers must check it.
    EXPECT_FALSE(unit->buffs[0]->actor);
    ASSERT_EQ(unit->ability_info.size(), 1u);
    EXPECT_EQ(unit->ability_info[0]->left_msec, 300);
    // Null in place of the whole list counts as an empty list; null as an element of a list is an
    // error, as the bad payloads below show.
    EXPECT_TRUE(unit->effect_infos.empty());
}

TEST(BattleRecordsTest, AGapEffectTypeIsKeptAsSent) {
    auto buff = Buff::Create(json::parse(R"({"effect_type":48})"), 0);
    // Compared as a number, because the value must survive the enum unchanged and not be mapped to
    // some default.
    EXPECT_EQ(static_cast<int>(buff->effect_type), 48);
}

TEST(BattleRecordsTest, HotOrDotCarriesActorAndItsOwnBuffCopy) {
    // The payload is flat: its "buff" key is only the side flag, and the nested Buff record is
    // built from the same object as the outer one.
    auto info = HotDotInfo::Create(
        json::parse(R"({"actor":{"battle_index":3,"real_hp":10},"buff":true,"effect_type":36,"start":true,"value":100})"),
        9);
    EXPECT_EQ(info->value, 100);
    ASSERT_TRUE(info->actor);
    EXPECT_EQ(info->actor->battle_index, 3);
    EXPECT_EQ(info->buff->effect_type, EffectType::HpRegene);
    EXPECT_TRUE(info->buff->buff);
    EXPECT_TRUE(info->buff->start);
    EXPECT_EQ(info->buff->value, 100);
    ASSERT_TRUE(info->buff->actor);
    // The actor is parsed twice, so changing one copy does not change the other.
    EXPECT_NE(info->buff->actor, info->actor);
    EXPECT_EQ(info->buff->actor->unixTime, 9);
}

// Equality looks at the effect type and the buff flag only. Here start and value differ (10
// against 99) and the two are still equal, while the flag alone sets the debuff apart.
TEST(BattleRecordsTest, BuffsOfOneKindAndSideAreEqualWhateverTheirStart) {
    auto a = Buff::Create(json::parse(R"({"effect_type":30,"buff":true,"start":true,"value":10})"), 0);
    auto b = Buff::Create(json::parse(R"({"effect_type":30,"buff":true,"start":false,"value":99})"), 0);
    auto debuff = Buff::Create(json::parse(R"({"effect_type":30,"buff":false})"), 0);
    EXPECT_TRUE(a->Equals(*b));
    EXPECT_FALSE(a->Equals(*debuff));
}

// StopFx drops its reference after stopping, which makes a second call do nothing; the counter
// shows that the effect itself was told just once.
TEST(BattleRecordsTest, StopFxStopsTheRunningEffectOnce) {
    struct Fx : BuffFx {
        int stops = 0;
        void StopImmediately() override { ++stops; }
    };
    auto fx = std::make_shared<Fx>();
    Buff buff;
    buff.unitFx = fx;
    buff.StopFx();
    buff.StopFx();
    EXPECT_EQ(fx->stops, 1);
    EXPECT_FALSE(buff.unitFx);
}

TEST(BattleRecordsTest, ActionInfoReadsItsFourParts) {
    auto info = ActionInfo::Create(json::parse(R"({"action":{"action":"double_ability","id":4},
        "targets":[{"battle_index":1,"unit_type":2}],"actor":{"battle_index":2,"unit_type":1},
        "limit_point_info":[{"player_id":7,"limit_point":1500}]})"),
                                   5);
    // "double_ability" counts as an ability action too, so callers should ask isAbilityAction
    // instead of comparing the text.
    EXPECT_TRUE(info->action->isAbilityAction());
    ASSERT_EQ(info->targets.size(), 1u);
    EXPECT_EQ(info->targets[0]->unixTime, 5);
    EXPECT_EQ(info->actor->battle_index, 2);
    ASSERT_EQ(info->limitPointInfos.size(), 1u);
    EXPECT_EQ(info->limitPointInfos[0]->limit_point, 1500);
}

TEST(BattleRecordsTest, PlayerDetailReadsOperationUnitsAndCastIds) {
    auto p = PlayerDetail::Create(
        json::parse(R"({"player_id":7,"name":"P","operation":1,"casted_ability_ids":[3],"units":[{"battle_index":1}]})"),
        0);
    EXPECT_EQ(p->operation, PlayerDetail::OPERATION::DISABLE_AUTO_ABILITY);
    ASSERT_EQ(p->units.size(), 1u);
    // 3 is already in the list from the payload and is not added again; 4 is new and goes to the
    // end.
    p->AddCastedAbilityIdIfNeeded(3);
    p->AddCastedAbilityIdIfNeeded(4);
    EXPECT_EQ(p->casted_ability_ids, (std::vector<int>{3, 4}));
}

// Payloads that are no valid message: building the record fails.
struct BadPayload {
    const char* name;
    std::function<void(const json::value&)> build;
    const char* json;
};

// Holds no state; it only binds the table's row type to the test below.
class BattleRecordsBadPayloadTest : public testing::TestWithParam<BadPayload> {};

TEST_P(BattleRecordsBadPayloadTest, Fails) {
    const auto& c = GetParam();
    // Any std::exception will do: the rule is that building fails, not which error type reports
    // it. The row's name is printed to tell which payload got through.
    EXPECT_THROW(c.build(json::parse(c.json)), std::exception) << c.name;
}

// These wrappers give the different Create functions one signature, so that a single table can
// hold them all. The built record is dropped, as only the throw matters.
const auto action = [](const json::value& v) { ActionInfo::Create(v, 0); };
const auto buff = [](const json::value& v) { Buff::Create(v, 0); };
const auto hotDot = [](const json::value& v) { HotDotInfo::Create(v, 0); };
const auto hpBurst = [](const json::value& v) { HpBurstInfo::Create(v, 0); };
const auto unit = [](const json::value& v) { Unit::Create(v, 0); };
const auto player = [](const json::value& v) { PlayerDetail::Create(v, 0); };

// Rows about a missing key keep the other required keys present, even if empty, so that the absent
// one is what the row tests. Rows with text such as "36" or "5" show that numbers in quotes are
// not converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleRecordsBadPayloadTest,
    testing::Values(
        BadPayload{"action without action", action, R"({"targets":[],"actor":{},"limit_point_info":[]})"},
        BadPayload{"action without targets", action, R"({"action":{},"actor":{},"limit_point_info":[]})"},
        BadPayload{"action without actor", action, R"({"action":{},"targets":[],"limit_point_info":[]})"},
        BadPayload{"action without limit points", action, R"({"action":{},"targets":[],"actor":{}})"},
        BadPayload{"action with a null target", action,
                   R"({"action":{},"targets":[null],"actor":{},"limit_point_info":[]})"},
        BadPayload{"buff without effect_type", buff, R"({"buff":true})"},
        BadPayload{"buff with a text effect_type", buff, R"({"effect_type":"36"})"},
        BadPayload{"hot_or_dot without actor", hotDot, R"({"effect_type":36,"value":1})"},
        BadPayload{"hot_or_dot without effect_type", hotDot, R"({"actor":{},"value":1})"},
        BadPayload{"hp_burst without value", hpBurst, R"({"actor":{}})"},
        BadPayload{"hp_burst without actor", hpBurst, R"({"value":3})"},
        BadPayload{"unit with a text hp", unit, R"({"real_hp":"5"})"},
        BadPayload{"unit with a text hit", unit, R"({"effect_infos":[{"hp_value":["1"]}]})"},
        BadPayload{"unit with a null buff", unit, R"({"buffs":[null]})"},
        BadPayload{"player with a text operation", player, R"({"operation":"1"})"},
        BadPayload{"unit that is no object", unit, R"(null)"}),
    [](const auto& info) {
        // The test framework accepts only letters, digits and underscores in a case name, and the
        // names must differ. "unit with a text hp" becomes "unit_with_a_text_hp".
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(EffectConstantsTest, BarrierEffectsByAttribute) {
    EXPECT_EQ(EffectConstants::GetBarrierFxName(10), "Eff_barrier_fire");
    EXPECT_EQ(EffectConstants::GetBarrierFxName(21), "Eff_barrier_dark");
    // An attribute without a barrier effect gives no value instead of an empty name, so the caller
    // has to check before using it.
    EXPECT_EQ(EffectConstants::GetBarrierFxName(13), std::nullopt);
}

}  // namespace
