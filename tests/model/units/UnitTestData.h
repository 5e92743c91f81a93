/*
 * Supplies the unit tests with JSON master rows and with a fixture that holds a small world of
 * units, levels, grades and enhancement steps. The free functions build one row each with neutral
 * values, so a test states just what matters to it. UnitTest puts those rows into its own copy of
 * the sample masters; a test edits that copy, calls Load() to build the store, and then creates
 * units with Own(). Edits made after Load() reach the store only through another Load().
 */
#pragma once

#include <boost/json.hpp>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/util/RandomGenerator.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitVOs.h"
#include "model/master/MasterTestData.h"

namespace VoranthTest {

namespace json = boost::json;

// These are the keys Stats() fills, so a stat missing from this list would also be missing from
// the zero rows built below.
inline constexpr const char* kStatNames[] = {
    "hp",          "mp",          "p_offense",       "p_defense",       "m_offense",        "m_defense",
    "mind",        "agility",     "resistance_blow", "resistance_fire", "resistance_water", "resistance_wind",
    "resistance_holy", "resistance_dark", "double_ratio", "critical_ratio", "counter_ratio", "mining_count",
    "harvesting_count", "felling_count", "fishing_count"};

// A full stat block, 0 except the given stats.
inline json::object Stats(std::initializer_list<std::pair<const char*, int>> set = {}) {
    json::object o;
    for (const char* name : kStatNames) o[name] = 0;
    // Runs after the zero fill so that the given values win. A name outside kStatNames isn't
    // rejected but added as one more key, so spelling matters.
    for (const auto& [name, value] : set) o[name] = value;
    return o;
}

// `row` with the stat keys inline, as the attribute tables carry them.
inline json::object WithStats(json::object row, const json::object& stats) {
    // The row is a copy owned by this call, so the caller's object is untouched. A stat key that
    // is already in the row is overwritten.
    for (const auto& kv : stats) row[kv.key()] = kv.value();
    return row;
}

// Stats are nested under unit_base_attr_master, unlike the attribute tables, which carry them
// inline. The group codes are all 1 to match the rows UnitTest builds; another group would leave
// the unit without level, grade or enhancement rows. Names are derived from the code, so unit 1 is
// "unit1" and shows the weapon "wp_1".
inline json::object UnitMaster(int code, int cost, const json::object& base) {
    return json::object{{"code", code},
                        {"asset_name", "pc_" + std::to_string(code)},
                        {"weapon_asset_name", "wp_" + std::to_string(code)},
                        {"voice_asset_name", ""},
                        {"message", ""},
                        {"description", ""},
                        {"first_story_code", 0},
                        {"name", "unit" + std::to_string(code)},
                        {"ruby", ""},
                        {"full_message", ""},
                        {"full_description", ""},
                        {"tribe_kind", 1},
                        {"rarity", 1},
                        {"cost", cost},
                        {"role", 1},
                        {"level_group", 1},
                        {"level_attr_group", 1},
                        {"grade_group", 1},
                        {"grade_attr_group", 1},
                        {"present_item_groups", json::array{}},
                        {"enhancement_group", 1},
                        {"enhancement_attr_group", 1},
                        {"first_active_ability_codes", json::array{}},
                        {"active_ability_codes", json::array{}},
                        {"first_passive_ability_codes", json::array{}},
                        {"passive_ability_codes", json::array{}},
                        {"limit_active_ability_slot", 1},
                        {"normal_active_ability_slot", 2},
                        {"passive_ability_slot", 2},
                        {"awake_ability_groups", json::array{}},
                        {"charge_limit_point", 100},
                        {"unit_base_attr_master", base}};
}

// Code and level are separate so that two rows can describe the same level and share its
// materials. The list is taken by value and moved into the row.
inline json::object EnhancementRow(int code, int level, json::array required) {
    return json::object{{"code", code},   {"enhancement_group", 1},   {"level", level},
                        {"grade", level}, {"max_equipment_count", 1}, {"power", 0},
                        {"awake_point", 0}, {"required_item_masters", std::move(required)}};
}

// The quantity key becomes the `num` of the item held by the requirement.
inline json::object Required(int item_code, int quantity) {
    return json::object{{"item_code", item_code}, {"quantity", quantity}};
}

// For a soul item kind_code is the code of the unit it belongs to, so it must be given for
// evolution tests.
inline json::object ItemMaster(int code, int kind, int kind_code = 0) {
    return json::object{{"code", code},           {"sort_order", code}, {"name", "item" + std::to_string(code)},
                        {"rarity", 1},            {"kind", kind},       {"kind_code", kind_code},
                        {"asset_name", "icon"},   {"selling_item_code", 0}, {"selling_item_num", 0},
                        {"description", ""},      {"limit_quantity", 0}};
}

// The limit flag separates a limit break from an ordinary skill; skills() leaves flagged abilities
// out.
inline json::object ActiveMaster(int code, bool limit) {
    return json::object{{"code", code},       {"ability_group", code}, {"level", 1},        {"asset_name", "sk"},
                        {"name", "a"},        {"description", ""},     {"mp", 10},          {"limit_point", 0},
                        {"recast_sec", 5},    {"magic_flg", false},    {"recast_type", 1},  {"motion_type", 11},
                        {"action_type", 1},   {"shoot_effect", ""},    {"limit_flg", limit}, {"charge_limit_point", 0}};
}

// As with the unit row, the stats are nested, and a placed ability without this block makes the
// unit's totals throw.
inline json::object PassiveMaster(int code, const json::object& base) {
    return json::object{{"code", code},     {"ability_group", code}, {"level", 1},
                        {"asset_name", "ps"}, {"name", "p"},         {"description", ""},
                        {"passive_ability_base_attr_master", base}};
}

// Rows differ in code, kind and kind_code; group and grade are the same for all of them.
inline json::object AwakeMaster(int code, int kind, int kind_code) {
    return json::object{{"code", code},         {"ability_group", 1},        {"grade", 1},
                        {"kind", kind},         {"kind_code", kind_code},    {"required_awake_point", 0},
                        {"required_awake_ability_code", 0}};
}

// Unit tests start from the sample master data with the unit tables replaced by a small
// world, edited by each test before Load():
//   unit 1 (cost 12) and unit 2 (cost 7), groups 1 everywhere, two passive slots;
//   level rows 1 to 3, grades 1 to 5 (dec_cost 0, next_grade_exp 10 x grade), enhancement
//   levels 0 to 2 with zero attribute rows; no enhancement materials.
class UnitTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The store is a singleton, so rows built by an earlier test would still be there without
        // this reset.
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        Quillmere::Core::Util::RandomGenerator::Reset();
        // A fresh copy for each test, which makes it free to edit or erase rows.
        masters = SampleMasters();
        masters["unit_masters"] = json::array{UnitMaster(1, 12, Stats()), UnitMaster(2, 7, Stats())};
        json::array levels, levelAttrs, grades, gradeAttrs, enh, enhAttrs;
        for (int l = 1; l <= 3; ++l) {
            // Required experience grows with the level, so level 3 needs 3 x 30 = 90.
            levels.push_back(json::object{{"code", l}, {"level_group", 1}, {"level", l}, {"next_exp", 30 * l}});
            levelAttrs.push_back(WithStats({{"code", l}, {"level_attr_group", 1}, {"level", l}, {"power", 0}}, Stats()));
        }
        for (int g = 1; g <= 5; ++g) {
            // Code equals grade here, so a test that moves a unit to grade 4 sets both fields to 4
            // and needs 40 to go further.
            grades.push_back(json::object{{"code", g},     {"grade_group", 1}, {"grade", g},
                                          {"next_grade_exp", 10 * g}, {"dec_cost", 0}, {"awake_point", 0}});
            gradeAttrs.push_back(WithStats({{"code", g}, {"grade_attr_group", 1}, {"grade", g}}, Stats()));
        }
        for (int e = 0; e <= 2; ++e) {
            // Levels start at 0 and codes at 1, so level 0 has code 1, the pair that Own() gives a
            // new unit.
            enh.push_back(EnhancementRow(e + 1, e, json::array{}));
            enhAttrs.push_back(WithStats({{"code", e + 1}, {"enhancement_attr_group", 1}, {"level", e}}, Stats()));
        }
        masters["unit_level_masters"] = levels;
        masters["unit_level_attr_masters"] = levelAttrs;
        masters["unit_grade_masters"] = grades;
        masters["unit_grade_attr_masters"] = gradeAttrs;
        masters["unit_enhancement_masters"] = enh;
        masters["unit_enhancement_attr_masters"] = enhAttrs;
    }
    void TearDown() override {
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        // Drops a generator that a test installed, so its scripted values don't reach the next
        // test.
        Quillmere::Core::Util::RandomGenerator::Reset();
        PlayerTest::TearDown();
    }

    // Call this after the table edits and before reading master data. It may be called again after
    // more edits, but a unit already held keeps the master row it found first.
    void Load() { Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(masters); }

    // The key must name a table that is already there, since a value that isn't an array makes
    // as_array() fail. Assigning to the returned reference replaces the whole table.
    json::array& Table(const char* key) { return masters[key].as_array(); }

    // An owned unit in the registry: level 1, grade 1, enhancement level 0.
    static std::shared_ptr<Quillmere::Voranth2::VO::UnitVO> Own(int id, int unit_code, json::object extra = {}) {
        json::object o{{"id", id},        {"unit_code", unit_code}, {"level", 1},
                       {"grade", 1},      {"unit_grade_code", 1},   {"enhancement_level", 0},
                       {"unit_enhancement_code", 1}};
        // Extra keys come last and override the defaults. An id that is already held updates that
        // unit instead of adding one.
        for (const auto& kv : extra) o[kv.key()] = kv.value();
        return Quillmere::Voranth2::VO::UnitVOs::CreateAndUpdate(o);
    }

    // The test's working copy of the tables, which the store doesn't see until Load().
    json::object masters;
};

}  // namespace VoranthTest
