/*
 * Mirrors the field's auto-battle flag in a pair of on and off objects. A tap only asks the HUD to
 * switch; Update then notices the difference and changes the look.
 */
#include "field/ui/WhistleController.h"

#include "core/sound/SESoundAssets.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

bool& WhistleController::AutoMode() {
    static bool value = false;
    return value;
}

void WhistleController::SetAutoBattleButotnDisplay() {
    if (!Platform::IsAlive(_on) || !Platform::IsAlive(_off)) return;
    // Stored only once both looks are found. With one missing, the flags stay different and Update
    // tries again on the next frame.
    AutoMode() = AutoBattleController::AutoMode();
    _on->SetActive(AutoMode());
    _off->SetActive(!AutoMode());
}

void WhistleController::Update() {
    if (AutoMode() != AutoBattleController::AutoMode()) SetAutoBattleButotnDisplay();
}

void WhistleController::onClickWhistle() {
    // The state shown before the tap: the look itself follows on the next frame.
    const bool wasOn = AutoMode();
    if (auto hud = FieldUIManager::Instance()) hud->OnClickAutoBattle();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) wasOn ? se->PlaySECancel() : se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
