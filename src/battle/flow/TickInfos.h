#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "battle/flow/Unit.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One tick of a regeneration or damage-over-time buff: "actor" and the buff's keys beside it.
struct HotDotInfo {
    int value = 0;
    std::shared_ptr<Unit> actor;
    std::shared_ptr<Buff> buff;

    static std::shared_ptr<HotDotInfo> Create(const boost::json::value& json, int64_t unixTime);
};
BOOST_DESCRIBE_STRUCT(HotDotInfo, (), (value))

// HP restored by a burst; both keys are required.
struct HpBurstInfo {
    int value = 0;
    std::shared_ptr<Unit> actor;

    static std::shared_ptr<HpBurstInfo> Create(const boost::json::value& json, int64_t unixTime);
};
BOOST_DESCRIBE_STRUCT(HpBurstInfo, (), (value))

struct NextAutoTargetInfo {
    int player_id = 0;
    int target_index = 0;

    static std::shared_ptr<NextAutoTargetInfo> Create(const boost::json::value& json);
};
BOOST_DESCRIBE_STRUCT(NextAutoTargetInfo, (), (player_id, target_index))

// An enemy preparing a stance.
struct StancePrepareInfo {
    int battle_index = 0;
    std::string name;
    int stance_sec = 0;

    static std::shared_ptr<StancePrepareInfo> Create(const boost::json::value& json);
};
BOOST_DESCRIBE_STRUCT(StancePrepareInfo, (), (battle_index, name, stance_sec))

}  // namespace Quillmere::Voranth2::Scenes::Battle
