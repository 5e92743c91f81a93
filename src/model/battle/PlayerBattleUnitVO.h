#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleActiveAbilityVO.h"
#include "model/battle/BattleUnitVO.h"
#include "model/player/Registry.h"
#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::VO {

// A player's unit in battle (in a raid possibly another player's). What it reads of its
// owned-unit record answers defaults while it has none.
class PlayerBattleUnitVO : public BattleUnitVO {
public:
    int player_id = 0;
    int level = 0;
    bool is_set = false;
    std::string player_name;
    bool action_inquiry = false;
    int until_next_turn = 0;
    int atb_total_msec = 0;
    // Slot 0 to 3 in the party's formation; -1 when the party had no slot for it.
    int formationIndex = 0;
    int partyPosition = 0;
    float nextTurnSec = 0.0f;
    float maxTurnSec = 0.0f;
    std::shared_ptr<UnitVO> unitVO;
    std::vector<std::shared_ptr<BattleActiveAbilityVO>> battle_active_abilities;

    PlayerBattleUnitVO() = default;
    PlayerBattleUnitVO(const PlayerBattleUnitVO&) = default;
    PlayerBattleUnitVO& operator=(const PlayerBattleUnitVO&) = default;

    // Maps one unit object onto `vo` (a new unit when null) and returns it. The whole
    // object is read before `vo` or any of its abilities changes.
    static std::shared_ptr<PlayerBattleUnitVO> CreateAndUpdate(const boost::json::value& json,
                                                               std::shared_ptr<PlayerBattleUnitVO> vo);

    // A copy with copies of the abilities, to try a message on.
    std::shared_ptr<PlayerBattleUnitVO> DeepCopy() const;

    std::string name() const override;
    void name(const std::string&) override {}
    int positionInTheParty() const override { return formationIndex + 1; }

    int unit_code() const { return code; }
    void unit_code(int value) { code = value; }
    bool in_first_order_party() const { return unitVO && unitVO->in_first_order_party(); }
    std::string asset_name() const { return unitVO ? unitVO->asset_name() : std::string(); }
    std::string weapon_asset_name() const { return unitVO ? unitVO->weapon_asset_name() : std::string(); }
    std::string voice_asset_name() const { return unitVO ? unitVO->voice_asset_name() : std::string(); }
    int kind() const { return unitVO ? unitVO->kind() : 0; }
    Role role() const;
    int next_exp() const { return unitVO ? unitVO->next_exp() : 0; }
    int level_group() const { return unitVO ? unitVO->level_group() : 0; }
    int max_level() const { return unitVO ? unitVO->max_level() : 0; }
    int unit_hair_color_code() const { return unitVO ? unitVO->unit_hair_color_code : 0; }
    int exp() const { return unitVO ? unitVO->exp : 0; }
    std::string face_icon_image_path() const { return unitVO ? unitVO->FaceIconAssetAddress() : std::string(); }
    // The unit's own figures while a recorded tutorial battle is replayed.
    int unitVOmaxHp() const;
    int unitVOmaxMp() const;
    bool IsSelf() const;
    bool IsMainParty() const { return IsSelf() && party_index == 0; }
    bool IsForward() const;
    bool IsMiddle() const;
    bool IsBack() const;
    bool HasVoice() const { return !voice_asset_name().empty(); }
    std::vector<std::shared_ptr<BattleActiveAbilityVO>> active_abilities() const;
    std::vector<std::shared_ptr<BattleActiveAbilityVO>> limit_break_abilities() const;

    // The first carried ability whose master row has that code; null when none.
    std::shared_ptr<BattleActiveAbilityVO> GetBattleActiveAbilityVO(int code) const;
    void ResetNextTurnSec();
    void ClearBuff();
    // A stunned unit's gauge stands still.
    void UpdateNextTurnSec(float deltaTime);
    // The gauge, then every ability's recast timer (which runs on under a stun).
    void UpdateDeltaTime(float deltaTime);
};

BOOST_DESCRIBE_STRUCT(PlayerBattleUnitVO, (BattleUnitVO),
                      (player_id, level, is_set, player_name, action_inquiry, until_next_turn, atb_total_msec,
                       formationIndex, partyPosition))

// The player units of the current battle.
class PlayerBattleUnitVOs : public Registry<PlayerBattleUnitVOs, PlayerBattleUnitVO> {
public:
    // An object: the upserted unit. An array: each element upserted in order, then null.
    // The whole argument is read before any unit changes.
    static RowPtr CreateAndUpdate(const boost::json::value& json);
    static RowPtr CreateAndUpdateInternal(const boost::json::value& json);
    static bool IsDeadAnyone();
    // Descending party_index.
    static void SortPartyIndex();
    static RowList<PlayerBattleUnitVO> GetListIsAliveOnTheServer();
    static RowList<PlayerBattleUnitVO> GetListIsDeadOnTheServer();
};

}  // namespace Quillmere::Voranth2::VO
