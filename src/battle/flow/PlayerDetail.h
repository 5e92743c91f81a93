#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/Unit.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One player of the battle with his units.
struct PlayerDetail {
    enum class OPERATION : int { NONE = 0, DISABLE_AUTO_ABILITY = 1 };

    // Limit-break abilities already used in this battle.
    std::vector<int> casted_ability_ids;
    int player_id = 0;
    int limit_point = 0;
    int target_index = 0;
    std::string name;
    OPERATION operation = OPERATION::NONE;
    std::vector<std::shared_ptr<Unit>> units;

    static std::shared_ptr<PlayerDetail> Create(const boost::json::value& json, int64_t unixTime);
    void AddCastedAbilityIdIfNeeded(int id);
};
BOOST_DESCRIBE_STRUCT(PlayerDetail, (), (player_id, limit_point, target_index, name))

}  // namespace Quillmere::Voranth2::Scenes::Battle
