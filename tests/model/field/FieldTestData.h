/*
 * Builds JSON master rows and loads them for tests of fields, enemies and quests. A test puts rows
 * into `masters` through Table() and then calls Load(), which hands the whole object to the shared
 * MasterVO, so rows must be in place before that call. The fixture also resets the random
 * generator and the model environment around each test.
 */
#pragma once

#include <boost/json.hpp>

#include <string>

#include "core/util/RandomGenerator.h"
#include "model/ModelEnvironment.h"
#include "model/player/PlayerTest.h"
#include "model/units/UnitTestData.h"

namespace VoranthTest {

// Master rows of the field world, with only the keys their factories require beside
// the ones a test sets.
inline json::object EnemyUnit(int code, const std::string& asset) {
    // The name follows from the code, as in "enemy2" for 2, while the asset name is free, so two
    // units can share one.
    return json::object{{"code", code}, {"asset_name", asset}, {"name", "enemy" + std::to_string(code)},
                        {"attacks", json::array{}}};
}
inline json::object Drop(int group, int item, int ratio, int id = 0) {
    return json::object{{"id", id}, {"enemy_group_code", group}, {"item_code", item}, {"drop_num", 1}, {"drop_ratio", ratio}};
}
inline json::object EnemyGroup(int code, json::array units, json::array drops = {}) {
    return json::object{{"id", code}, {"code", code}, {"enemy_unit_codes", std::move(units)},
                        {"enemy_drop_item_masters", std::move(drops)}};
}
inline json::object FieldObject(int code, int field, int quest, int kind, int group = 0, int oid = 0) {
    // The two balloon texts differ so that a test can tell which one an object's state has picked.
    return json::object{{"code", code},   {"field_code", field},       {"quest_code", quest}, {"oid", oid},
                        {"kind", kind},   {"enemy_group_code", group}, {"baloon_text", "on"}, {"baloon_text2", "off"}};
}
inline json::object Encount(int code, int field, int group, int weight) {
    return json::object{{"code", code},   {"field_code", field}, {"enemy_group_code", group},
                        {"weight", weight}, {"action_pattern", 1}};
}
inline json::object Field(int code, int kind, json::array objects = {}, json::array encounts = {}) {
    // Nested rows keep the field code they were built with; nothing copies `code` into them, so
    // callers pass the same number twice.
    return json::object{{"code", code}, {"kind", kind}, {"name", "field" + std::to_string(code)},
                        {"field_object_masters", std::move(objects)}, {"field_encount_masters", std::move(encounts)}};
}
inline json::object Quest(int code, int field, int type, const std::string& title = "", json::value sub = nullptr) {
    // sub_title is written even when it is null, so the key is present either way.
    return json::object{{"code", code}, {"field_code", field}, {"quest_type", type}, {"title", title}, {"sub_title", sub}};
}

// Every table empty except what a test puts in `masters` before Load().
class FieldTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Quillmere::Core::Util::RandomGenerator::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        masters = SampleMasters();
        // Arrays are emptied in place and their keys kept, so Table() finds an array under each
        // table that SampleMasters() supplies.
        for (auto& entry : masters)
            if (entry.value().is_array()) entry.value() = json::array();
    }
    // Drops a generator installed by a test, which would otherwise carry over into the next one.
    void TearDown() override {
        Quillmere::Core::Util::RandomGenerator::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        PlayerTest::TearDown();
    }
    void Load() { Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(masters); }
    // The reference points into `masters`, so do not keep it across an assignment to that object.
    // For an unknown key, operator[] inserts a null and as_array() then throws.
    json::array& Table(const char* key) { return masters[key].as_array(); }

    json::object masters;
};

}  // namespace VoranthTest
