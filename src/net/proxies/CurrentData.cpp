/*
 * Keeps the current field and battle in function-local statics that start out null; the getters
 * return references, so assigning through one replaces the shared pointer for every user.
 */
#include "net/proxies/CurrentData.h"

#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::Proxy {

std::shared_ptr<VO::FieldVO>& CurrentData::CurrentFieldVO() {
    static std::shared_ptr<VO::FieldVO> field;
    return field;
}

std::shared_ptr<VO::BattleVO>& CurrentData::CurrentBattleVO() {
    static std::shared_ptr<VO::BattleVO> battle;
    return battle;
}

std::shared_ptr<VO::QuestVO> CurrentData::CurrentQuest() {
    const int code = VO::PlayerState::MyPlayer()->current_quest_code;
    // A code of 0 or below means no quest.
    return code > 0 ? VO::QuestVOs::FindByQuestCode(code) : nullptr;
}

void CurrentData::Reset() {
    CurrentFieldVO().reset();
    CurrentBattleVO().reset();
}

}  // namespace Quillmere::Voranth2::Proxy
