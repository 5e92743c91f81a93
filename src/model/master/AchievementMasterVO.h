/*
 * Holds one achievement with its condition, reward and period, and gives typed access to them.
 * Create fills the fields; the getters work from the stored codes and texts on each call and keep
 * no result, so they follow later changes to the fields.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/ServerDate.h"

// The achievement master row.
namespace Quillmere::Voranth2::VO {

// A forward declaration is enough here, as the type is only named inside a shared_ptr. Code that
// reads the reward item's fields needs the full definition.
struct ItemMasterVO;

// One row of "achievement_masters".
struct AchievementMasterVO {
    enum class CATEGORY : int { Daily = 0, Total = 1, Event = 2 };
    enum class GROUP : int { Daily = 1, Unit = 2, Battle = 3, Other = 4 };
    enum class KIND : int { Immediately = 1, AllDaily = 2, LimitBreak = 10, Unit = 20, UnitGrade = 21, UnitEnhancement = 22, UnitLevel = 23, UnitEnhancementGrade = 24, BattleWin = 30, BattleRaid = 31, BattleEnemyDefeat = 32, BattleAreaDefeat = 33, QuestComplete = 40, EquipmentCompose = 50, GachaCount = 51, UseAp = 52 };

    int code = 0;
    std::string name;
    // Zero initialisation makes this Daily, whereas group_code and kind start at 0, which matches
    // none of their enumerators.
    CATEGORY category{};
    GROUP group_code{};
    int position = 0;
    int precondition_code = 0;
    bool tutorial = false;
    KIND kind{};
    int kind_code = 0;
    int kind_count = 0;
    int reward_item_code = 0;
    int reward_item_count = 0;
    std::string beginning_at;
    std::string end_at;

    static std::shared_ptr<AchievementMasterVO> Create(const MasterValue& json);

    // Looked up on every call; null when none.
    std::shared_ptr<AchievementMasterVO> precondition_master() const;
    std::shared_ptr<ItemMasterVO> reward_item_master() const;
    // The period: the earliest and the latest date without a text; DateFormatException
    // for a text that is no date.
    ServerDate::LocalTime beginning_at_dateTime() const;
    ServerDate::LocalTime end_at_dateTime() const;
    // These four tests read group_code, not category, whose Daily is 0 and not 1. A group outside
    // the enumerators makes all four false.
    bool isDailyGroup() const { return group_code == GROUP::Daily; }
    bool isUnitGroup() const { return group_code == GROUP::Unit; }
    bool isBattleGroup() const { return group_code == GROUP::Battle; }
    bool isOtherGroup() const { return group_code == GROUP::Other; }
};

// Reflection sees only the members listed here, so a new field has to be added to this list too.
BOOST_DESCRIBE_STRUCT(AchievementMasterVO, (), (code, name, category, group_code, position, precondition_code, tutorial, kind, kind_code, kind_count, reward_item_code, reward_item_count, beginning_at, end_at))

}  // namespace Quillmere::Voranth2::VO
