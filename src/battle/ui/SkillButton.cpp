/*
 * Presents one ability of one unit and keeps its readiness current. Initialize writes the fixed
 * texts and the icon, and Update then reads the shared ability and unit every frame, so changes to
 * the remaining recast or the MP show without another Initialize. A tap on the info button passes
 * this button to the battle HUD, which reads the unit and the ability from it through the base
 * class.
 */
#include "battle/ui/SkillButton.h"

#include <cmath>

#include "battle/ui/BattleUIManager.h"
#include "battle/ui/HudLayout.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<Shared::SkillIconController> BuildSkillIcon(const std::shared_ptr<Platform::SceneObject>& parent,
                                                            glm::vec2 position) {
    auto icon = Hud::Element("SkillIcon", parent, position, {60.0f, 60.0f});
    auto controller = icon->AddComponent<Shared::SkillIconController>();
    controller->_nomalAbilityRoot = Hud::Element("Normal", icon);
    controller->_normalAbilityImage = Hud::Picture("Image", controller->_nomalAbilityRoot);
    controller->_limitAbilityRoot = Hud::Element("Limit", icon);
    controller->_limitAbilityImage = Hud::Picture("Image", controller->_limitAbilityRoot);
    controller->_recastFill = Hud::Fill("Recast", icon);
    return controller;
}

std::shared_ptr<SkillButton> SkillButton::Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {240.0f, 70.0f});
    auto button = root->AddComponent<SkillButton>();
    button->skillIcon = BuildSkillIcon(root, {-90.0f, 0.0f});
    button->skillName = Hud::Label("SkillName", root, {10.0f, 15.0f});
    button->useMp = Hud::Label("UseMp", root, {10.0f, -15.0f});
    button->recastTime = Hud::Label("RecastTime", root, {60.0f, -15.0f});
    button->infoButton = Hud::MakeButton("InfoButton", root, {100.0f, 0.0f}, {40.0f, 40.0f});
    // While the component is being added, infoButton is still null, and OnEnable returns without
    // binding in that state. This explicit call binds the tap once the parts exist, and _bound
    // keeps later activations from subscribing again.
    button->OnEnable();
    return button;
}

void SkillButton::OnEnable() {
    // Bound once its parts are there, so a tap in the frame it opens is heard.
    if (_bound || !infoButton) return;
    _bound = true;
    Platform::Ref<SkillButton> self = std::static_pointer_cast<SkillButton>(shared_from_this());
    if (infoButton)
        _info = infoButton->onClick.Subscribe([self] {
            if (auto b = self.get()) b->OnClickInfoButton();
        });
}

void SkillButton::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit,
                             const std::shared_ptr<VO::BattleActiveAbilityVO>& ability) {
    _playerBattleUnitVO = unit;
    _battleActiveAbilityVO = ability;
    // Without an ability the old texts and icon stay, and Update returns early.
    if (!ability) return;
    // The name, cost and recast can throw when the master row is absent. Texts set before the
    // throw remain, and the icon below is still set.
    try {
        if (skillName) skillName->text = ability->name();
        if (useMp) useMp->text = std::to_string(ability->mp());
        if (recastTime) recastTime->text = std::to_string(ability->recast_sec()) + "sec";
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[SkillButton] the ability has no master row: ") + e.what());
    }
    if (skillIcon) skillIcon->SetIcon(ability, nullptr, -1, 1.0f);
}

void SkillButton::Update() {
    if (!_battleActiveAbilityVO) return;
    float ratio = 0.0f;
    int cost = 0;
    // These getters can throw here as well. The frame is then skipped without a log line, since
    // this runs every frame and Initialize has already given the warning.
    try {
        const int recast = _battleActiveAbilityVO->recast_sec();
        // A recast of no length is always ready.
        ratio = recast > 0 ? _battleActiveAbilityVO->leftSec / static_cast<float>(recast) : 0.0f;
        cost = _battleActiveAbilityVO->mp();
    } catch (const std::exception&) {
        return;
    }
    if (skillIcon) {
        // The gauge fills as the recast runs down: 3 seconds left of 12 give a ratio of 0.25, a
        // gauge of 0.75 and half strength. Full strength returns only when the ratio is
        // practically zero.
        skillIcon->SetGauge(1.0f - ratio);
        skillIcon->SetAlpha(std::fabs(ratio) < 1e-6f ? 1.0f : 0.5f);
    }
    // MP equal to the cost is enough and stays white; red means strictly less.
    if (useMp && _playerBattleUnitVO)
        useMp->color = _playerBattleUnitVO->real_mp < cost ? Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                           : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void SkillButton::OnClickInfoButton() {
    if (auto hud = BattleUIManager::Instance())
        hud->ShowSkillPropertyWindow(std::static_pointer_cast<SkillButtonBase>(shared_from_this()));
    Hud::Decide();
}

// Gives up the tap subscription and the shared references to the unit and the ability.
void SkillButton::OnDestroy() {
    _info = {};
    _playerBattleUnitVO.reset();
    _battleActiveAbilityVO.reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
