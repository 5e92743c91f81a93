#include "battle/BattleServices.h"

#include "battle/flow/BattleSceneController.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void BattleServices::LoadBattle() { BattleSceneController::LoadScene(); }

}  // namespace Quillmere::Voranth2::Scenes::Battle
