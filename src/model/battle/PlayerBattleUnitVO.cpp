/*
 * Keeps the player-side units of the battle in step with the server's JSON. Each update is staged:
 * the held unit is copied with its abilities, the JSON is read onto the copy, and Commit writes
 * the result back into the held objects, so pointers to them elsewhere stay valid. If reading
 * throws, the held unit is unchanged. The remaining methods answer questions about role, abilities
 * and life, and run the turn timers between updates.
 */
#include "model/battle/PlayerBattleUnitVO.h"

#include <algorithm>

#include "model/ModelEnvironment.h"
#include "model/master/MasterRowReading.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

namespace {

// A unit read onto a copy of `vo`; its abilities are copies, new ones after the held ones.
struct Staged {
    // Commit writes into this object, and the list update uses its absence to decide what to
    // append.
    std::shared_ptr<PlayerBattleUnitVO> target;  // null for a new unit
    std::shared_ptr<PlayerBattleUnitVO> next;
};

// Runs once for each of two keys, so an ability listed under both is updated the second time, not
// added twice. Without the key, the held abilities stay as they are.
void ReadAbilities(const boost::json::value& json, const char* key, PlayerBattleUnitVO& unit) {
    const auto* abilities = Present(json, key);
    if (!abilities) return;
    for (const auto& element : JsonRead::Array(*abilities)) {
        JsonRead::Object(element);
        const int code = JsonRead::Int(JsonRead::At(element, "active_ability_code"));
        if (auto held = unit.GetBattleActiveAbilityVO(code))
            BattleActiveAbilityVO::CreateAndUpdate(element, held);
        else
            unit.battle_active_abilities.push_back(BattleActiveAbilityVO::CreateAndUpdate(element, nullptr));
    }
}

// Every step of CreateAndUpdate on `next`, which no one else holds yet.
void Read(const boost::json::value& json, PlayerBattleUnitVO& next) {
    JsonRead::Object(json);
    Core::Util::Utils::json2vo(next, json);
    if (const auto* code = PresentNotNull(json, "unit_code")) next.unit_code(JsonRead::Int(*code));
    // Set once: a held unit brings its unitVO along in the copy. The player's own unit is shared
    // only while the tutorial battle server is off; otherwise a separate one is built from the
    // same JSON.
    if (!next.unitVO) {
        auto owned = UnitVOs::FindById(next.id);
        next.unitVO = owned && ModelEnvironment::TutorialBattleServerIsOff() ? owned : UnitVO::CreateAndUpdate(json, nullptr);
    }
    ReadAbilities(json, "active_abilities", next);
    ReadAbilities(json, "possession_active_abilities", next);
    // Player units are indexed by their id, unlike enemies, which are numbered from 1. This
    // overrides any index mapped above.
    next.battle_index = next.id;
    next.battle_real_hp = next.real_hp;
    // Needs the turn times that json2vo has just mapped, so it comes after it.
    next.ResetNextTurnSec();
}

Staged Stage(const boost::json::value& json, std::shared_ptr<PlayerBattleUnitVO> target) {
    auto next = target ? target->DeepCopy() : std::make_shared<PlayerBattleUnitVO>();
    Read(json, *next);
    return {std::move(target), std::move(next)};
}

// Held units and held abilities keep their objects.
std::shared_ptr<PlayerBattleUnitVO> Commit(Staged& staged) {
    if (!staged.target) return staged.next;
    auto& abilities = staged.next->battle_active_abilities;
    const auto& held = staged.target->battle_active_abilities;
    // Pairing by position works because the copy keeps the held order and new abilities are only
    // appended. With two held and three staged, 0 and 1 are written back and 2 stays a new object.
    for (size_t i = 0; i < held.size() && i < abilities.size(); ++i) {
        *held[i] = *abilities[i];
        // Puts the held object back into the staged list; the whole-unit assignment below would
        // otherwise replace the target's ability pointers with the copies.
        abilities[i] = held[i];
    }
    *staged.target = *staged.next;
    return staged.target;
}

}  // namespace

std::shared_ptr<PlayerBattleUnitVO> PlayerBattleUnitVO::CreateAndUpdate(const boost::json::value& json,
                                                                        std::shared_ptr<PlayerBattleUnitVO> vo) {
    auto staged = Stage(json, std::move(vo));
    return Commit(staged);
}

std::shared_ptr<PlayerBattleUnitVO> PlayerBattleUnitVO::DeepCopy() const {
    auto copy = std::make_shared<PlayerBattleUnitVO>(*this);
    // The copy constructor duplicates only the pointers, so without this step, reading onto the
    // copy would alter the original's abilities.
    for (auto& ability : copy->battle_active_abilities) ability = std::make_shared<BattleActiveAbilityVO>(*ability);
    return copy;
}

std::string PlayerBattleUnitVO::name() const {
    if (!unitVO) return {};
    auto master = unitVO->unit_master();
    return master ? master->name : std::string();
}

Role PlayerBattleUnitVO::role() const {
    // Role{} is the enum's zero value, so a unit without a master row answers the same as one that
    // really has that role.
    if (!unitVO) return Role{};
    auto master = unitVO->unit_master();
    return master ? master->role : Role{};
}

int PlayerBattleUnitVO::unitVOmaxHp() const {
    // While the tutorial battle server is loaded, the figure sent with the battle unit counts, not
    // the one derived from unitVO.
    if (ModelEnvironment::TutorialBattleServerIsLoad()) return max_hp;
    return unitVO ? unitVO->max_hp() : 0;
}

int PlayerBattleUnitVO::unitVOmaxMp() const {
    if (ModelEnvironment::TutorialBattleServerIsLoad()) return max_mp;
    return unitVO ? unitVO->max_mp() : 0;
}

bool PlayerBattleUnitVO::IsSelf() const { return player_id == PlayerState::MyPlayer()->id; }

bool PlayerBattleUnitVO::IsForward() const {
    const Role r = role();
    return r == Role::sword || r == Role::knuckle;
}

bool PlayerBattleUnitVO::IsMiddle() const {
    const Role r = role();
    return r == Role::twin_sword || r == Role::spear || r == Role::axe || r == Role::bow;
}

bool PlayerBattleUnitVO::IsBack() const {
    const Role r = role();
    return r == Role::fan || r == Role::ring;
}

// Together with limit_break_abilities this splits the held abilities by limit_flg, in their order.
// The vector is new but its elements are the unit's own objects.
std::vector<std::shared_ptr<BattleActiveAbilityVO>> PlayerBattleUnitVO::active_abilities() const {
    std::vector<std::shared_ptr<BattleActiveAbilityVO>> found;
    for (const auto& ability : battle_active_abilities)
        if (!ability->limit_flg()) found.push_back(ability);
    return found;
}

std::vector<std::shared_ptr<BattleActiveAbilityVO>> PlayerBattleUnitVO::limit_break_abilities() const {
    std::vector<std::shared_ptr<BattleActiveAbilityVO>> found;
    for (const auto& ability : battle_active_abilities)
        if (ability->limit_flg()) found.push_back(ability);
    return found;
}

std::shared_ptr<BattleActiveAbilityVO> PlayerBattleUnitVO::GetBattleActiveAbilityVO(int code) const {
    for (const auto& ability : battle_active_abilities) {
        // An ability without a master row has no code to match.
        auto master = ability->master();
        if (master && master->code == code) return ability;
    }
    return nullptr;
}

void PlayerBattleUnitVO::ResetNextTurnSec() {
    // A negative value means a full wait: with atb_total_msec 4000, -1 becomes 4000 and both
    // timers read 4.0. With 1500 left, nextTurnSec is 1.5 and maxTurnSec 4.0.
    if (until_next_turn < 0) until_next_turn = atb_total_msec;
    nextTurnSec = static_cast<float>(until_next_turn) / 1000.0f;
    maxTurnSec = static_cast<float>(atb_total_msec) / 1000.0f;
}

void PlayerBattleUnitVO::ClearBuff() {
    hasSilence = hasBind = hasStun = hasStink = hasBerserker = hasPoison = false;
}

void PlayerBattleUnitVO::UpdateNextTurnSec(float deltaTime) {
    // Stun freezes the turn timer only; UpdateDeltaTime still advances the abilities' own timers.
    if (hasStun) return;
    // Clamped at zero: 0.05 s left and a frame of 0.1 s gives 0, not a negative wait.
    nextTurnSec = std::max(nextTurnSec - deltaTime, 0.0f);
}

void PlayerBattleUnitVO::UpdateDeltaTime(float deltaTime) {
    UpdateNextTurnSec(deltaTime);
    for (const auto& ability : battle_active_abilities) ability->UpdateLeftSec(deltaTime);
}

PlayerBattleUnitVOs::RowPtr PlayerBattleUnitVOs::CreateAndUpdate(const boost::json::value& json) {
    if (!json.is_array()) return CreateAndUpdateInternal(json);
    // All elements are read before the first commit, so a bad element late in the array leaves the
    // list and its units untouched.
    std::vector<Staged> pending;
    for (const auto& element : json.get_array()) {
        const int id = JsonRead::Int(JsonRead::At(element, "id"));
        // An id repeated in the array is read onto its staged unit, so later values win and one
        // unit results. Searching the list alone would miss a new unit that isn't appended yet.
        auto staged = std::find_if(pending.begin(), pending.end(), [&](const Staged& s) { return s.next->id == id; });
        if (staged != pending.end()) {
            Read(element, *staged->next);
            continue;
        }
        pending.push_back(Stage(element, FindFirst([&](const PlayerBattleUnitVO& unit) { return unit.id == id; })));
    }
    for (auto& staged : pending) {
        // Taken before Commit; only units without a held object join the list, since the others
        // are already in it.
        const bool isNew = !staged.target;
        auto unit = Commit(staged);
        if (isNew) List().push_back(unit);
    }
    // An array has no single unit to return, so callers get one only for an object.
    return nullptr;
}

PlayerBattleUnitVOs::RowPtr PlayerBattleUnitVOs::CreateAndUpdateInternal(const boost::json::value& json) {
    const int id = JsonRead::Int(JsonRead::At(json, "id"));
    auto held = FindFirst([&](const PlayerBattleUnitVO& unit) { return unit.id == id; });
    auto unit = PlayerBattleUnitVO::CreateAndUpdate(json, held);
    if (!held) List().push_back(unit);
    return unit;
}

bool PlayerBattleUnitVOs::IsDeadAnyone() {
    return std::any_of(List().begin(), List().end(), [](const RowPtr& unit) { return unit->IsDeadOnTheServer(); });
}

void PlayerBattleUnitVOs::SortPartyIndex() {
    // Highest party_index first; the stable sort keeps the order within a party. Indices 1, 3, 1,
    // 2 become 3, 2, 1, 1 with the two 1s in their former order.
    std::stable_sort(List().begin(), List().end(),
                     [](const RowPtr& a, const RowPtr& b) { return a->party_index > b->party_index; });
}

RowList<PlayerBattleUnitVO> PlayerBattleUnitVOs::GetListIsAliveOnTheServer() {
    return FindEvery([](const PlayerBattleUnitVO& unit) { return unit.IsAliveOnTheServer(); });
}

RowList<PlayerBattleUnitVO> PlayerBattleUnitVOs::GetListIsDeadOnTheServer() {
    return FindEvery([](const PlayerBattleUnitVO& unit) { return unit.IsDeadOnTheServer(); });
}

}  // namespace Quillmere::Voranth2::VO
