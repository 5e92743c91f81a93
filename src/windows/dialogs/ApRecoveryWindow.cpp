/*
 * Runs the dialog that trades premium currency for AP. Each time its object is enabled it locks
 * field input, hooks up the two buttons and works out the figures from the current player. A press
 * on execute sends the purchase through ShopProxy; the answer either closes the window and opens a
 * confirmation, or refreshes the figures for another try. Cancel, the backdrop and a successful
 * purchase all leave through CloseWindow, which releases the input lock taken on enable.
 */
#include "windows/dialogs/ApRecoveryWindow.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "net/proxies/ShopProxy.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {

using Sound = Core::Sound::SESoundAssets;

constexpr Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kGrey = 128.0f / 255.0f;
constexpr Platform::Color kGreyed{kGrey, kGrey, kGrey, 1.0f};

// Does nothing while there is no sound instance, so callers need no check of their own.
template <class F>
void Se(F play) {
    if (auto* se = Sound::Instance()) play(*se);
}

void SetShown(const std::shared_ptr<Platform::Text>& text, bool shown) {
    if (text)
        if (auto o = text->object()) o->SetActive(shown);
}

}  // namespace

// --- ApRecoveryWindow ----------------------------------------------------------------

ApRecoveryWindow::ApRecoveryWindow(const ApRecoveryWindow& other)
    : Platform::Cloneable<ApRecoveryWindow>(other),
      _bg(other._bg),
      _cancelButton(other._cancelButton),
      _executeButton(other._executeButton),
      _executeText(other._executeText),
      _cautionText(other._cautionText),
      _currentStone(other._currentStone),
      _afterStone(other._afterStone),
      _currentAP(other._currentAP),
      _afterAP(other._afterAP) {}

// The copy constructor takes over the source's pointers, which still aim at the source's own
// children. Without this remap a clone would write its numbers into the object it was copied from.
void ApRecoveryWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_bg);
    map.Remap(_cancelButton);
    map.Remap(_executeButton);
    for (auto* t : {&_executeText, &_cautionText, &_currentStone, &_afterStone, &_currentAP, &_afterAP}) map.Remap(*t);
}

// The backdrop is hooked once for the window's life, while the two buttons are hooked anew on each
// showing. The listener holds a weak pointer because the window owns the button and the button
// owns the listener; a strong one would close a cycle.
void ApRecoveryWindow::Awake() {
    std::weak_ptr<ApRecoveryWindow> weak = std::static_pointer_cast<ApRecoveryWindow>(shared_from_this());
    if (_bg)
        _bg->onClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnClickCancel();
        });
}

void ApRecoveryWindow::OnEnable() {
    GameEnvironment::Field().LockInput();
    std::weak_ptr<ApRecoveryWindow> weak = std::static_pointer_cast<ApRecoveryWindow>(shared_from_this());
    if (_cancelButton)
        _cancelBinding = _cancelButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickCancel();
        });
    if (_executeButton)
        _executeBinding = _executeButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickExecute();
        });
    CanUsed();
    SetText();
}

void ApRecoveryWindow::OnDisable() {
    // Dropping the handles here keeps a window that is shown again from answering one press twice.
    _cancelBinding.Reset();
    _executeBinding.Reset();
}

void ApRecoveryWindow::SetText() {
    const auto& player = *VO::PlayerState::MyPlayer();
    const int power = player.power();
    if (_currentStone) _currentStone->text = std::to_string(power);
    // Never shown below zero: 130 gives 30, while 60 gives 0 and not -40.
    if (_afterStone) _afterStone->text = std::to_string(std::max(power - USED_STONE, 0));
    if (_currentAP) _currentAP->text = std::to_string(player.ap);
    if (_afterAP) _afterAP->text = std::to_string(player.ap + STONE_AP_RECOVERY);
}

// Tests the AP cap before the price. With 983 AP the refill lands exactly on 999 and passes; with
// 984 it would give 1000, so the button goes dead and the caution shows, whatever the player can
// pay.
void ApRecoveryWindow::CanUsed() {
    const auto& player = *VO::PlayerState::MyPlayer();
    const bool lacking = player.power() < USED_STONE;
    auto execute = [&](bool usable) {
        if (_executeButton) _executeButton->interactable = usable;
        if (_executeText) _executeText->color = usable ? kWhite : kGreyed;
    };
    if (player.ap + STONE_AP_RECOVERY > AP_MAX) {
        SetShown(_cautionText, true);
        execute(false);
        if (lacking && _afterStone) _afterStone->color = kRed;
        if (_afterAP) _afterAP->color = kRed;
        return;
    }
    SetShown(_cautionText, false);
    if (!lacking) {
        if (_afterStone) _afterStone->color = kWhite;
        if (_afterAP) _afterAP->color = kWhite;
        execute(true);
    } else {
        execute(false);
        if (_afterStone) _afterStone->color = kRed;
    }
}

void ApRecoveryWindow::OnClickExecute() {
    // Switched off before the request goes out, so a second press cannot buy twice while the
    // answer is pending.
    if (_executeButton) _executeButton->interactable = false;
    std::weak_ptr<ApRecoveryWindow> weak = std::static_pointer_cast<ApRecoveryWindow>(shared_from_this());
    Proxy::ShopProxy().BuyAp(
        [weak] {
            auto self = weak.lock();
            // The answer may come after the window has gone, so the pointer and the destroyed flag
            // are both tested before any member is touched.
            if (!self || self->destroyed()) return;
            if (self->_executeButton) self->_executeButton->interactable = true;
            self->CloseWindow();
            if (auto done = ConfirmWindow::Build("購入完了", "封印札を16枚、購入しました。"))
                WindowManager::OpenWithModal(done, true);
        },
        [weak](const std::string&) {
            // Nothing was bought: the window stays as it was, ready for another try.
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // CanUsed decides whether the button comes back, so it revives only if the player's
            // present figures still allow the purchase.
            self->CanUsed();
            self->SetText();
        });
    Se([](Sound& se) { se.PlaySEDecide(); });
}

void ApRecoveryWindow::OnClickCancel() {
    CloseWindow();
    Se([](Sound& se) { se.PlaySECancel(); });
}

// The object is hidden, not destroyed, so the same window can be enabled again. The unlock here
// pairs with the lock in OnEnable.
void ApRecoveryWindow::CloseWindow() {
    GameEnvironment::Field().UnlockInput();
    if (auto o = object()) o->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
