/*
 * Checks how ability records combine server data with master rows. Fixed number groups and labels
 * are tested without data; the other tests load four small master tables and create records from
 * JSON. A record carries a code that leads to its master row, and an active ability's row leads on
 * to its effect rows, of which one is the main effect and supplies kind, target and bonuses. The
 * tests also fix what happens when rows are absent, when a record is updated in place and when a
 * reply holds a bad value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"
#include "model/units/AbilityKind.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/AwakeAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::JsonRead;

// The groups overlap and do not cover every kind. HP_REGENE is both buff and recovery, NONE needs
// a raycast without being an attack, and PARRY is in no group, so one membership can't be worked
// out from another.
TEST(AbilityKindTest, MembershipOfTheFixedGroups) {
    struct Case {
        int kind;
        bool attack, raycast, buff, debuff, recovery;
    };
    // The columns after the kind are attack, raycast, buff, debuff and recovery, in that order.
    // The last row uses the bare number 7 to show that a number outside the groups gives false
    // everywhere.
    const Case cases[] = {
        {AbilityKind::NONE, false, true, false, false, false},
        {AbilityKind::ATTACK, true, true, false, false, false},
        {AbilityKind::DRAIN, true, true, false, false, false},
        {AbilityKind::HEAL, false, false, false, false, true},
        {AbilityKind::RESURRECTION, false, false, false, false, true},
        {AbilityKind::TAUNT, false, false, true, false, false},
        {AbilityKind::MP_AVERAGIONG, false, false, false, false, false},
        {AbilityKind::LP_CHANGE, false, false, true, false, false},
        {AbilityKind::HP_REGENE, false, false, true, false, true},
        {AbilityKind::MP_REGENE, false, false, true, false, true},
        {AbilityKind::PARRY, false, false, false, false, false},
        {AbilityKind::ALL_HEAL_TARGET_CHARGE, false, false, false, false, false},
        {AbilityKind::RECAST_CHARGE, false, false, true, false, false},
        {AbilityKind::ANTI_REGENE, false, false, false, true, false},
        {AbilityKind::POISON, false, false, false, true, false},
        {AbilityKind::STUN, false, false, false, true, false},
        {AbilityKind::MINE_BUBBLE, false, false, true, false, false},
        {AbilityKind::CLEAR_POISON, false, false, false, false, true},
        {AbilityKind::CLEAR_STATUS_EFFECT, false, false, false, false, false},
        {AbilityKind::CLEAR_STANCE, false, false, false, false, false},
        {7, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(AbilityKind::IsAttackKind(c.kind), c.attack);
        EXPECT_EQ(AbilityKind::IsNeedRaycastKind(c.kind), c.raycast);
        EXPECT_EQ(AbilityKind::IsBuffKind(c.kind), c.buff);
        EXPECT_EQ(AbilityKind::IsDebuffKind(c.kind), c.debuff);
        EXPECT_EQ(AbilityKind::IsRecoveryKind(c.kind), c.recovery);
    }
    // Comparing vectors checks order as well as content, so sorting the debuff list, which ends
    // with 200 after 301, would fail here.
    EXPECT_EQ(AbilityKind::BuffKindList(),
              (std::vector<int>{20, 50, 52, 53, 54, 55, 56, 57, 58, 100, 101, 102, 103, 105, 106, 107, 109, 304}));
    EXPECT_EQ(AbilityKind::DebuffKindList(), (std::vector<int>{300, 301, 200}));
}

TEST(AbilityKindTest, TargetKindLabels) {
    struct Case {
        int kind;
        const char* label;
    };
    // Several kinds share a label, such as 1 with 6 and 3 with 7, so a kind can't be recovered
    // from its label.
    const Case cases[] = {{0, "なし"},     {1, "味方単体"}, {2, "自パーティ"}, {3, "味方全体"}, {4, "自分"},
                          {6, "味方単体"}, {7, "味方全体"}, {10, "敵単体"},   {11, "敵全体"}};
    for (const auto& c : cases) EXPECT_EQ(ActiveAbilityBaseVO::kind_target().at(c.kind), c.label) << c.kind;
    // The numbers have gaps. Code that looks up a kind from data must allow for one without a
    // label.
    for (int unlisted : {5, 8, 9, 12}) EXPECT_FALSE(ActiveAbilityBaseVO::kind_target().contains(unlisted));
}

class AbilitiesTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The rows are arranged for the edge cases. Ability 1 has its order 2 effect stored before
        // its order 1 effect, ability 2 has two effects of equal order, and ability 3 has none.
        // Passive ability 3 has no attribute object at all.
        LoadMasters({
            {"active_ability_masters", R"([
                {"code": 1, "name": "Slash", "asset_name": "sk1", "mp": 5, "recast_sec": 8, "charge_limit_point": 2,
                 "motion_type": 11, "action_type": 4},
                {"code": 2, "name": "Finale", "asset_name": "lb1", "limit_flg": true, "motion_type": 13, "action_type": 1},
                {"code": 3, "name": "Idle", "asset_name": "sk3", "motion_type": 1, "action_type": 1}])"},
            {"active_ability_effect_masters", R"([
                {"id": 1, "active_ability_code": 1, "order": 2, "ability_kind": 50, "target_kind": 4,
                 "bonus1_attrs": [9], "bonus2_attrs": null, "bonus3_attrs": []},
                {"id": 2, "active_ability_code": 1, "order": 1, "ability_kind": 1, "target_kind": 10,
                 "additional_damage_type": 3, "bonus1_attrs": [1, 2], "bonus2_attrs": null, "bonus3_attrs": [4]},
                {"id": 3, "active_ability_code": 2, "order": 1, "ability_kind": 10, "target_kind": 3,
                 "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": []},
                {"id": 4, "active_ability_code": 2, "order": 1, "ability_kind": 20, "target_kind": 4,
                 "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": []}])"},
            {"passive_ability_masters", R"([
                {"code": 1, "name": "Angler", "asset_name": "ps1", "passive_ability_base_attr_master": {"fishing_count": 1}},
                {"code": 2, "name": "Sturdy", "asset_name": "ps2", "passive_ability_base_attr_master": {"hp": 50}},
                {"code": 3, "name": "Plain", "asset_name": "ps3"}])"},
            {"awake_ability_masters", R"([{"code": 1, "ability_group": 4, "kind": 21, "kind_code": 1}])"},
        });
    }
};

TEST_F(AbilitiesTest, MainEffectIsTheLowestOrderWhateverTheStoreOrder) {
    auto slash = ActiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"id": 1, "active_ability_code": 1})"), nullptr);
    EXPECT_EQ(slash->master()->effectMasterVOs().size(), 2u);
    // Effect 1 comes first in the table but has order 2; effect 2 has order 1 and wins. The kind,
    // target and bonus values below must all come from effect 2, so kind is 1 and not 50.
    EXPECT_EQ(slash->master()->mainEffectMasterVO()->id, 2);
    EXPECT_EQ(slash->ability_kind(), AbilityKind::ATTACK);
    EXPECT_EQ(slash->target_kind(), 10);
    EXPECT_EQ(slash->additional_damage_type(), 3);
    EXPECT_EQ(slash->bonus1_attrs(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(slash->bonus2_attrs().empty());  // null in the row
    EXPECT_EQ(slash->bonus3_attrs(), (std::vector<int>{4}));
    // Unlike the values above, mp, recast_sec and charge_limit_point stand in the ability's own
    // row and do not depend on an effect.
    EXPECT_EQ(slash->mp(), 5);
    EXPECT_EQ(slash->recast_sec(), 8);
    EXPECT_EQ(slash->charge_limit_point(), 2);
    EXPECT_EQ(slash->master()->motion_type, PlayerMotion::Skill1);

    // Equal orders: the first in store order.
    auto finale = MasterVO::GetActiveAbilityMasterVO(2);
    EXPECT_EQ(finale->mainEffectMasterVO()->id, 3);

    auto idle = MasterVO::GetActiveAbilityMasterVO(3);
    EXPECT_TRUE(idle->effectMasterVOs().empty());
    // Without effects there is no main effect. The kind then comes back as an empty optional and
    // the bonuses as empty lists, so callers must test the kind before using it.
    EXPECT_EQ(idle->mainEffectMasterVO(), nullptr);
    EXPECT_FALSE(idle->ability_kind().has_value());
    EXPECT_TRUE(idle->bonus1_attrs().empty());
}

TEST_F(AbilitiesTest, IconsFollowTheLimitBreakFlag) {
    // Row 1 has no limit_flg, and a missing flag counts as false, so it gets the ordinary skill
    // icon. Only row 2 sets the flag and takes its icon from the limit break path.
    EXPECT_EQ(MasterVO::GetActiveAbilityMasterVO(1)->IconAssetAddress(),
              AssetAddressPaths::GetSkillIconAssetAddress("sk1"));
    EXPECT_EQ(MasterVO::GetActiveAbilityMasterVO(2)->IconAssetAddress(),
              AssetAddressPaths::GetLimitBreakIconAssetAddress("lb1"));
    auto passive = PassiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"passive_ability_code": 2})"), nullptr);
    EXPECT_EQ(passive->IconAssetAddress(), AssetAddressPaths::GetPassiveSkillIconAssetAddress("ps2"));
    EXPECT_EQ(passive->name(), "Sturdy");
    EXPECT_EQ(passive->base_attr()->hp, 50);
}

TEST_F(AbilitiesTest, GatheringAbilitiesAreLifeAbilities) {
    struct Case {
        int code;
        bool life;
    };
    // Passive ability 1 has a fishing_count of 1, which makes it a life ability. Ability 2 has
    // only hp, and ability 3 has no attributes, which must give false and not fail.
    const Case cases[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) EXPECT_EQ(MasterVO::GetPassiveAbilityMasterVO(c.code)->life_flg(), c.life) << c.code;
}

TEST_F(AbilitiesTest, UpdatingARecordKeepsWhatTheReplyLacksAndItsMasterRow) {
    auto active = ActiveAbilityVO::CreateAndUpdate(
        JsonRead::Parse(R"({"id": 1, "unit_id": 9, "active_ability_code": 1, "is_set": true, "slot_num": 3})"), nullptr);
    // The row is fetched before the update changes the ability code, so the later check can tell a
    // kept row from one looked up again.
    auto master = active->master();
    // Passing an existing record fills that same object and returns it. The reply has no is_set,
    // so it stays true, while slot_num goes from 3 to 2.
    auto same = ActiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"slot_num": 2, "active_ability_code": 2})"), active);
    EXPECT_EQ(same, active);
    EXPECT_TRUE(active->is_set);
    EXPECT_EQ(active->slot_num, 2);
    EXPECT_EQ(active->master(), master);  // the row found first stays

    auto passive = PassiveAbilityVO::CreateAndUpdate(
        JsonRead::Parse(R"({"id": 4, "passive_ability_code": 1, "is_set": true})"), nullptr);
    // The result can be ignored because the record passed in is the one updated.
    PassiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"slot_num": 1})"), passive);
    EXPECT_TRUE(passive->is_set);
    EXPECT_EQ(passive->slot_num, 1);
    // The text "no" is not a boolean, so the update throws. Its slot_num of 5 is valid and comes
    // first, yet the record must still hold 1 afterwards: every value has to be read before one is
    // assigned.
    EXPECT_THROW(PassiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"slot_num": 5, "is_set": "no"})"), passive),
                 std::runtime_error);
    EXPECT_EQ(passive->slot_num, 1);
}

TEST_F(AbilitiesTest, MissingMasterRows) {
    auto active = ActiveAbilityVO::CreateAndUpdate(JsonRead::Parse(R"({"active_ability_code": 77})"), nullptr);
    // A missing row gives a null master without an error, but values that come from the row, such
    // as mp and name, throw. Code that only has the record should test master first.
    EXPECT_EQ(active->master(), nullptr);
    EXPECT_THROW(active->mp(), MasterDataException);
    EXPECT_THROW(active->name(), MasterDataException);

    auto awake = AwakeAbilityVO::Create(JsonRead::Parse(R"({"id": 1, "awake_ability_code": 1})"));
    ASSERT_NE(awake->master(), nullptr);
    EXPECT_EQ(awake->master()->kind, AwakeAbilityMasterVO::KIND::PASSIVE_ABILITY_SLOT);
    awake->awake_ability_code = 2;
    EXPECT_EQ(awake->master()->code, 1);  // kept once found
    // A fresh record with code 2 finds no row, which shows that the row above was remembered and
    // not found through the new code.
    EXPECT_EQ(AwakeAbilityVO::Create(JsonRead::Parse(R"({"awake_ability_code": 2})"))->master(), nullptr);
}

}  // namespace
