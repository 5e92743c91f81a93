/*
 * Constructing the object installs a factory that makes the registry-backed unit manager for a
 * battle object, and loading the battle is handed to the scene controller's static loader.
 */
#include "battle/BattleServices.h"

#include "battle/flow/BattleSceneController.h"
#include "battle/units/RegistryUnitManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

BattleServices::BattleServices() {
    BattleUnitManager::SetFactory([](const std::shared_ptr<Platform::SceneObject>& battleObject) {
        return std::static_pointer_cast<BattleUnitManager>(Units::RegistryUnitManager::CreateInScene(battleObject));
    });
}

void BattleServices::LoadBattle() { BattleSceneController::LoadScene(); }

}  // namespace Quillmere::Voranth2::Scenes::Battle
