/*
 * Declares the AP purchase dialog with its price, gain and cap, the child widgets it drives, and
 * the button hooks that last only while it is enabled.
 */
#pragma once

#include <memory>

#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The header's AP refill: 100 premium currency for 16 AP, never past 999 AP.
class ApRecoveryWindow : public Platform::Cloneable<ApRecoveryWindow> {
public:
    static constexpr int USED_STONE = 100;
    static constexpr int STONE_AP_RECOVERY = 16;
    // Compared with the AP after the refill. A purchase that would pass it is refused whole, not
    // cut down to fit.
    static constexpr int AP_MAX = 999;

    std::shared_ptr<Platform::Button> _bg, _cancelButton, _executeButton;
    std::shared_ptr<Platform::Text> _executeText, _cautionText, _currentStone, _afterStone, _currentAP, _afterAP;

    ApRecoveryWindow() = default;
    // Copies the widget pointers only; OnCloned must then aim them at the clone's own children.
    ApRecoveryWindow(const ApRecoveryWindow& other);

    void CanUsed();
    void SetText();
    void OnClickExecute();
    void OnClickCancel();
    void CloseWindow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Filled in OnEnable and reset in OnDisable. The copy constructor leaves them out, so a clone
    // starts with no hooks.
    Platform::HookHandle _cancelBinding, _executeBinding;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
