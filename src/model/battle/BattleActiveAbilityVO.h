#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/units/ActiveAbilityBaseVO.h"

namespace Quillmere::Voranth2::VO {

// An ability a player unit carries into battle, with the ratios its equipment adds.
class BattleActiveAbilityVO : public ActiveAbilityBaseVO {
public:
    int max_ep_gain_lp_ratio = 0;
    int max_ep_use_mp_ratio = 0;
    int max_ep_damage_ratio = 0;
    int max_ep_rt_ratio = 0;
    int left_msec = 0;
    // Counted down on the client.
    float leftSec = 0.0f;

    BattleActiveAbilityVO() = default;
    BattleActiveAbilityVO(const BattleActiveAbilityVO&) = default;
    BattleActiveAbilityVO& operator=(const BattleActiveAbilityVO&) = default;

    // Maps by name onto `vo` (a new ability when null); nested objects are not read.
    static std::shared_ptr<BattleActiveAbilityVO> CreateAndUpdate(const boost::json::value& json,
                                                                  std::shared_ptr<BattleActiveAbilityVO> vo);

    // The master's figures with the ratios applied, rounded up.
    int mp() const override;
    int recast_sec() const override;
    int charge_limit_point() const override;

    void Reset() { left_msec = 0; }
    void ResetLeftSec() { leftSec = static_cast<float>(left_msec) / 1000.0f; }
    void UpdateLeftSec(float deltaTime);
    // KeyNotFoundException for a target kind without a label.
    std::string ability_target_label() const;
    bool IsAllyTargetKind() const;
};

BOOST_DESCRIBE_STRUCT(BattleActiveAbilityVO, (ActiveAbilityBaseVO),
                      (max_ep_gain_lp_ratio, max_ep_use_mp_ratio, max_ep_damage_ratio, max_ep_rt_ratio, left_msec))

}  // namespace Quillmere::Voranth2::VO
