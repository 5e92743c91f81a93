#pragma once

#include <memory>

#include "model/battle/BattleActiveAbilityVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// A button that stands for one ability of one unit: the limit-break buttons and the skill
// panel's buttons.
class SkillButtonBase : public Platform::Component {
public:
    const std::shared_ptr<VO::PlayerBattleUnitVO>& PlayerBattleUnitVO() const { return _playerBattleUnitVO; }
    const std::shared_ptr<VO::BattleActiveAbilityVO>& BattleActiveAbilityVO() const { return _battleActiveAbilityVO; }

protected:
    std::shared_ptr<VO::PlayerBattleUnitVO> _playerBattleUnitVO;
    std::shared_ptr<VO::BattleActiveAbilityVO> _battleActiveAbilityVO;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
