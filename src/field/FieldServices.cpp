/*
 * Hands each request on to the field controller that carries it out and keeps no state of its own.
 * Input and HUD requests are dropped, not queued, when there is no current instance. The chase
 * controller is reached by reference and the scene changes and auto mode through static functions,
 * so those calls have no such check.
 */
#include "field/FieldServices.h"

#include "field/ChaiseController.h"
#include "field/FieldUIManager.h"
#include "field/InputController.h"
#include "field/TutorialFieldSceneController.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/AutoBattleController.h"

namespace Quillmere::Voranth2::Scenes::Field {

void FieldServices::GoTownField() { FieldSceneController::GoTownField(); }
void FieldServices::FieldReload() { FieldSceneController::FieldReloadScene(); }
void FieldServices::LoadTutorialField() { TutorialFieldSceneController::LoadScene(); }

void FieldServices::LockInput() {
    if (auto input = InputController::Instance()) input->Lock();
}
void FieldServices::UnlockInput() {
    if (auto input = InputController::Instance()) input->UnLock();
}
// Goes through the input controller, as the locks do, and not to the avatar itself.
void FieldServices::MoveOwnAvatarToward(float x, float y, float z) {
    if (auto input = InputController::Instance()) input->SetFirstPosToOtherPlayer(x, y, z);
}

void FieldServices::SetChaise(int playerId) { ChaiseController::Instance().SetChaise(playerId); }
bool FieldServices::IsAutoMove() { return InputController::IsAutoMove(); }
bool FieldServices::IsChaise() { return ChaiseController::Instance().isChaise(); }
void FieldServices::StopAutoBattle() { AutoBattleController::StopAutoMode(); }
void FieldServices::SetUpChaiseButton() {
    if (auto hud = FieldUIManager::Instance()) hud->SetUpChaiseButton();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
