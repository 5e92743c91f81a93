#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/master/ServerDate.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct AchievementMasterVO;
struct ItemMasterVO;

// The player's progress on one achievement.
struct AchievementVO {
    enum class STATUS : int { Unachieved = 1, Achieved = 2, Completed = 3, Expired = 4 };

    int id = 0;
    int achievement_code = 0;
    STATUS status{};
    int kind_count = 0;
    std::string completed_at_str;

    // `vo` updated, or a new row; on a failing key `vo` keeps its values.
    static std::shared_ptr<AchievementVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<AchievementVO> vo = nullptr);

    // The earliest date without a text.
    ServerDate::LocalTime completed_at() const;
    // The master row, looked up on every call; the pass-throughs need it
    // (MasterDataException without one), the group tests are false without one.
    std::shared_ptr<AchievementMasterVO> master() const;
    std::string name() const;
    bool tutorial() const;
    int reward_item_count() const;
    std::shared_ptr<ItemMasterVO> reward_item_master() const;
    bool isUnachieved() const { return status == STATUS::Unachieved; }
    bool isAchieved() const { return status == STATUS::Achieved; }
    bool isCompleted() const { return status == STATUS::Completed; }
    bool isExpired() const { return status == STATUS::Expired; }
    bool isDailyGroup() const;
    bool isUnitGroup() const;
    bool isBattleGroup() const;
    bool isOtherGroup() const;
};

BOOST_DESCRIBE_STRUCT(AchievementVO, (), (id, achievement_code, status, kind_count))

class AchievementVOs : public Registry<AchievementVOs, AchievementVO> {
public:
    static RowPtr FindByAchievementCode(int achievementCode);
    // Tutorial goals still to be completed (unachieved or achieved), in list order.
    static RowList<AchievementVO> FindAllCompleteTutorials();
    static bool isExistAchieved();
    // Each row replaces the row of its code or is appended; rows the reply does not list
    // stay. The whole reply is read first.
    static void Update(const boost::json::value& json);
};

// The reply of receiving achievement rewards: the rank before and after.
struct AchievementResultVO {
    int rank = 0;
    int rank_was = 0;
    int rank_exp = 0;
    int rank_exp_was = 0;

    // Also updates AchievementVOs from the reply's "achievements" (required).
    static std::shared_ptr<AchievementResultVO> Create(const boost::json::value& json);
    // The four values only; changes nothing.
    static std::shared_ptr<AchievementResultVO> Read(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(AchievementResultVO, (), (rank, rank_was, rank_exp, rank_exp_was))

}  // namespace Quillmere::Voranth2::VO
