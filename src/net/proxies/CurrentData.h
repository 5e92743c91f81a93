#pragma once

#include <memory>

#include "model/battle/BattleVO.h"
#include "model/field/FieldVO.h"
#include "model/field/QuestVO.h"

namespace Quillmere::Voranth2::Proxy {

// The field the server has put the player into and the battle it has started (the
// application root's CurrentFieldVO and CurrentBattleVO), which the field, quest and battle
// proxies replace.
struct CurrentData {
    static std::shared_ptr<VO::FieldVO>& CurrentFieldVO();
    static std::shared_ptr<VO::BattleVO>& CurrentBattleVO();
    // The player's current quest: the quest state of MyPlayerVO.current_quest_code; null
    // when there is none.
    static std::shared_ptr<VO::QuestVO> CurrentQuest();
    static void Reset();
};

}  // namespace Quillmere::Voranth2::Proxy
