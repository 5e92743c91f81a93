/*
 * Keeps the one manager that the battle flow asks about its units, and swaps it as battle scenes
 * come and go. Function-local statics hold the current manager, the installed factory and a weak
 * note of the manager made for the scene. CreateForScene and ReleaseScene work on all of that
 * state, while Instance fills an empty slot with the plain form on demand.
 */
#include "battle/flow/BattleUnitManager.h"

#include "battle/flow/BattleAlias.h"

#include <typeinfo>

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
std::shared_ptr<BattleUnitManager>& Slot() {
    static std::shared_ptr<BattleUnitManager> manager;
    return manager;
}
BattleUnitManager::Factory& FactorySlot() {
    static BattleUnitManager::Factory factory;
    return factory;
}
// The manager made for the running battle scene, told apart from one a test put in place.
std::weak_ptr<BattleUnitManager>& SceneMade() {
    static std::weak_ptr<BattleUnitManager> made;
    return made;
}
}  // namespace

BattleUnitManager& BattleUnitManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<BattleUnitManager>();
    return *slot;
}

void BattleUnitManager::SetInstance(std::shared_ptr<BattleUnitManager> manager) { Slot() = std::move(manager); }

void BattleUnitManager::SetFactory(Factory factory) { FactorySlot() = std::move(factory); }

void BattleUnitManager::CreateForScene(const std::shared_ptr<Platform::SceneObject>& battleObject) {
    auto& factory = FactorySlot();
    if (!factory) return;
    // Comes before the type check below: a manager left from the previous scene would otherwise
    // pass for one placed by hand and block the new one.
    ReleaseScene();
    // A manager put in place by hand (a test's) stays.
    if (auto& current = Slot(); current && typeid(*current) != typeid(BattleUnitManager)) return;
    auto manager = factory(battleObject);
    if (!manager) return;
    SceneMade() = manager;
    Slot() = std::move(manager);
}

void BattleUnitManager::ReleaseScene() {
    auto made = SceneMade().lock();
    SceneMade().reset();
    if (!made) return;
    made->OnSceneEnd();
    // A manager put in place since then is kept; otherwise the next Instance() call builds a plain
    // one.
    if (Slot() == made) Slot().reset();
}

Platform::Routine BattleUnitManager::CreateUnit() { co_return; }
Platform::Routine BattleUnitManager::CreatePlayerUnits() { co_return; }

std::shared_ptr<BattleUnit> BattleUnitManager::GetBattleUnit(int unit_type, int battle_index) const {
    return unit_type == BattleAlias::UNIT_TYPE_PLAYER ? GetUnitPlayer(battle_index) : GetUnitEnemy(battle_index);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
