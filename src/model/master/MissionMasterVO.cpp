/*
 * Builds mission rows and resolves the codes they hold into item and enemy unit rows. The lookups
 * ask MasterVO on first use and keep the found pointer in mutable members of the row, so they can
 * stay const.
 */
#include "model/master/MissionMasterVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

namespace {
// `cache` is the caller's own member, passed by reference so that one function can fill any of the
// three item slots. The code is tested first, so a row without an item never reaches MasterVO.
std::shared_ptr<ItemMasterVO> KeptItem(std::shared_ptr<ItemMasterVO>& cache, int code) {
    if (code <= 0) return nullptr;
    if (!cache) cache = MasterVO::GetItemMasterVO(code);
    return cache;
}
}  // namespace

std::shared_ptr<MissionMasterVO> MissionMasterVO::Create(const MasterValue& json) {
    return Mapped<MissionMasterVO>(json);
}

std::shared_ptr<ItemMasterVO> MissionMasterVO::requiredItemVO() const {
    return KeptItem(_requiredItemVO, required_item_code);
}
std::shared_ptr<ItemMasterVO> MissionMasterVO::firstRewardItemVO() const {
    return KeptItem(_firstRewardItemVO, first_reward_item_code);
}
std::shared_ptr<ItemMasterVO> MissionMasterVO::repeatRewardItemVO() const {
    return KeptItem(_repeatRewardItemVO, repeat_reward_item_code);
}

int MissionMasterVO::EnemyUnitCode(int index) const {
    // Index 2 gives enemy_unit3_code; -1 or 4 gives 0, which callers read as no unit.
    const int codes[] = {enemy_unit1_code, enemy_unit2_code, enemy_unit3_code, enemy_unit4_code};
    return index >= 0 && index < 4 ? codes[index] : 0;
}

int MissionMasterVO::EnemyUnitNum(int index) const {
    const int nums[] = {enemy_unit1_num, enemy_unit2_num, enemy_unit3_num, enemy_unit4_num};
    return index >= 0 && index < 4 ? nums[index] : 0;
}

std::shared_ptr<EnemyUnitMasterVO> MissionMasterVO::EnemyUnit(int index) const {
    const int code = EnemyUnitCode(index);
    // An index outside 0 to 3 also ends here, because its code is 0; the array access below relies
    // on that.
    if (code <= 0) return nullptr;
    auto& cache = _enemyUnitVOs[index];
    if (!cache) cache = MasterVO::GetEnemyUnitMasterVO(code);
    return cache;
}

}  // namespace Quillmere::Voranth2::VO
