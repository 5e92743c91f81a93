#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/EffectType.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The records read from the battle socket's payloads. Each Create reads the whole value
// before returning and throws on a bad one, so a message is either handled whole or
// dropped. An element of a list that is not an object (null included) is a bad one.

struct Unit;

// One ability of a player unit and its waiting time.
struct Ability {
    int code = 0;
    int left_msec = 0;
    int recast_msec = 0;

    static std::shared_ptr<Ability> Create(const boost::json::value& json);
};
BOOST_DESCRIBE_STRUCT(Ability, (), (code, left_msec, recast_msec))

// The effect shown on a unit while a buff lasts; the battle unit sets it.
class BuffFx {
public:
    virtual ~BuffFx() = default;
    virtual void StopImmediately() = 0;
};

// A buff or debuff of one unit.
struct Buff {
    std::shared_ptr<Unit> actor;
    bool buff = false;
    int buff_group = 0;
    EffectType effect_type = EffectType::None;
    bool start = false;
    int value = 0;
    std::shared_ptr<BuffFx> unitFx;

    // "effect_type" is required and must be an integer.
    static std::shared_ptr<Buff> Create(const boost::json::value& json, int64_t unixTime);
    // Same kind and same side, whether it starts or ends.
    bool Equals(const Buff& target) const { return effect_type == target.effect_type && buff == target.buff; }
    void StopFx();
};
BOOST_DESCRIBE_STRUCT(Buff, (), (buff, buff_group, effect_type, start, value))

// What one action did to one target.
struct Effect {
    enum class ResistanceType : int { NORMAL = 0, WEAKNESS = 1, RESISTANCE = 2 };

    std::vector<int> hp_value;
    std::vector<int> mp_value;
    int hp_type = 0;
    int mp_type = 0;
    std::string name;
    int effect_master_id = 0;
    int ability_kind = 0;
    bool critical = false;
    bool double_attack = false;
    bool counter = false;
    bool miss = false;
    ResistanceType resistance_type = ResistanceType::NORMAL;
    std::vector<int> barrier_hp_value;
    // Chosen by the action presentation.
    std::string hitEffect;
    // The acting unit is one of the signed-in player's own (set by the action presentation).
    bool actionUnitIsSelf = false;
    int64_t unixTime = 0;
    // The target's HP right after this effect.
    int real_hp = 0;

    static std::shared_ptr<Effect> Create(const boost::json::value& json);
};
BOOST_DESCRIBE_STRUCT(Effect, (), (hp_type, mp_type, name, effect_master_id, ability_kind, critical, counter, miss,
                                   resistance_type))

// A battle unit as the server sees it at `unixTime`.
struct Unit {
    int id = 0;
    int code = 0;
    int unit_type = 0;
    int party_id = 0;
    int battle_index = 0;
    bool active = false;
    int until_next_turn = 0;
    int atb_total_msec = 0;
    int real_hp = 0;
    int real_mp = 0;
    int real_barrier_hp = 0;
    int max_barrier_hp = 0;
    int max_hp = 0;
    int max_mp = 0;
    std::vector<std::shared_ptr<Buff>> buffs;
    std::vector<std::shared_ptr<Ability>> ability_info;
    // Last effect first, each with the HP right after it.
    std::vector<std::shared_ptr<Effect>> effect_infos;
    int pos = 0;
    int64_t unixTime = 0;

    static std::shared_ptr<Unit> Create(const boost::json::value& json, int64_t unixTime);
};
BOOST_DESCRIBE_STRUCT(Unit, (), (id, code, unit_type, party_id, battle_index, active, until_next_turn, atb_total_msec,
                                 real_hp, real_mp, real_barrier_hp, max_barrier_hp, max_hp, max_mp, pos))

namespace Records {
// The ints of an optional array key (absent or null: empty).
std::vector<int> IntList(const boost::json::value& json, const char* key);
// The objects of an optional array key (absent or null: none); anything else fails.
const boost::json::array* ObjectList(const boost::json::value& json, const char* key);
// The object of a required key.
const boost::json::value& RequiredObject(const boost::json::value& json, const char* key);
}  // namespace Records

}  // namespace Quillmere::Voranth2::Scenes::Battle
