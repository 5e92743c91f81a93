#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/flow/BattleUnit.h"
#include "battle/flow/TickInfos.h"
#include "platform/loop/Routine.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's units. This form holds none: every collective question is answered yes and
// every look-up finds nothing, so the flow runs its road without models.
class BattleUnitManager {
public:
    virtual ~BattleUnitManager() = default;

    static BattleUnitManager& Instance();
    // Tests put a manager of their own in place; null restores the plain one.
    static void SetInstance(std::shared_ptr<BattleUnitManager> manager);

    // What makes the manager of a battle scene; installed at start-up. Without one the
    // plain form stays in place.
    using Factory = std::function<std::shared_ptr<BattleUnitManager>(const std::shared_ptr<Platform::SceneObject>&)>;
    static void SetFactory(Factory factory);
    // The battle scene's object is made: its manager is made under it, when a factory is installed.
    static void CreateForScene(const std::shared_ptr<Platform::SceneObject>& battleObject);
    // The battle scene ends: the manager made for it lets go of its units and the battle
    // registries, and the plain form comes back.
    static void ReleaseScene();
    virtual void OnSceneEnd() {}

    // Removes the old units, then creates the player and enemy units one per frame.
    virtual Platform::Routine CreateUnit();
    // Creates the units of players who joined, one per frame.
    virtual Platform::Routine CreatePlayerUnits();
    virtual void ClearUnit() {}
    virtual void StartDirection() {}
    virtual void WinDirection() {}
    virtual void InitPositionUnitEnemy() {}
    virtual void HpHot(const std::shared_ptr<HotDotInfo>&) {}
    virtual void MpHot(const std::shared_ptr<HotDotInfo>&) {}
    virtual void Dot(const std::shared_ptr<HotDotInfo>&) {}
    virtual void HpBurst(const std::shared_ptr<HpBurstInfo>&) {}
    virtual void SetEnemyUnitLayerVisible(bool) {}

    virtual bool IsCreatedUnit() const { return true; }
    virtual bool IsInitedAll() const { return true; }
    virtual bool IsStartDirectionEnd() const { return true; }
    virtual bool IsWaveEnd() const { return true; }
    virtual bool IsBattleEnd() const { return true; }
    virtual bool IsWinDirectionEnd() const { return true; }
    // Whether an enemy carries the state that this additional-damage type exploits.
    virtual bool CheckAdditionalDamage(int) const { return false; }

    virtual std::shared_ptr<BattleUnit> GetBossEnemy() const { return nullptr; }
    virtual std::shared_ptr<BattleUnit> GetUnitPlayer(int) const { return nullptr; }
    virtual std::shared_ptr<BattleUnit> GetUnitEnemy(int) const { return nullptr; }
    virtual std::vector<std::shared_ptr<BattleUnit>> EnemyUnits() const { return {}; }
    // Every player unit, in creation order.
    virtual std::vector<std::shared_ptr<BattleUnit>> PlayerUnits() const { return {}; }
    // Type 1 among the players, every other type among the enemies.
    std::shared_ptr<BattleUnit> GetBattleUnit(int unit_type, int battle_index) const;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
