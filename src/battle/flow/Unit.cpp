/*
 * Builds the tree of battle records from a JSON payload: a unit holds its buffs, abilities and
 * effects, and a buff may hold a unit again. Plain fields are filled by json2vo, while lists,
 * nested objects and specially named keys go through the Records helpers. The time given to
 * Unit::Create is stamped on the unit and its effects and passed down through the buffs.
 */
#include "battle/flow/Unit.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using Core::Util::InvalidCastException;
using Core::Util::JsonRead;
namespace Utils = Core::Util::Utils;

namespace Records {

std::vector<int> IntList(const boost::json::value& json, const char* key) {
    std::vector<int> list;
    const auto* v = JsonRead::Find(json, key);
    if (!v || v->is_null()) return list;
    for (const auto& e : JsonRead::Array(*v)) list.push_back(JsonRead::Int(e));
    return list;
}

const boost::json::array* ObjectList(const boost::json::value& json, const char* key) {
    const auto* v = JsonRead::Find(json, key);
    if (!v || v->is_null()) return nullptr;
    const auto& list = JsonRead::Array(*v);
    for (const auto& e : list)
        if (!e.is_object()) throw InvalidCastException(std::string(key) + ": an element is no object");
    // Points into json itself, so the result must not outlive the value passed in.
    return &list;
}

const boost::json::value& RequiredObject(const boost::json::value& json, const char* key) {
    const auto& v = JsonRead::At(json, key);
    JsonRead::Object(v);
    return v;
}

}  // namespace Records

std::shared_ptr<Ability> Ability::Create(const boost::json::value& json) {
    auto a = std::make_shared<Ability>();
    Utils::json2vo(*a, json);
    return a;
}

std::shared_ptr<Buff> Buff::Create(const boost::json::value& json, int64_t unixTime) {
    JsonRead::Object(json);
    auto b = std::make_shared<Buff>();
    Utils::json2vo(*b, json);
    // Only an absent key skips this. The nested unit can have buffs of its own, so reading
    // recurses until a buff carries no actor.
    if (JsonRead::Find(json, "actor")) b->actor = Unit::Create(Records::RequiredObject(json, "actor"), unixTime);
    // The cast takes whatever integer arrives, including one that EffectType does not name.
    b->effect_type = static_cast<EffectType>(JsonRead::Int(JsonRead::At(json, "effect_type")));
    return b;
}

void Buff::StopFx() {
    if (!unitFx) return;
    // Moved out first, so a StopFx call made from within StopImmediately returns at once, while
    // the local pointer keeps the effect alive until the call is over.
    auto fx = std::move(unitFx);
    unitFx.reset();
    fx->StopImmediately();
}

std::shared_ptr<Effect> Effect::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto e = std::make_shared<Effect>();
    Utils::json2vo(*e, json);
    e->hp_value = Records::IntList(json, "hp_value");
    e->mp_value = Records::IntList(json, "mp_value");
    // The key is a C++ keyword, so the field has another name and is read by hand.
    if (const auto* d = JsonRead::Find(json, "double")) e->double_attack = JsonRead::Bool(*d);
    e->barrier_hp_value = Records::IntList(json, "barrier_hp_value");
    return e;
}

std::shared_ptr<Unit> Unit::Create(const boost::json::value& json, int64_t unixTime) {
    JsonRead::Object(json);
    auto u = std::make_shared<Unit>();
    Utils::json2vo(*u, json);
    u->unixTime = unixTime;
    if (const auto* list = Records::ObjectList(json, "buffs"))
        for (const auto& e : *list) u->buffs.push_back(Buff::Create(e, unixTime));
    if (const auto* list = Records::ObjectList(json, "ability_info"))
        for (const auto& e : *list) u->ability_info.push_back(Ability::Create(e));
    if (const auto* list = Records::ObjectList(json, "effect_infos")) {
        // Walked back from the last: each effect carries the HP right after it.
        // Kept wide and clamped: no server value may overflow it.
        int64_t hp = u->real_hp;
        // With real_hp 70 and effects A [-20, -10] then B [-30], B gets 70, hp goes back to 100,
        // and A gets 100. The list ends up as B, A.
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            auto effect = Effect::Create(*it);
            effect->unixTime = unixTime;
            effect->real_hp = static_cast<int>(std::clamp<int64_t>(hp, INT32_MIN, INT32_MAX));
            for (int v : effect->hp_value) hp = std::clamp<int64_t>(hp - v, INT32_MIN, INT32_MAX);
            u->effect_infos.push_back(std::move(effect));
        }
    }
    return u;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
