/*
 * Holds the data of one battle action: what was done, by whom, to whom, and the limit points
 * afterwards. The Create functions build the objects from JSON, and the describe macros expose the
 * plain fields to reflection.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/Unit.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// What an action was.
struct ActionDetail {
    static constexpr const char* ACTION_ATTACK = "attack";
    static constexpr const char* ACTION_ABILITY = "ability";
    static constexpr const char* ACTION_DOUBLE_ABILITY = "double_ability";
    static constexpr const char* ACTION_PARALYZE = "paralyze";
    static constexpr const char* ACTION_AFTER_BATTLE_RECOVER = "after_battle_recover";
    static constexpr const char* ACTION_COUNTER = "counter";

    std::string action;
    std::string name;
    int id = 0;
    int code = 0;
    int ability_kind = 0;

    static std::shared_ptr<ActionDetail> Create(const boost::json::value& json);
    // Compares the exact text, so "double_ability" counts as an ability while "counter",
    // "paralyze" and a default, empty action do not.
    bool isAbilityAction() const { return action == ACTION_ABILITY || action == ACTION_DOUBLE_ABILITY; }
};
// Reflection sees just the fields named in this list; a field added to the struct must be added
// here too, or code that walks the described members will pass over it.
BOOST_DESCRIBE_STRUCT(ActionDetail, (), (action, name, id, code, ability_kind))

// A party's limit points after an action.
struct LimitPointInfo {
    int player_id = 0;
    int limit_point = 0;

    static std::shared_ptr<LimitPointInfo> Create(const boost::json::value& json);
};
BOOST_DESCRIBE_STRUCT(LimitPointInfo, (), (player_id, limit_point))

// The payload of "action" and "after_battle_recover"; all four keys are required.
struct ActionInfo {
    std::shared_ptr<ActionDetail> action;
    std::vector<std::shared_ptr<Unit>> targets;
    std::shared_ptr<Unit> actor;
    std::vector<std::shared_ptr<LimitPointInfo>> limitPointInfos;

    static std::shared_ptr<ActionInfo> Create(const boost::json::value& json, int64_t unixTime);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
