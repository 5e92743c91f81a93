#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/battle/BattleResultVO.h"
#include "model/master/EnemyMasterRows.h"

namespace Quillmere::Voranth2::VO {

// The battle in progress, as the server runs it.
struct BattleVO {
    enum class Mode : int { ERROR = -1, BEFORE_START = 0, IN_BATTLE = 1, FINALIZE = 3, FINISHED = 10, ANSWER = 100 };
    enum class BattleType : int { SOLO = 0, RAID = 1 };

    int id = 0;
    int owner_id = 0;
    int field_id = 0;
    int field_code = 0;
    int enemy_group_code = 0;
    int status = 0;
    // Milliseconds.
    int limit_time = 0;
    std::string ws_url;
    std::string bgm_asset_name;
    Mode mode{};
    BattleType battleType{};
    std::shared_ptr<BattleResultVO> battleResultVO = std::make_shared<BattleResultVO>();
    float remain_sec = 0.0f;

    // `json` is the battle-start reply's "battle"; the group's enemies join EnemyBattleUnitVOs
    // (none, logged, when the group is not in the master data).
    static std::shared_ptr<BattleVO> Create(const boost::json::value& json);

    // Kept once found (a missing row is looked up again).
    std::shared_ptr<EnemyGroupMasterVO> enemyGroupMasterVO() const;
    // The field's battle background; "default" without a field row or a background name.
    std::string scene_name() const;
    // ws_url?player_id=<own id>&battle_id=<id>
    std::string wsUrl() const;
    bool IsOwner() const;
    bool IsRaidBattle() const { return battleType == BattleType::RAID; }

private:
    mutable std::shared_ptr<EnemyGroupMasterVO> _enemyGroupMasterVO;
};

BOOST_DESCRIBE_STRUCT(BattleVO, (), (id, owner_id, field_id, field_code, enemy_group_code, status, limit_time, ws_url, bgm_asset_name, mode, battleType))

}  // namespace Quillmere::Voranth2::VO
