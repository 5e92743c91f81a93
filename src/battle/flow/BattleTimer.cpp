/*
 * Turns the current battle's remaining seconds into display text on each Update.
 */
#include "battle/flow/BattleTimer.h"

#include "battle/flow/BattleAlias.h"
#include "core/util/UtilsText.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::string BattleTimer::TimeText(float remain_sec) {
    return Core::Util::Utils::ConvertSecToTimeString(remain_sec, false, true);
}

void BattleTimer::Update() {
    // With no current battle, timerText keeps its last value.
    if (auto& battle = BattleAlias::currentBattleVO()) timerText = TimeText(battle->remain_sec);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
