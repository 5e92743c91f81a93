/*
 * Fills one window with either a passive or an active ability and closes it on a background tap.
 * Each SetIcon overload stores the close action, rebinds the background, writes the texts and
 * shows one of the two icon objects while hiding the other. A tap leads to CloseWindow, which runs
 * the stored action first, then hides the window's object and plays the cancel sound.
 */
#include "windows/icons/SkillDetailController.h"

#include "core/sound/SESoundAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void SkillDetailController::BindBackground() {
    if (!Platform::IsAlive(_backGround)) return;
    // SetIcon may run again on the same window. Without this, one tap would run CloseWindow once
    // for every earlier call.
    _backGround->onClick.RemoveAllListeners();
    std::weak_ptr<SkillDetailController> self = std::static_pointer_cast<SkillDetailController>(shared_from_this());
    _backGround->onClick.AddListener([self] {
        if (auto window = self.lock(); window && !window->destroyed()) window->CloseWindow();
    });
}

void SkillDetailController::SetTexts(const std::string& name, const std::string& description) {
    if (Platform::IsAlive(_description)) _description->text = description;
    if (Platform::IsAlive(_skillName)) _skillName->text = name;
}

void SkillDetailController::SetIcon(const std::shared_ptr<VO::PassiveAbilityMasterVO>& ability,
                                    std::function<void()> onClose) {
    action = std::move(onClose);
    BindBackground();
    // A null ability leaves the earlier texts in place, while the icon below is still switched and
    // handed the null.
    if (ability) SetTexts(ability->name, ability->description);
    if (Platform::IsAlive(_activeSkillIcon)) _activeSkillIcon->SetActive(false);
    if (Platform::IsAlive(_passiveSkillIcon)) {
        _passiveSkillIcon->SetActive(true);
        if (auto icon = _passiveSkillIcon->GetComponent<PassiveIconController>()) icon->SetIcon(ability, nullptr, -1, 1.0f);
    }
}

void SkillDetailController::SetIcon(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability,
                                    std::function<void()> onClose) {
    action = std::move(onClose);
    BindBackground();
    if (ability) SetTexts(ability->name, ability->description);
    if (Platform::IsAlive(_passiveSkillIcon)) _passiveSkillIcon->SetActive(false);
    if (Platform::IsAlive(_activeSkillIcon)) {
        _activeSkillIcon->SetActive(true);
        if (auto icon = _activeSkillIcon->GetComponent<SkillIconController>())
            icon->SetIconMaster(ability, nullptr, -1, 1.0f);
    }
}

void SkillDetailController::CloseWindow() {
    std::weak_ptr<SkillDetailController> self = std::static_pointer_cast<SkillDetailController>(shared_from_this());
    // The copy keeps the callable alive while it runs, even if the action calls SetIcon again or
    // destroys this window. After the call the code relies on locals, not on members.
    const auto onClose = action;
    if (onClose) onClose();
    // The close action may have destroyed the window.
    if (auto window = self.lock(); window && !window->destroyed() && window->object())
        window->object()->SetActive(false);
    if (auto se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
