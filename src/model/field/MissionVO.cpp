/*
 * Merges server progress on a mission into a record and judges it against the master row: whether
 * the targets are met and which reward applies.
 */
#include "model/field/MissionVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<MissionVO> MissionVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<MissionVO> vo) {
    if (json.is_null()) return nullptr;
    JsonRead::Object(json);
    auto next = std::make_shared<MissionVO>(vo ? *vo : MissionVO{});
    Mapped(json, next);
    // Looked up after the merge, so it follows the code the record now holds.
    next->masterVO = MasterVO::GetMissionMasterVO(next->mission_code);
    if (!vo) return next;
    *vo = *next;
    return vo;
}

std::shared_ptr<ItemMasterVO> MissionVO::rewardItemVO() const {
    if (!masterVO) return nullptr;
    return achieve_count != 0 ? masterVO->repeatRewardItemVO() : masterVO->firstRewardItemVO();
}

// Tests achieve_count just as rewardItemVO does, so item and amount belong together: 0 gives the
// first reward, 1 the repeat one.
int MissionVO::rewardItemNum() const {
    if (!masterVO) return 0;
    return achieve_count != 0 ? masterVO->repeat_reward_item_num : masterVO->first_reward_item_num;
}

int MissionVO::TotalEnemyUnitNum(int index) const {
    const int totals[] = {total_enemy_unit1_num, total_enemy_unit2_num, total_enemy_unit3_num, total_enemy_unit4_num};
    return index >= 0 && index < 4 ? totals[index] : 0;
}

bool MissionVO::canAchieve() const {
    if (!masterVO) return false;
    // Targets are compared one by one, without offsetting: totals of 5, 0, 0, 0 against 3, 1, 0, 0
    // fail at index 1.
    for (int i = 0; i < 4; ++i)
        if (TotalEnemyUnitNum(i) < masterVO->EnemyUnitNum(i)) return false;
    return true;
}

}  // namespace Quillmere::Voranth2::VO
