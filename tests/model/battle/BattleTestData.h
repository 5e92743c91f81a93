/*
 * Supplies the master rows, tutorial mode and start objects that the battle tests share.
 * BattleTest extends the tables prepared by UnitTest; a derived fixture runs this set-up first and
 * then calls Load, so that the rows are in place by then. ModelEnvironment is reset at both ends,
 * which keeps a tutorial mode installed by one test out of the next.
 */
#pragma once

#include <boost/json.hpp>

#include <memory>

#include "model/ModelEnvironment.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/field/FieldTestData.h"
#include "model/units/UnitTestData.h"

namespace VoranthTest {

// The tutorial battle server's mode as a test sets it.
struct FakeTutorialBattleServer : Quillmere::Voranth2::TutorialBattleServerMode {
    // The tutorial starts switched off, so installing the fake is not enough: a test has to clear
    // this flag to get tutorial behaviour.
    bool off = true;
    bool load = false;
    bool IsOff() const override { return off; }
    bool IsLoad() const override { return load; }
};

// The unit world of UnitTest with units of every role (code = 10 + role), two abilities
// (1: mp 25, recast 25, charge 80, targets an ally; 2: a limit break on enemies) and
// enemies 11 (barrier attribute 0, barrier HP 500) and 12 (a boss drawn as a unit).
class BattleTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        // Works on a copy of the base rows and writes the longer list back, so units defined by
        // UnitTest stay available. Role 4 becomes code 14 and role 999 becomes code 1009.
        json::array units = Table("unit_masters");
        for (int role : {1, 2, 3, 4, 5, 6, 7, 8, 999}) {
            auto unit = UnitMaster(10 + role, 1, Stats());
            unit["role"] = role;
            unit["name"] = "role" + std::to_string(role);
            units.push_back(unit);
        }
        Table("unit_masters") = units;
        auto skill = ActiveMaster(1, false);
        skill["mp"] = 25;
        skill["recast_sec"] = 25;
        skill["charge_limit_point"] = 80;
        Table("active_ability_masters") = {skill, ActiveMaster(2, true)};
        // Effects are tied to abilities by active_ability_code; the target kind of an ability is
        // read from here, not from its own row.
        Table("active_ability_effect_masters") = {
            json::object{{"id", 1}, {"active_ability_code", 1}, {"order", 1}, {"ability_kind", 1}, {"target_kind", 2},
                         {"bonus1_attrs", json::array{}}, {"bonus2_attrs", json::array{}}, {"bonus3_attrs", json::array{}}},
            json::object{{"id", 2}, {"active_ability_code", 2}, {"order", 1}, {"ability_kind", 1}, {"target_kind", 11},
                         {"bonus1_attrs", json::array{}}, {"bonus2_attrs", json::array{}}, {"bonus3_attrs", json::array{}}}};
        auto barrier = EnemyUnit(11, "en_slime");
        barrier["max_hp"] = 900;
        barrier["max_barrier_hp"] = 500;
        // Barrier HP alone does not make a barrier: enemies from this row report hasBarrier false
        // despite their 500, while the boss, with attribute 3 and 1 HP, reports true.
        barrier["barrier_attr"] = 0;
        auto boss = EnemyUnit(12, "en_pc_boss");
        boss["boss_flg"] = true;
        boss["max_barrier_hp"] = 1;
        boss["barrier_attr"] = 3;
        boss["attacks"] = json::array{json::object{{"code", 7}, {"name", "bite"}, {"motion_type", 1}}};
        Table("enemy_unit_masters") = {barrier, boss};
        auto group = EnemyGroup(40, {11, 11, 12});
        group["bgm_asset_name"] = "bgm_boss";
        Table("enemy_group_masters") = {group};
        auto field = Field(3, 10);
        field["battle_asset_name"] = "bt_forest";
        Table("field_masters") = {field, Field(4, 10)};
    }
    void TearDown() override {
        Quillmere::Voranth2::ModelEnvironment::Reset();
        UnitTest::TearDown();
    }
    // Call this after SetUp, which would otherwise reset it away. The test gets the very object
    // that is installed, so flipping off or load later takes effect at once.
    std::shared_ptr<FakeTutorialBattleServer> InstallTutorialServer() {
        auto mode = std::make_shared<FakeTutorialBattleServer>();
        Quillmere::Voranth2::ModelEnvironment::Instance().tutorialBattleServer = mode;
        return mode;
    }
    // A unit object of the battle start.
    static json::object StartUnit(int id, int unit_code, int party_index = 0, json::object extra = {}) {
        json::object o{{"id", id},         {"player_id", 15},   {"unit_code", unit_code}, {"party_index", party_index},
                       {"real_hp", 100},   {"real_mp", 10},     {"name", "ignored"},      {"level", 1},
                       {"active_abilities", json::array{}}, {"possession_active_abilities", json::array{}}};
        // Extras go in last and replace defaults of the same key, so a player_id of 3 overrides
        // the 15 above.
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return o;
    }
};

}  // namespace VoranthTest
