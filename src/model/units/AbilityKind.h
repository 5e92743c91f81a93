/*
 * Names the integer kinds of ability effects and sorts them into groups by explicit lists, not by
 * number ranges. A new kind joins no group until it is added to the lists in the source file.
 */
#pragma once

#include <vector>

namespace Quillmere::Voranth2::VO {

// The kinds of an ability effect (`ability_kind` of an effect row) and their fixed groups.
struct AbilityKind {
    // Zero is a kind of its own and passes the raycast test, so it cannot be treated as simply
    // absent.
    static constexpr int NONE = 0;
    static constexpr int ATTACK = 1;
    static constexpr int HEAL = 10;
    static constexpr int RESURRECTION = 11;
    static constexpr int TAUNT = 20;
    static constexpr int DRAIN = 30;
    // In none of the five groups, like PARRY, ALL_HEAL_TARGET_CHARGE, CLEAR_STATUS_EFFECT and
    // CLEAR_STANCE; each Is test answers false for them.
    static constexpr int MP_AVERAGIONG = 31;
    static constexpr int OFFENSE_CHANGE = 50;
    static constexpr int RESIST_CHANGE = 52;
    static constexpr int SPEED_CHANGE = 53;
    static constexpr int MIND_CHANGE = 54;
    static constexpr int CRITICAL_CHANGE = 55;
    static constexpr int DOUBLEATTACK_CHANGE = 56;
    static constexpr int HP_BURST = 57;
    static constexpr int LP_CHANGE = 58;
    static constexpr int HP_REGENE = 100;
    static constexpr int MP_REGENE = 101;
    static constexpr int SKIN = 102;
    static constexpr int PROTECT = 103;
    static constexpr int PARRY = 104;
    static constexpr int COUNTER = 105;
    static constexpr int CHARGE = 106;
    static constexpr int DOUBLE_MAGIC_CHARGE = 107;
    static constexpr int ALL_HEAL_TARGET_CHARGE = 108;
    static constexpr int RECAST_CHARGE = 109;
    static constexpr int ANTI_REGENE = 200;
    static constexpr int POISON = 300;
    static constexpr int STUN = 301;
    static constexpr int MINE_BUBBLE = 304;
    static constexpr int CLEAR_POISON = 400;
    static constexpr int CLEAR_STATUS_EFFECT = 405;
    static constexpr int CLEAR_STANCE = 1000;

    // The attack list is contained in the raycast list, so a kind added to one may be needed in
    // the other.
    static const std::vector<int>& AttackKindList();
    static const std::vector<int>& NeedRaycastKindList();
    static const std::vector<int>& BuffKindList();
    static const std::vector<int>& DebuffKindList();
    static const std::vector<int>& RecoveryKindList();

    // Each test is a linear search of its list, and an unknown number simply gives false.
    static bool IsAttackKind(int kind);
    // Whether a hit effect is placed by casting a ray from the actor towards the target.
    static bool IsNeedRaycastKind(int kind);
    static bool IsBuffKind(int kind);
    static bool IsDebuffKind(int kind);
    static bool IsRecoveryKind(int kind);
};

}  // namespace Quillmere::Voranth2::VO
