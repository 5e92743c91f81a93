/*
 * Declares the mission row: plain fields read from the master data, plus const lookups that turn
 * its codes into shared rows. The four enemy targets are separate numbered fields, and the
 * index-based methods give them one common access path, which the enemyUnit1VO to enemyUnit4VO
 * shorthands use too.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// The board mission master row.
namespace Quillmere::Voranth2::VO {

// Declared only, since a shared_ptr can hold an incomplete type; code that reads through these
// pointers must include the full definitions.
struct EnemyUnitMasterVO;
struct ItemMasterVO;

// One row of "mission_masters".
struct MissionMasterVO {
    int code = 0;
    int field_object_code = 0;
    std::string title;
    int required_item_code = 0;
    int required_item_num = 0;
    int first_reward_item_code = 0;
    int first_reward_item_num = 0;
    int repeat_reward_item_code = 0;
    int repeat_reward_item_num = 0;
    int mission_min = 0;
    // Each target is a pair of code and number. A code of 0 or less leaves the target without a
    // unit, whatever its number says.
    int enemy_unit1_code = 0;
    int enemy_unit1_num = 0;
    int enemy_unit2_code = 0;
    int enemy_unit2_num = 0;
    int enemy_unit3_code = 0;
    int enemy_unit3_num = 0;
    int enemy_unit4_code = 0;
    int enemy_unit4_num = 0;

    static std::shared_ptr<MissionMasterVO> Create(const MasterValue& json);

    // The rows of the codes; null for a code of 0 or less. Kept once found (a missing
    // row is looked up again).
    std::shared_ptr<ItemMasterVO> requiredItemVO() const;
    std::shared_ptr<ItemMasterVO> firstRewardItemVO() const;
    std::shared_ptr<ItemMasterVO> repeatRewardItemVO() const;
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit1VO() const { return EnemyUnit(0); }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit2VO() const { return EnemyUnit(1); }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit3VO() const { return EnemyUnit(2); }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit4VO() const { return EnemyUnit(3); }

    // Target 1 to 4 by index 0 to 3.
    int EnemyUnitCode(int index) const;
    // Gives 0 for an index outside 0 to 3, and does not look at the target's code.
    int EnemyUnitNum(int index) const;
    std::shared_ptr<EnemyUnitMasterVO> EnemyUnit(int index) const;

private:
    // Filled from const methods without a lock, so callers on several threads must synchronise
    // their use of one row.
    mutable std::shared_ptr<ItemMasterVO> _requiredItemVO, _firstRewardItemVO, _repeatRewardItemVO;
    mutable std::shared_ptr<EnemyUnitMasterVO> _enemyUnitVOs[4];
};

// Boost.Describe does not find members by itself: a new field stays invisible to reflection until
// it is listed here. The private caches are left out.
BOOST_DESCRIBE_STRUCT(MissionMasterVO, (), (code, field_object_code, title, required_item_code, required_item_num, first_reward_item_code, first_reward_item_num, repeat_reward_item_code, repeat_reward_item_num, mission_min, enemy_unit1_code, enemy_unit1_num, enemy_unit2_code, enemy_unit2_num, enemy_unit3_code, enemy_unit3_num, enemy_unit4_code, enemy_unit4_num))

}  // namespace Quillmere::Voranth2::VO
