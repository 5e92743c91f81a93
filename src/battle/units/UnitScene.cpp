/*
 * Finds the scene object that marks a unit's starting place, by party and index for players and by
 * index alone for enemies. A place outside the layout gives a warning and null, so with an empty
 * layout no index is accepted.
 */
#include "battle/units/UnitScene.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

std::shared_ptr<Platform::SceneObject> UnitScene::GetUnitInitializeTransform(int partyPosition, int unitIndex) const {
    // The party is tested first because the size test indexes `layoutParty` with it; the other way
    // round, a bad party would read outside the array.
    if (partyPosition < 0 || partyPosition > 2 || unitIndex < 0 ||
        unitIndex >= static_cast<int>(layoutParty[partyPosition].size())) {
        Platform::Log::Warning("[BattleUnitManager] no formation place " + std::to_string(unitIndex) +
                               " for party position " + std::to_string(partyPosition));
        return nullptr;
    }
    return layoutParty[partyPosition][unitIndex];
}

std::shared_ptr<Platform::SceneObject> UnitScene::GetEnemyInitializeTransform(int unitIndex) const {
    if (unitIndex < 0 || unitIndex >= static_cast<int>(layoutEnemy.size())) {
        Platform::Log::Warning("[BattleUnitManager] no enemy place " + std::to_string(unitIndex));
        return nullptr;
    }
    return layoutEnemy[unitIndex];
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
