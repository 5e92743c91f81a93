/*
 * Creates the battle's enemies from their master rows and looks up their display names. Enemies
 * and names live in two separate registries, joined by battle_index, which Create numbers from 1.
 * The name is resolved on demand, so the name records may be added after the enemies.
 */
#include "model/battle/EnemyBattleUnitVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<EnemyBattleUnitVO> EnemyBattleUnitVO::Create(int code) {
    auto unit = std::make_shared<EnemyBattleUnitVO>();
    unit->master = MasterVO::GetEnemyUnitMasterVO(code);
    unit->code = code;
    unit->real_mp = 0;
    unit->max_mp = 0;
    if (!unit->master) {
        Platform::Log::Warning("[EnemyBattleUnitVO] no enemy unit row for code " + std::to_string(code));
        return unit;
    }
    unit->code = unit->master->code;
    // real_hp stays 0 and active stays false here, so a new enemy counts as not alive on the
    // server until both are set.
    unit->max_hp = unit->master->max_hp;
    unit->real_barrier_hp = unit->max_barrier_hp = unit->master->max_barrier_hp;
    // A barrier needs both hit points and an attribute: 500 points with barrier_attr 0 leaves
    // hasBarrier false.
    unit->hasBarrier = unit->master->max_barrier_hp >= 1 && unit->master->barrier_attr != 0;
    return unit;
}

std::string EnemyBattleUnitVO::name() const {
    if (!uniqueName.empty()) return uniqueName;
    // A miss leaves uniqueName empty, so the next call searches again; a name once found is not
    // looked up anew.
    if (auto found = EnemyNameVOs::FindByBattleIndex(battle_index)) uniqueName = *found;
    return uniqueName;
}

std::shared_ptr<Attack> EnemyBattleUnitVO::GetAttack(int code) const {
    if (!master) return nullptr;
    for (const auto& attack : master->attacks)
        if (attack->code == code) return attack;
    return nullptr;
}

void EnemyBattleUnitVOs::Create(const std::vector<int>& enemyUnitCodes) {
    int index = 0;
    for (int code : enemyUnitCodes) {
        auto unit = EnemyBattleUnitVO::Create(code);
        // Codes {40, 40, 52} become enemies 1, 2 and 3, so the index tells apart enemies that
        // share a code.
        unit->battle_index = ++index;
        List().push_back(std::move(unit));
    }
}

EnemyBattleUnitVOs::RowPtr EnemyBattleUnitVOs::Last() { return List().empty() ? nullptr : List().back(); }

RowList<EnemyBattleUnitVO> EnemyBattleUnitVOs::GetListIsAliveOnTheServer() {
    return FindEvery([](const EnemyBattleUnitVO& unit) { return unit.IsAliveOnTheServer(); });
}

std::shared_ptr<EnemyNameVO> EnemyNameVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    return Mapped<EnemyNameVO>(json);
}

void EnemyNameVOs::Create(const boost::json::value& json) {
    // Reading ends before the insert, so an element that throws leaves the list as it was.
    auto names = RegistrySync::BuildAll<EnemyNameVO>(json, [](const boost::json::value& e) { return EnemyNameVO::Create(e); });
    List().insert(List().end(), names.begin(), names.end());
}

std::optional<std::string> EnemyNameVOs::FindByBattleIndex(int battle_index) {
    auto found = FindFirst([&](const EnemyNameVO& row) { return row.battle_index == battle_index; });
    if (!found) return std::nullopt;
    return found->name;
}

}  // namespace Quillmere::Voranth2::VO
