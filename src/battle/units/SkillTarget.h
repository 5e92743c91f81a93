#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleActiveAbilityVO.h"
#include "model/battle/BattleUnitVO.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"

namespace Quillmere::Voranth2::Scenes::Battle {

class SkillTargetMaker;

// One choice for a manual skill: a unit, or a whole side when `targetUnitVO` is null.
class SkillTarget {
public:
    SkillTarget(const SkillTargetMaker& maker, std::shared_ptr<VO::BattleUnitVO> battleUnitVO);

    std::string targetName;
    std::shared_ptr<VO::BattleUnitVO> targetUnitVO;
    const SkillTargetMaker* parentMaker;

    std::shared_ptr<VO::PlayerBattleUnitVO> targetPlayerUnitVO() const;
    std::shared_ptr<VO::EnemyBattleUnitVO> targetEnemyUnitVO() const;

    // Checks the caster and the target again, then sends the ability command.
    void SendSkillCommand() const;
    // False at the first failing check; nothing is shown or sent then.
    bool CheckStatus() const;
    // Spends the cost on the client at once (the next snapshot corrects it) and sends.
    void SkillCommand() const;
};

// Lists the possible targets of one of the player's abilities by its target kind.
class SkillTargetMaker {
public:
    SkillTargetMaker(std::shared_ptr<VO::BattleActiveAbilityVO> activeAbilityVO,
                     std::shared_ptr<VO::PlayerBattleUnitVO> playerBattleUnitVO);

    std::vector<SkillTarget> TargetList;
    std::shared_ptr<VO::BattleActiveAbilityVO> activeAbilityVO;
    std::shared_ptr<VO::PlayerBattleUnitVO> playerBattleUnitVO;
    std::shared_ptr<VO::BattleActiveAbilityVO> baseActiveAbilityVO;

    void SwitchSkill() { activeAbilityVO = baseActiveAbilityVO; }
    // 0 when the ability has no target kind.
    int GetSkillTargetKind() const;
    bool IsEnable() const;
    // False (the list left as it was) for a caster dead on the server; false with an empty
    // list for a kind that has no targets.
    bool MakeTargetList();
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
