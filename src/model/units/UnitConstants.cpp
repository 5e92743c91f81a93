/*
 * Holds the tables that tie animation states to animator names, and the facial expressions to
 * their texture offsets. The name table is built once from kNames, and the lookups in both
 * directions read it. EntryAnimation walks the player list and then the enemy list, turning each
 * state into its name for the callback. The tables are function-local statics, so they are built
 * on first use and the references returned stay valid.
 */
#include "model/units/UnitConstants.h"

#include <stdexcept>

namespace Quillmere::Voranth2::Common {

namespace {
using S = UnitConstants::AnimState;
// Position is the enum value: entry 7, "attack_normal", belongs to AnimState 7. A new state needs
// its name at the matching place and a larger AnimStateCount; a missing name would leave a null
// pointer, which std::string cannot be built from.
const char* const kNames[UnitConstants::AnimStateCount] = {
    "idle", "walk", "run", "start", "damage", "win", "ko", "attack_normal", "cure", "guard", "attack_1",
    "attack_2", "attack_3", "mine", "harvest", "fish", "fell", "open", "MP_Recovery_1", "MP_Recovery_lp", "cheer",
    "bow", "point", "wave", "dada", "happy", "bashfully", "umbrella_lp", "craft_1", "craft_lp", "idle2",
    "surprise", "hand", "nod", "Nattack_1", "Mattack_1", "Aattack_1", "Pattack_1", "Sattack_1", "skill_1",
    "skill_1_lp", "skill_1_actuate"};
}  // namespace

const std::map<S, std::string>& UnitConstants::AnimStateToStringDictionary() {
    static const auto table = [] {
        std::map<S, std::string> t;
        for (int i = 0; i < AnimStateCount; ++i) t.emplace(static_cast<S>(i), kNames[i]);
        return t;
    }();
    return table;
}

const std::vector<UnitConstants::AnimationInfo>& UnitConstants::PlayerAnimationInfos() {
    static const auto list = [] {
        std::vector<AnimationInfo> l;
        // Takes states 0 to 29, idle to craft_lp; the next loop adds 31 to 33, so idle2 (30) is
        // not in the list.
        for (int i = 0; i <= 29; ++i) l.push_back({static_cast<S>(i)});
        for (S s : {S::surprise, S::hand, S::nod}) l.push_back({s});
        return l;
    }();
    return list;
}

const std::vector<UnitConstants::AnimationInfo>& UnitConstants::EnemyAnimationInfos() {
    static const std::vector<AnimationInfo> list{{S::idle},      {S::damage},    {S::ko},        {S::Nattack_1},
                                                 {S::Mattack_1}, {S::Aattack_1}, {S::Pattack_1}, {S::Sattack_1},
                                                 {S::skill_1},   {S::skill_1_lp}, {S::skill_1_actuate}};
    return list;
}

const std::map<UnitConstants::Facial, glm::vec2>& UnitConstants::FacialUVDictionary() {
    static const std::map<Facial, glm::vec2> table{{Facial::normal, {0.0f, 0.0f}},    {Facial::joy, {0.0f, -0.75f}},
                                                   {Facial::anger, {0.25f, 0.0f}},    {Facial::sad, {0.25f, -0.25f}},
                                                   {Facial::surprise, {0.25f, -0.5f}}, {Facial::unique, {0.25f, -0.75f}}};
    return table;
}

const std::string& UnitConstants::ToStringQuickly(AnimState state) {
    // Returned by reference for a value outside the table, so it has to be static.
    static const std::string none;
    const auto& t = AnimStateToStringDictionary();
    auto it = t.find(state);
    return it == t.end() ? none : it->second;
}

bool UnitConstants::IsStateName(const std::string& stateName) {
    for (const auto& [s, n] : AnimStateToStringDictionary())
        if (n == stateName) return true;
    return false;
}

UnitConstants::AnimState UnitConstants::StringToState(const std::string& stateName) {
    for (const auto& [s, n] : AnimStateToStringDictionary())
        if (n == stateName) return s;
    throw std::invalid_argument("no animation state \"" + stateName + "\"");
}

std::string UnitConstants::GetLayerName(AnimState state) {
    const int v = static_cast<int>(state);
    // Values 30 to 33 are idle2, surprise, hand and nod. The test is on numbers, so renumbering
    // the enum would move states between layers.
    return v >= 30 && v <= 33 ? "Normal" : "Ofs";
}

bool UnitConstants::CheckStateForAnimationEvent(AnimState state) {
    // Of the skill states only skill_1_actuate counts; skill_1 and skill_1_lp fall to the default.
    switch (state) {
        case S::attack_normal:
        case S::attack_1:
        case S::attack_2:
        case S::attack_3:
        case S::Nattack_1:
        case S::Mattack_1:
        case S::Aattack_1:
        case S::skill_1_actuate:
            return true;
        default:
            return false;
    }
}

void UnitConstants::EntryAnimation(const std::function<int(const std::string&)>& addStateHash) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!addStateHash) return;
    for (const auto& info : PlayerAnimationInfos()) addStateHash(ToStringQuickly(info.AnimState));
    // idle, damage and ko are in both lists, so the callback receives those names twice.
    for (const auto& info : EnemyAnimationInfos()) addStateHash(ToStringQuickly(info.AnimState));
}

}  // namespace Quillmere::Voranth2::Common
