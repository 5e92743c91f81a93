/*
 * Turns one ability and its caster into a list of choices, and a picked choice into a battle
 * command. The ability's target kind steers it all: whether the skill can be offered, which
 * entries are listed, how they are labelled and which command is sent. An entry keeps a plain
 * pointer to its maker and reads the ability and caster through it when sending, so the maker must
 * outlive its entries and stay where it is. Sending repeats the checks, since the units may have
 * changed after the list was made.
 */
#include "battle/units/SkillTarget.h"

#include "battle/flow/BattleAlias.h"
#include "model/master/GameInfoVO.h"
#include "model/units/AbilityKind.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using VO::GameInfoVO;

// The members are set in the order of their declaration, so `activeAbilityVO` copies the pointer
// before `baseActiveAbilityVO` takes it by move. Declaring the base first would leave the active
// ability null.
SkillTargetMaker::SkillTargetMaker(std::shared_ptr<VO::BattleActiveAbilityVO> ability,
                                   std::shared_ptr<VO::PlayerBattleUnitVO> caster)
    : activeAbilityVO(ability), playerBattleUnitVO(std::move(caster)), baseActiveAbilityVO(std::move(ability)) {}

int SkillTargetMaker::GetSkillTargetKind() const {
    // An ability without its master row has no kind: nothing can be aimed with it.
    auto master = activeAbilityVO ? activeAbilityVO->master() : nullptr;
    // A row with no target kind gives the same value as a missing row, and the switches below send
    // it to their default branch.
    return master ? master->target_kind().value_or(GameInfoVO::TARGET_KIND_INVALID) : GameInfoVO::TARGET_KIND_INVALID;
}

// Asks only whether the caster lives and the kind has units to look at. The cost and the ailments
// are left to CheckStatus.
bool SkillTargetMaker::IsEnable() const {
    if (!playerBattleUnitVO || playerBattleUnitVO->IsDeadOnTheServer()) return false;
    switch (GetSkillTargetKind()) {
        case GameInfoVO::TARGET_KIND_ALLY_ONE:
        case GameInfoVO::TARGET_KIND_ALLY_PARTY:
        case GameInfoVO::TARGET_KIND_ALLY_ALL:
        case GameInfoVO::TARGET_KIND_ALLY_SELF:
            return VO::PlayerBattleUnitVOs::Count() > 0;
        // Both dead kinds need at least one fallen ally, even the group one that lists a single
        // entry.
        case GameInfoVO::TARGET_KIND_ALLY_DEAD:
        case GameInfoVO::TARGET_KIND_ALLY_ALL_DEAD:
            return VO::PlayerBattleUnitVOs::IsDeadAnyone();
        case GameInfoVO::TARGET_KIND_ENEMY_ONE:
        case GameInfoVO::TARGET_KIND_ENEMY_ALL:
            return VO::EnemyBattleUnitVOs::Count() > 0;
        default:
            return false;
    }
}

bool SkillTargetMaker::MakeTargetList() {
    if (!playerBattleUnitVO || playerBattleUnitVO->IsDeadOnTheServer()) return false;
    // Emptied before filling, so a repeated call replaces the entries instead of adding to them.
    TargetList.clear();
    switch (GetSkillTargetKind()) {
        case GameInfoVO::TARGET_KIND_ALLY_ONE:
            // True says that the kind is known, not that something was found: with nobody alive
            // the list is empty and the result is still true.
            for (auto& unit : VO::PlayerBattleUnitVOs::GetListIsAliveOnTheServer()) TargetList.emplace_back(*this, unit);
            return true;
        case GameInfoVO::TARGET_KIND_ALLY_PARTY:
        case GameInfoVO::TARGET_KIND_ALLY_ALL:
        case GameInfoVO::TARGET_KIND_ALLY_ALL_DEAD:
        case GameInfoVO::TARGET_KIND_ENEMY_ALL:
            // A group is one entry without a unit; its label and its command come from the kind
            // alone.
            TargetList.emplace_back(*this, nullptr);
            return true;
        case GameInfoVO::TARGET_KIND_ALLY_SELF:
            TargetList.emplace_back(*this, playerBattleUnitVO);
            return true;
        case GameInfoVO::TARGET_KIND_ALLY_DEAD:
            for (auto& unit : VO::PlayerBattleUnitVOs::GetListIsDeadOnTheServer()) TargetList.emplace_back(*this, unit);
            return true;
        case GameInfoVO::TARGET_KIND_ENEMY_ONE:
            for (auto& unit : VO::EnemyBattleUnitVOs::GetListIsAliveOnTheServer()) TargetList.emplace_back(*this, unit);
            return true;
        default:
            return false;
    }
}

// Stores the maker's address, so entries in a copied maker's list would still point at the first
// one. The body reads `targetUnitVO` because the parameter has already been moved from.
SkillTarget::SkillTarget(const SkillTargetMaker& maker, std::shared_ptr<VO::BattleUnitVO> battleUnitVO)
    : targetUnitVO(std::move(battleUnitVO)), parentMaker(&maker) {
    switch (maker.GetSkillTargetKind()) {
        case GameInfoVO::TARGET_KIND_ENEMY_ALL: targetName = "敵全体"; break;
        case GameInfoVO::TARGET_KIND_ALLY_PARTY: targetName = "パーティー全体"; break;
        case GameInfoVO::TARGET_KIND_ALLY_ALL:
        case GameInfoVO::TARGET_KIND_ALLY_ALL_DEAD: targetName = "味方全体"; break;
        // Single-unit kinds show the unit's own name; without a unit the name stays empty.
        default:
            if (targetUnitVO) targetName = targetUnitVO->name();
            break;
    }
}

// Null for an enemy and for a group entry, so callers must test the result.
std::shared_ptr<VO::PlayerBattleUnitVO> SkillTarget::targetPlayerUnitVO() const {
    return std::dynamic_pointer_cast<VO::PlayerBattleUnitVO>(targetUnitVO);
}

std::shared_ptr<VO::EnemyBattleUnitVO> SkillTarget::targetEnemyUnitVO() const {
    return std::dynamic_pointer_cast<VO::EnemyBattleUnitVO>(targetUnitVO);
}

void SkillTarget::SendSkillCommand() const {
    if (CheckStatus()) SkillCommand();
}

bool SkillTarget::CheckStatus() const {
    auto& caster = parentMaker->playerBattleUnitVO;
    auto& ability = parentMaker->activeAbilityVO;
    if (!caster || !ability || !ability->master()) return false;
    if (caster->IsDeadOnTheServer()) return false;
    // A cost equal to what is left passes: 30 against a cost of 30 is allowed, 29 is not.
    if (caster->real_mp < ability->mp()) return false;
    if (caster->hasStun) return false;
    if (caster->hasBerserker) return false;
    // Silence stops magic abilities only, while stun and berserk above stop them all.
    if (caster->hasSilence && ability->magic_flg()) return false;
    // A group entry has no unit and skips the life check. For a single unit, resurrection turns
    // the check round: it needs a dead target, and other abilities need a living one.
    if (targetUnitVO) {
        if (ability->master()->ability_kind() == VO::AbilityKind::RESURRECTION) {
            if (targetUnitVO->IsAliveOnTheServer()) return false;
        } else if (targetUnitVO->IsDeadOnTheServer()) {
            return false;
        }
    }
    return true;
}

void SkillTarget::SkillCommand() const {
    auto& caster = parentMaker->playerBattleUnitVO;
    auto& ability = parentMaker->activeAbilityVO;
    if (!caster || !ability || !ability->master()) return;
    // Taken before the command goes out, so a second try before the next snapshot is checked
    // against the reduced value: 50 less a cost of 20 leaves 30. Nothing here checks that the cost
    // is covered; SendSkillCommand does that first.
    caster->real_mp -= ability->mp();
    auto& socket = BattleAlias::battleWSProxy();
    const int casterIndex = caster->battle_index;
    const int code = ability->active_ability_code;
    // The index matters only to the single-unit commands; the group commands don't pass it.
    const int targetIndex = targetUnitVO ? targetUnitVO->battle_index : 0;
    switch (parentMaker->GetSkillTargetKind()) {
        // These three kinds share one command and differ only in the index, which for a self entry
        // is the caster's own.
        case GameInfoVO::TARGET_KIND_ALLY_ONE:
        case GameInfoVO::TARGET_KIND_ALLY_SELF:
        case GameInfoVO::TARGET_KIND_ALLY_DEAD:
            socket.SendAbilityPlayerOneCommand(casterIndex, code, targetIndex);
            break;
        case GameInfoVO::TARGET_KIND_ALLY_PARTY: socket.SendAbilityPartyAllCommand(casterIndex, code); break;
        case GameInfoVO::TARGET_KIND_ALLY_ALL:
        case GameInfoVO::TARGET_KIND_ALLY_ALL_DEAD: socket.SendAbilityPlayerAllCommand(casterIndex, code); break;
        case GameInfoVO::TARGET_KIND_ENEMY_ONE: socket.SendAbilityEnemyOneCommand(casterIndex, code, targetIndex); break;
        case GameInfoVO::TARGET_KIND_ENEMY_ALL: socket.SendAbilityEnemyAllCommand(casterIndex, code); break;
        default: break;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
