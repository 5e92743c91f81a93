/*
 * Defines the groups of ability kinds as fixed lists and answers membership by searching them.
 * Each list is built on the first call and lives until the program ends, so the returned
 * references may be kept.
 */
#include "model/units/AbilityKind.h"

#include <algorithm>

namespace Quillmere::Voranth2::VO {

namespace {
bool In(const std::vector<int>& list, int kind) { return std::find(list.begin(), list.end(), kind) != list.end(); }
}  // namespace

const std::vector<int>& AbilityKind::AttackKindList() {
    static const std::vector<int> list{ATTACK, DRAIN};
    return list;
}

const std::vector<int>& AbilityKind::NeedRaycastKindList() {
    // NONE is in this list though it is no attack, so an effect of kind 0 also answers true.
    static const std::vector<int> list{NONE, ATTACK, DRAIN};
    return list;
}

const std::vector<int>& AbilityKind::BuffKindList() {
    // HP_REGENE and MP_REGENE are also in the recovery list, so code that branches on groups must
    // expect both answers to be true. MINE_BUBBLE belongs here although its number, 304, lies near
    // the debuffs 300 and 301.
    static const std::vector<int> list{TAUNT,         OFFENSE_CHANGE, RESIST_CHANGE,       SPEED_CHANGE,  MIND_CHANGE,
                                       CRITICAL_CHANGE, DOUBLEATTACK_CHANGE, HP_BURST,     LP_CHANGE,     HP_REGENE,
                                       MP_REGENE,     SKIN,           PROTECT,             COUNTER,       CHARGE,
                                       DOUBLE_MAGIC_CHARGE, RECAST_CHARGE, MINE_BUBBLE};
    return list;
}

const std::vector<int>& AbilityKind::DebuffKindList() {
    static const std::vector<int> list{POISON, STUN, ANTI_REGENE};
    return list;
}

const std::vector<int>& AbilityKind::RecoveryKindList() {
    static const std::vector<int> list{HEAL, RESURRECTION, HP_REGENE, MP_REGENE, CLEAR_POISON};
    return list;
}

bool AbilityKind::IsAttackKind(int kind) { return In(AttackKindList(), kind); }
bool AbilityKind::IsNeedRaycastKind(int kind) { return In(NeedRaycastKindList(), kind); }
bool AbilityKind::IsBuffKind(int kind) { return In(BuffKindList(), kind); }
bool AbilityKind::IsDebuffKind(int kind) { return In(DebuffKindList(), kind); }
bool AbilityKind::IsRecoveryKind(int kind) { return In(RecoveryKindList(), kind); }

}  // namespace Quillmere::Voranth2::VO
