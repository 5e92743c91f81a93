/*
 * Drops HP updates that arrive late, so an older figure can't replace a newer one.
 */
#include "model/battle/BattleUnitVO.h"

namespace Quillmere::Voranth2::VO {

void BattleUnitVO::UpdateBattleRealHp(int value, int64_t unixTime) {
    // Equal times pass: of two updates with one timestamp, the later call wins.
    if (unixTime < updateTime) return;
    updateTime = unixTime;
    battle_real_hp = value;
}

}  // namespace Quillmere::Voranth2::VO
