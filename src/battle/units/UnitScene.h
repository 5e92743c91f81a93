#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/direction/PopNum.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// Where the battle's units live: the layers their objects, shadows and group targets sit
// under, the templates they are made from, and the places of the formations.
struct UnitScene {
    std::shared_ptr<Platform::SceneObject> playerUnitLayer;
    std::shared_ptr<Platform::SceneObject> enemyUnitLayer;
    std::shared_ptr<Platform::SceneObject> effectLayer;
    std::shared_ptr<Platform::SceneObject> shadowTemplate;
    std::shared_ptr<Platform::SceneObject> playerBattleUnitTemplate;
    std::shared_ptr<Platform::SceneObject> myPlayerBattleUnitTemplate;
    std::shared_ptr<Platform::SceneObject> enemyBattleUnitTemplate;
    std::shared_ptr<Platform::SceneObject> largeEnemyBattleUnitTemplate;
    std::array<std::vector<std::shared_ptr<Platform::SceneObject>>, 3> layoutParty;
    std::vector<std::shared_ptr<Platform::SceneObject>> layoutEnemy;
    // The battle's start presentation has begun: an owner's unit made after it no longer waits for it.
    bool startDirectionBegun = false;
    BattleNumAsset battleNumAsset;

    // Null for a place outside the layouts (logged): such a unit is never placed by it.
    std::shared_ptr<Platform::SceneObject> GetUnitInitializeTransform(int partyPosition, int unitIndex) const;
    std::shared_ptr<Platform::SceneObject> GetEnemyInitializeTransform(int unitIndex) const;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
