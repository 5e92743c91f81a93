#include "field/ui/WhistleController.h"

#include "core/sound/SESoundAssets.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

void WhistleController::SetAutoBattleButotnDisplay() {
    _autoMode = AutoBattleController::AutoMode();
    if (Platform::IsAlive(onObject)) onObject->SetActive(_autoMode);
    if (Platform::IsAlive(offObject)) offObject->SetActive(!_autoMode);
}

void WhistleController::onClickWhistle() {
    const bool wasOn = _autoMode;
    auto self = std::static_pointer_cast<WhistleController>(shared_from_this());
    if (auto hud = FieldUIManager::Instance()) hud->OnClickAutoBattle();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) wasOn ? se->PlaySECancel() : se->PlaySEDecide();
    // The look follows the switch it just made.
    if (!self->destroyed()) SetAutoBattleButotnDisplay();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
