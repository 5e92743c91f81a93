#pragma once

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <map>
#include <memory>

#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::VO {

// Per-unit figures of a finished battle, keyed by player battle unit id. A map is null
// when the reply lacks its group.
struct BattleAchievementVO {
    using Dictionary = std::map<int, int>;

    std::shared_ptr<Dictionary> takeDamages;
    std::shared_ptr<Dictionary> takeDamagesCount;
    std::shared_ptr<Dictionary> giveDamages;
    std::shared_ptr<Dictionary> giveDamagesCount;
    std::shared_ptr<Dictionary> heal;
    std::shared_ptr<Dictionary> healCount;

    // A group key needs its count key (KeyNotFoundException).
    static std::shared_ptr<BattleAchievementVO> Create(const boost::json::value& json);
    // Decimal keys to the amounts as positive values; ArgumentException for a key that is
    // no 32-bit decimal or that repeats another's number.
    static std::shared_ptr<Dictionary> CreateDictionary(const boost::json::value& json);
};

// What the server answers when a battle ends.
struct BattleResultVO {
    enum class BackTo : int { home = 1, field = 2, town = 4 };

    bool won = false;
    int unit_exp = 0;
    // Read, not applied: the caller credits it after storing the result.
    std::shared_ptr<ItemResourceVO> item_resource;
    std::shared_ptr<BattleAchievementVO> achievementVO;
    int total_time = 0;
    int story_code = 0;
    BackTo back_to{};
    // The reply's updated units, kept for the result screen; null when not given.
    boost::json::value unitDataJson;

    // "achievement" and "back_to" are required (null accepted).
    static std::shared_ptr<BattleResultVO> Create(const boost::json::value& json, const boost::json::value& unitDataJson);
};

BOOST_DESCRIBE_STRUCT(BattleResultVO, (), (won, unit_exp, total_time, story_code))

// One element of a battle skip's results; its rewards are credited while it is read.
struct BattleSkipResultVO {
    int unit_exp = 0;
    std::shared_ptr<ItemResourceVO> item_resource;

    // Reads the result and its rewards' rows; credits nothing (the skip's handler does).
    static std::shared_ptr<BattleSkipResultVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(BattleSkipResultVO, (), (unit_exp))

}  // namespace Quillmere::Voranth2::VO
