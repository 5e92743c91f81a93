#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/master/MissionMasterVO.h"

namespace Quillmere::Voranth2::VO {

struct EnemyUnitMasterVO;
struct ItemMasterVO;

// The player's progress on one board mission. The pass-throughs answer null and 0
// without a master row.
struct MissionVO {
    int id = 0;
    int mission_code = 0;
    int total_enemy_unit1_num = 0;
    int total_enemy_unit2_num = 0;
    int total_enemy_unit3_num = 0;
    int total_enemy_unit4_num = 0;
    int achieve_count = 0;
    std::shared_ptr<MissionMasterVO> masterVO;

    // Null for a JSON null; otherwise `vo` (a new record when null) mapped, read whole
    // before it changes, with the master row of mission_code attached.
    static std::shared_ptr<MissionVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<MissionVO> vo);

    bool isFirstChallenge() const { return achieve_count == 0; }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit1VO() const { return masterVO ? masterVO->enemyUnit1VO() : nullptr; }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit2VO() const { return masterVO ? masterVO->enemyUnit2VO() : nullptr; }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit3VO() const { return masterVO ? masterVO->enemyUnit3VO() : nullptr; }
    std::shared_ptr<EnemyUnitMasterVO> enemyUnit4VO() const { return masterVO ? masterVO->enemyUnit4VO() : nullptr; }
    int enemy_unit1_num() const { return masterVO ? masterVO->enemy_unit1_num : 0; }
    int enemy_unit2_num() const { return masterVO ? masterVO->enemy_unit2_num : 0; }
    int enemy_unit3_num() const { return masterVO ? masterVO->enemy_unit3_num : 0; }
    int enemy_unit4_num() const { return masterVO ? masterVO->enemy_unit4_num : 0; }
    // The repeat reward from the first clear on, the first reward before it.
    std::shared_ptr<ItemMasterVO> rewardItemVO() const;
    int rewardItemNum() const;
    // Every target has been defeated as often as the master asks; false without a master row.
    bool canAchieve() const;
    // Targets 1 to 4 defeated so far, by index 0 to 3.
    int TotalEnemyUnitNum(int index) const;
};

BOOST_DESCRIBE_STRUCT(MissionVO, (),
                      (id, mission_code, total_enemy_unit1_num, total_enemy_unit2_num, total_enemy_unit3_num,
                       total_enemy_unit4_num, achieve_count))

}  // namespace Quillmere::Voranth2::VO
