/*
 * Builds the running battle from the start reply and answers what depends on other data: the enemy
 * group, the background scene, the socket address and ownership. Create also fills the shared
 * EnemyBattleUnitVOs list, and the own player's id comes from PlayerState.
 */
#include "model/battle/BattleVO.h"

#include "model/battle/EnemyBattleUnitVO.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<BattleVO> BattleVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto battle = Mapped<BattleVO>(json);
    // Seconds for the countdown: a limit_time of 90000 gives 90.0.
    battle->remain_sec = static_cast<float>(battle->limit_time) / 1000.0f;
    auto group = battle->enemyGroupMasterVO();
    if (!group) {
        Platform::Log::Warning("[BattleVO] no enemy group row for code " + std::to_string(battle->enemy_group_code));
        return battle;
    }
    // Replaces any name mapped from the reply; without a group row, the mapped one stays.
    battle->bgm_asset_name = group->bgm_asset_name;
    EnemyBattleUnitVOs::Create(group->enemy_unit_codes);
    return battle;
}

std::shared_ptr<EnemyGroupMasterVO> BattleVO::enemyGroupMasterVO() const {
    // Once a row is kept, a later change of enemy_group_code has no effect here.
    if (!_enemyGroupMasterVO) _enemyGroupMasterVO = MasterVO::GetEnemyGroupMasterVO(enemy_group_code);
    return _enemyGroupMasterVO;
}

std::string BattleVO::scene_name() const {
    auto field = MasterVO::GetFieldMasterVO(field_code);
    // A row without a background name would load no scene.
    if (!field || field->battle_asset_name.empty()) return "default";
    return field->battle_asset_name;
}

std::string BattleVO::wsUrl() const {
    return ws_url + "?player_id=" + std::to_string(PlayerState::MyPlayer()->id) + "&battle_id=" + std::to_string(id);
}

bool BattleVO::IsOwner() const { return PlayerState::MyPlayer()->id == owner_id; }

}  // namespace Quillmere::Voranth2::VO
