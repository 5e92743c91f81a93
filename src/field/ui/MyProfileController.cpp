/*
 * Fills the profile panel from the current player and holds one field input lock from opening to
 * closing. SetStatus shows the panel, takes the lock, writes the texts and subscribes the choice
 * button. A background tap runs EventClick, which gives the lock back and hides the panel. The
 * callback given to SetStatus is only stored here and passed on to the character selection when
 * the choice button is tapped.
 */
#include "field/ui/MyProfileController.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "field/InputController.h"
#include "field/ui/CharacterSelectController.h"
#include "field/ui/PlayerInfoController.h"
#include "model/master/PlayerRankMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/scene/SceneObject.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Field {

void MyProfileController::Start() {
    if (!_backGround) return;
    // The handler holds the panel weakly, so the subscription does not keep it alive, and a tap
    // after its destruction does nothing.
    std::weak_ptr<MyProfileController> weak = std::static_pointer_cast<MyProfileController>(shared_from_this());
    _backClick = _backGround->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->EventClick();
    });
}

void MyProfileController::OnDestroy() {
    _backClick = {};
    _choiceClick = {};
    // A profile torn down while open gives the field its input back.
    ReleaseInput();
}

void MyProfileController::SetStatus(std::function<void()> callback) {
    if (auto self = object()) self->SetActive(true);
    // One lock however often it is opened before its background is tapped.
    if (!_lockedInput.lock())
        if (auto input = InputController::Instance()) {
            input->Lock();
            _lockedInput = input;
        }
    _callback = std::move(callback);
    auto player = VO::PlayerState::MyPlayer();
    if (player) {
        if (PlayerRank) PlayerRank->text = std::to_string(player->rank);
        if (PlayerName) PlayerName->text = player->name;
        auto rank = player->rank_master();
        // Without a rank row `next` is 0, so 150 experience reads "150/0" and ExpFraction gives a
        // full bar.
        const int next = rank ? rank->next_exp : 0;
        if (PlayerExpText) PlayerExpText->text = std::to_string(player->rank_exp) + "/" + std::to_string(next);
        if (PlayerExpBar) PlayerExpBar->setFillAmount(PlayerInfoController::ExpFraction(player->rank_exp, next));
        if (PlayerIdText) PlayerIdText->text = player->display_id;
    }
    SetIcon();
    // OnDisable clears this handle, so the button is subscribed again on every opening rather than
    // once in Start.
    if (UnitChoiceButton) {
        std::weak_ptr<MyProfileController> weak = std::static_pointer_cast<MyProfileController>(shared_from_this());
        _choiceClick = UnitChoiceButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OpenUnitChoice();
        });
    }
}

void MyProfileController::SetIcon() {
    auto player = VO::PlayerState::MyPlayer();
    auto favourite = player ? player->favoriteUnitMasterVO() : nullptr;
    if (!favourite || !PlayerIcon) return;
    // The texture may arrive after the image is gone; the weak reference lets the callback notice
    // that and drop it.
    std::weak_ptr<Platform::RawImage> image = PlayerIcon;
    Shared::IconLoaders::Direct(favourite->FaceIconAssetAddress(),
                                [image](std::shared_ptr<Platform::TextureAsset> texture) {
                                    auto target = image.lock();
                                    if (target && texture) target->texture = Platform::TextureAsset::Of(texture);
                                });
}

// Resetting the reference makes a second call do nothing, so closing the panel and then destroying
// it unlocks the input once.
void MyProfileController::ReleaseInput() {
    if (auto input = _lockedInput.lock(); input && !input->destroyed()) input->UnLock();
    _lockedInput.reset();
}

void MyProfileController::EventClick() {
    ReleaseInput();
    if (auto self = object()) self->SetActive(false);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

void MyProfileController::OpenUnitChoice() {
    if (UnitChoiceTop) UnitChoiceTop->SetActive(true);
    if (Platform::IsAlive(_CharacterSelectController)) _CharacterSelectController->Initilize(_callback);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
