/*
 * Shows the details of one unit over the battle. Build creates a fixed number of buttons up front,
 * all inactive, and Initialize hands them out to the unit's abilities, hiding those left over.
 * Opening and closing go through SetVisible, which drives a canvas group and leaves the root
 * object active. Choosing a unit and showing the sheet are separate steps, so Initialize alone
 * never opens it.
 */
#include "battle/ui/SkillPropertyRoot.h"

#include "battle/ui/HudLayout.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<SkillPropertyRoot> SkillPropertyRoot::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                            int limitBreaks, int skills) {
    auto root = Hud::Element("SkillPropertyRoot", parent, {0.0f, 60.0f}, {700.0f, 420.0f});
    auto panel = root->AddComponent<SkillPropertyRoot>();
    panel->playerGauge = MainPlayerUnitGauge::Build("SkillPropertyGauge", root, 0);
    if (auto rect = panel->playerGauge->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {-230.0f, 120.0f};
    panel->limitBreakRoot = Hud::Element("SkillPropertyLimitBreaks", root, {-230.0f, -60.0f}, {240.0f, 200.0f});
    for (int i = 0; i < limitBreaks; ++i) {
        auto b = LimitBreakButton::Build("PropertyLimitBreakButton", panel->limitBreakRoot);
        // Buttons are stacked downwards, 90 apart: with two of them, y is 50 and then -40.
        if (auto rect = b->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 50.0f - 90.0f * static_cast<float>(i)};
        b->object()->SetActive(false);
        panel->limitBreakButtons.push_back(b);
    }
    panel->limitBreakRoot->SetActive(false);
    for (int i = 0; i < skills; ++i) {
        auto b = SkillButton::Build("SkillButton", root);
        // Four skills stand at y = 150, 70, -10 and -90.
        if (auto rect = b->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {130.0f, 150.0f - 80.0f * static_cast<float>(i)};
        b->object()->SetActive(false);
        panel->skillButtons.push_back(b);
    }
    panel->skillPropertyWindow = SkillPropertyWindow::Build(root);
    // Closed at start: drawn at no strength and taking no taps until a face asks for it.
    panel->canvasGroup = root->AddComponent<Platform::CanvasGroup>();
    // Called directly because SetVisible(false) would return at once: IsVisible already starts out
    // false.
    panel->ApplyOpen();
    return panel;
}

void SkillPropertyRoot::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    if (playerGauge) playerGauge->Initialize(unit, true);
    InitializeLimitBreak(unit);
    InitSkillButtons(unit);
}

// All buttons are switched off first, so a unit with fewer limit breaks, or a null one, leaves
// none behind from the previous unit. It also makes the SetActive(true) below a real activation.
void SkillPropertyRoot::InitializeLimitBreak(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    for (const auto& b : limitBreakButtons)
        if (b && b->object()) b->object()->SetActive(false);
    if (!unit) return;
    const auto abilities = unit->limit_break_abilities();
    if (abilities.size() > limitBreakButtons.size())
        Platform::Log::Warning("[SkillPropertyRoot] " + std::to_string(abilities.size()) + " limit breaks for " +
                               std::to_string(limitBreakButtons.size()) + " buttons; the rest are not listed");
    for (size_t i = 0; i < abilities.size() && i < limitBreakButtons.size(); ++i) {
        auto& b = limitBreakButtons[i];
        if (!b) continue;
        b->Initialize(unit, abilities[i], nullptr);
        // Activated anew, so it weighs the points now.
        b->object()->SetActive(true);
    }
}

// A null unit is treated as one without abilities, which hides every button. Abilities beyond the
// number of buttons are left out without a warning.
void SkillPropertyRoot::InitSkillButtons(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    const auto abilities = unit ? unit->active_abilities() : std::vector<std::shared_ptr<VO::BattleActiveAbilityVO>>{};
    for (size_t i = 0; i < skillButtons.size(); ++i) {
        auto& b = skillButtons[i];
        if (!b) continue;
        if (i < abilities.size()) {
            b->Initialize(unit, abilities[i]);
            b->object()->SetActive(true);
        } else {
            b->object()->SetActive(false);
        }
    }
}

void SkillPropertyRoot::SetVisible(bool visible) {
    // Repeated calls with the same state do nothing, so opens counts actual openings and the
    // animation name is not set again.
    if (IsVisible == visible) return;
    IsVisible = visible;
    animation = visible ? OpenAnimation : CloseAnimation;
    if (visible) ++opens;
    ApplyOpen();
    // Closing the sheet also closes the description window if its object is active, so that it is
    // not left open for the next unit.
    if (!visible && skillPropertyWindow && skillPropertyWindow->object() && skillPropertyWindow->object()->activeSelf())
        skillPropertyWindow->Hide();
    // Switching the parent leaves each button's own active flag alone, so the choice made in
    // InitializeLimitBreak holds when the sheet opens again.
    if (limitBreakRoot) limitBreakRoot->SetActive(visible);
}

void SkillPropertyRoot::ApplyOpen() {
    // The animations' end states.
    if (!canvasGroup) return;
    canvasGroup->alpha = IsVisible ? 1.0f : 0.0f;
    // An invisible group would still catch taps meant for what lies behind it, so both flags
    // follow the visibility.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = IsVisible;
}

void SkillPropertyRoot::ShowSkillPropertyWindow(const std::shared_ptr<SkillButtonBase>& button) {
    if (skillPropertyWindow) skillPropertyWindow->Show(button);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
