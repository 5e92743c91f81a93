/*
 * Keeps a unit's buff icons in step with its buffs and plays an action by applying its effects to
 * the targets in one call. ActionDirection finds each target through the unit manager, lets the
 * effects land on it, then hands its owner on through ChangeStateReady. The limit-break controller
 * sits in one function-local slot that Instance and SetInstance share.
 */
#include "battle/units/Presentation.h"

#include <algorithm>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/units/BattleUnitCore.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
Platform::Ref<LimitBreakController>& LimitBreakSlot() {
    static Platform::Ref<LimitBreakController> slot;
    return slot;
}
}  // namespace

std::shared_ptr<LimitBreakController> LimitBreakController::Instance() { return LimitBreakSlot().get(); }
void LimitBreakController::SetInstance(const std::shared_ptr<LimitBreakController>& controller) {
    LimitBreakSlot() = controller;
}

void BattleBuffFrame::BuffNotify(const std::shared_ptr<Buff>& buff) {
    if (!buff) return;
    // The old icon goes first, so a renewed buff doesn't show twice and an end notice only
    // removes. Effect type and buff flag together are the key: a buff and a debuff of one type
    // keep separate icons.
    std::erase_if(icons, [&](const BattleBuffIcon& i) { return i.effectType == buff->effect_type && i.buff == buff->buff; });
    if (!buff->start) return;
    auto shown = BattleAssets::Instance().CreateBattleBuffIcon(*buff);
    if (!shown) return;
    icons.push_back({shown->texture, shown->label, buff->effect_type, buff->buff});
}

std::string ActionDirection::AbilityName() const {
    if (!_info || !_info->action || !_info->action->isAbilityAction()) return {};
    return _info->action->name;
}

void ActionDirection::StartAction() {
    // A local reference keeps the action alive should Setup replace it while effects land.
    auto info = _info;
    if (info) {
        auto& units = BattleAlias::battleUnitManager();
        for (const auto& target : info->targets) {
            if (!target) continue;
            auto unit = std::dynamic_pointer_cast<BattleUnit>(units.GetBattleUnit(target->unit_type, target->battle_index));
            if (!unit) continue;
            // The record keeps the last effect first; they land in the order they happened.
            for (auto it = target->effect_infos.rbegin(); it != target->effect_infos.rend(); ++it)
                if (*it) unit->ToBeAttacked(**it, 0.0f);
        }
    }
    // Runs without an action too, so the owner isn't left in its action state.
    _owner.ChangeStateReady();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
