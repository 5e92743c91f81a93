/*
 * Describes a single ability in a small window. Show puts the unit and the ability into two
 * pending fields, and Initialize passes them to the inner SkillButton and clears them. The first
 * opening reaches Initialize through OnEnable, later ones call it directly.
 */
#include "battle/ui/SkillPropertyWindow.h"

#include "battle/ui/HudLayout.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<SkillPropertyWindow> SkillPropertyWindow::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element("SkillPropertyWindow", parent, {0.0f, 0.0f}, {400.0f, 240.0f});
    root->AddComponent<Platform::Image>();
    auto window = root->AddComponent<SkillPropertyWindow>();
    window->skillButton = SkillButton::Build("SkillButton", root);
    window->description = Hud::Label("Description", root, {0.0f, -60.0f});
    window->closeButton = Hud::MakeButton("SkillPropertyCloseButton", root, {170.0f, 100.0f}, {50.0f, 40.0f});
    root->SetActive(false);
    return window;
}

void SkillPropertyWindow::OnEnable() {
    // Waits until Build has set the close button, then fills the window and subscribes a single
    // time.
    if (_started || !closeButton) return;
    _started = true;
    Initialize();
    Platform::Ref<SkillPropertyWindow> self = std::static_pointer_cast<SkillPropertyWindow>(shared_from_this());
    if (closeButton)
        _close = closeButton->onClick.Subscribe([self] {
            if (auto w = self.get()) w->Hide();
        });
}

void SkillPropertyWindow::Show(const std::shared_ptr<SkillButtonBase>& button) {
    Hud::Tap();
    // The pair has to be stored before SetActive below, because that activation may run Initialize
    // through OnEnable.
    if (button) {
        playerBattleUnitVO = button->PlayerBattleUnitVO();
        battleActiveAbilityVO = button->BattleActiveAbilityVO();
    }
    auto o = object();
    if (!o) return;
    if (!o->activeSelf()) {
        // The first activation fills it; its open animation is the default state.
        o->SetActive(true);
        return;
    }
    Initialize();
    animation = OpenAnimation;
}

void SkillPropertyWindow::Initialize() {
    // Nothing pending means nothing to change, so the previous contents stay.
    if (!playerBattleUnitVO && !battleActiveAbilityVO) return;
    if (skillButton) skillButton->Initialize(playerBattleUnitVO, battleActiveAbilityVO);
    try {
        if (description && battleActiveAbilityVO) description->text = battleActiveAbilityVO->description();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[SkillPropertyWindow] the ability has no master row: ") + e.what());
    }
    if (closeButton && closeButton->object()) closeButton->object()->SetActive(true);
    // Only the hand-over is cleared; the inner button keeps its own references and goes on showing
    // the recast.
    playerBattleUnitVO.reset();
    battleActiveAbilityVO.reset();
}

void SkillPropertyWindow::Hide() {
    Hud::Cancel();
    animation = CloseAnimation;
    // The close button goes away at once, so a second tap cannot close the window again;
    // Initialize brings it back. The window object itself stays active here.
    if (closeButton && closeButton->object()) closeButton->object()->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
