/*
 * Lets the player pick a favourite unit from a sorted list, previewing the portrait and details of
 * the one selected. Initilize must run for each opening: it finds the current favourite, selects
 * it and connects the decide button, a connection that OnDisable drops. The list reports a new
 * index to SelectUnit, which keeps the unit in _unitVO for OnClickDecided to send. Enabling and
 * disabling the object also hides and restores the home screen's chat buttons and stamina display.
 */
#include "field/ui/CharacterSelectController.h"

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/proxies/PlayerProxy.h"
#include "platform/scene/SceneObject.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
void ChatAndStaminaShown(bool shown) {
    // Torn down with the application: nothing left to show again.
    if (!GameEnvironment::Instance().home) return;
    auto& home = GameEnvironment::Home();
    if (shown) {
        home.ShowChatButtons();
        home.ShowStaminaRootObject();
    } else {
        home.HideChatButtons();
        home.HideStaminaRootObject();
    }
}
}  // namespace

// The background click is subscribed here and kept until OnDestroy, so unlike the decide click it
// survives closing and reopening.
void CharacterSelectController::Start() {
    if (!_backGround) return;
    std::weak_ptr<CharacterSelectController> weak =
        std::static_pointer_cast<CharacterSelectController>(shared_from_this());
    _backClick = _backGround->onClick.Subscribe([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->Close();
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
    });
}

void CharacterSelectController::OnEnable() { ChatAndStaminaShown(false); }

void CharacterSelectController::OnDisable() {
    _decideClick = {};
    ChatAndStaminaShown(true);
}

void CharacterSelectController::OnDestroy() {
    _backClick = {};
    _decideClick = {};
}

void CharacterSelectController::Close() {
    if (auto self = object()) self->SetActive(false);
}

// Clears the old selection first, so an empty list cannot leave the unit of an earlier opening to
// be decided. The starting index is that of the favourite, or 0 when there is no player, no
// favourite or no match in the list.
void CharacterSelectController::Initilize(std::function<void()> callback) {
    _callback = std::move(callback);
    _unitVO = nullptr;
    std::weak_ptr<CharacterSelectController> weak =
        std::static_pointer_cast<CharacterSelectController>(shared_from_this());
    int index = 0;
    if (_SortMainController) {
        _SortMainController->Initialize([weak](int i) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SelectUnit(i);
        });
        auto player = VO::PlayerState::MyPlayer();
        auto favourite = player ? player->favoriteUnitMasterVO() : nullptr;
        const auto& list = _SortMainController->SortUnitList();
        for (size_t i = 0; favourite && i < list.size(); ++i)
            if (list[i] && list[i]->unit_code == favourite->code) {
                index = static_cast<int>(i);
                break;
            }
    }
    SelectUnit(index);
    if (UnitDecidedButton)
        _decideClick = UnitDecidedButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDecided();
        });
    if (_SortMainController) _SortMainController->ChangeCenter(index);
}

// An index outside the list or a null entry changes nothing: the earlier selection and portrait
// stay.
void CharacterSelectController::SelectUnit(int index) {
    if (!_SortMainController) return;
    const auto& list = _SortMainController->SortUnitList();
    // An empty list leaves nothing selected, so the decision sends nothing.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return;
    _unitVO = list[static_cast<size_t>(index)];
    // Numbers each portrait load, so a slow one cannot overwrite a newer choice. If unit A takes
    // request 1 and unit B request 2, A's texture arriving last finds 1 against 2 and is dropped.
    const int request = ++_portraitRequest;
    if (_BackGroundCharactor) {
        // Hidden until the new texture arrives, so the previous unit's portrait is not shown
        // beside the new unit's details. If no texture comes, it stays hidden.
        _BackGroundCharactor->object()->SetActive(false);
        std::weak_ptr<CharacterSelectController> weak =
            std::static_pointer_cast<CharacterSelectController>(shared_from_this());
        Shared::IconLoaders::Application().LoadAsset<Platform::TextureAsset>(
            _unitVO->PortrautTextureAssetAddress(), [weak, request](std::shared_ptr<Platform::TextureAsset> texture) {
                auto self = weak.lock();
                if (!self || self->destroyed() || request != self->_portraitRequest || !texture) return;
                if (!Platform::IsAlive(self->_BackGroundCharactor)) return;
                self->_BackGroundCharactor->texture = Platform::TextureAsset::Of(texture);
                self->_BackGroundCharactor->object()->SetActive(true);
            });
    }
    _SortMainController->ShowUnitInfo(_unitVO);
}

// Sends an update only when the selected unit's code differs from the favourite's, or when there
// is no favourite yet. Deciding on the same unit just closes the window, and _callback is not
// called.
void CharacterSelectController::OnClickDecided() {
    auto player = VO::PlayerState::MyPlayer();
    auto favourite = player ? player->favoriteUnitMasterVO() : nullptr;
    auto selected = _unitVO ? _unitVO->unit_master() : nullptr;
    if (selected && (!favourite || favourite->code != selected->code)) {
        // Copied into the request's lambda, so the reply needs nothing from this controller, which
        // closes without waiting for it.
        auto callback = _callback;
        Proxy::PlayerProxy().UpdateFavoriteUnit(_unitVO->unit_code, [callback] {
            if (callback) callback();
        });
    }
    Close();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
