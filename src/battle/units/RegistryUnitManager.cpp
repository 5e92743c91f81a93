#include "battle/units/RegistryUnitManager.h"

#include <algorithm>

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
template <class List, class Pred>
bool All(const List& list, Pred pred) {
    return std::all_of(list.begin(), list.end(), [&](const auto& u) { return pred(*u); });
}
}  // namespace

Platform::Routine RegistryUnitManager::CreateUnit() {
    ClearUnit();
    co_await Platform::NextFrame();
    auto players = CreatePlayerUnits();
    co_await players;
    auto enemies = CreateEnemyUnit();
    co_await enemies;
}

Platform::Routine RegistryUnitManager::CreatePlayerUnits() {
    // A copy: the registry may gain rows while the frames pass.
    auto list = VO::PlayerBattleUnitVOs::List();
    for (const auto& vo : list) {
        CreatePlayerUnit(vo);
        co_await Platform::NextFrame();
    }
}

void RegistryUnitManager::CreatePlayerUnit(const std::shared_ptr<VO::PlayerBattleUnitVO>& vo) {
    if (!vo) return;
    vo->ClearBuff();
    if (vo->battle_index < 1 || GetUnitPlayer(vo->battle_index)) return;
    auto unit = std::make_shared<PlayerBattleUnit>();
    unit->Initialize(vo);
    if (vo->IsSelf()) myPlayerBattleUnitList.push_back(unit);
    playerBattleUnitList.push_back(unit);
}

Platform::Routine RegistryUnitManager::CreateEnemyUnit() {
    auto list = VO::EnemyBattleUnitVOs::List();
    for (const auto& vo : list) {
        if (vo) {
            auto unit = std::make_shared<EnemyBattleUnit>();
            unit->Initialize(vo, vo->boss_flg());
            enemyBattleUnitList.push_back(unit);
        }
        co_await Platform::NextFrame();
    }
}

void RegistryUnitManager::ClearUnit() {
    playerBattleUnitList.clear();
    myPlayerBattleUnitList.clear();
    enemyBattleUnitList.clear();
}

bool RegistryUnitManager::IsCreatedUnit() const {
    auto loaded = [](const BattleUnit& u) { return u.modelLoaded; };
    return All(playerBattleUnitList, loaded) && All(enemyBattleUnitList, loaded);
}

bool RegistryUnitManager::IsInitedAll() const {
    return All(playerBattleUnitList, [](const PlayerBattleUnit& u) {
        return !u.BattleUnitVO->active || u.CurrentState() > BattleUnit::State::Init;
    });
}

bool RegistryUnitManager::IsStartDirectionEnd() const {
    return All(playerBattleUnitList,
               [](const PlayerBattleUnit& u) { return u.CurrentState() == BattleUnit::State::StartDirectionEnd; });
}

bool RegistryUnitManager::IsWaveEnd() const {
    return All(enemyBattleUnitList, [](const EnemyBattleUnit& u) { return u.IsBattleDeadEnd(); });
}

bool RegistryUnitManager::IsBattleEnd() const {
    auto rest = [](const BattleUnit& u) { return u.IsBattleEnd(); };
    return All(playerBattleUnitList, rest) && All(enemyBattleUnitList, rest);
}

bool RegistryUnitManager::IsWinDirectionEnd() const {
    return All(playerBattleUnitList, [](const PlayerBattleUnit& u) { return u.IsFinish(); });
}

std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetBossEnemy() const {
    for (const auto& e : enemyBattleUnitList)
        if (e->BattleUnitVO->active && e->IsBoss()) return e;
    return nullptr;
}

std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetUnitPlayer(int battle_index) const {
    for (const auto& p : playerBattleUnitList)
        if (p->BattleUnitVO->battle_index == battle_index) return p;
    return nullptr;
}

std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetUnitEnemy(int battle_index) const {
    for (const auto& e : enemyBattleUnitList)
        if (e->BattleUnitVO->battle_index == battle_index) return e;
    return nullptr;
}

std::vector<std::shared_ptr<Battle::BattleUnit>> RegistryUnitManager::EnemyUnits() const {
    return {enemyBattleUnitList.begin(), enemyBattleUnitList.end()};
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
