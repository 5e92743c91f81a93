/*
 * Shows which runes a unit wears by gathering its runes from the player's list and matching them
 * to five fixed slots by their master's position. Build creates the slots and textures; initialize
 * then fills them and can be run again for another unit. It finds the slot objects by the names
 * Build gives them, so the two must agree.
 */
#include "units/RuneSetController.h"

#include "model/player/RuneVOs.h"
#include <exception>

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "units/LoadoutParts.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

void RuneSetController::initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback) {
    _unitVO = unit;
    // A position without a slot object or a matching rune keeps this null, so shown() has five
    // entries even for a null unit.
    _shown.assign(MAX_RUNE_SLOT, nullptr);
    std::vector<std::shared_ptr<VO::RuneVO>> worn;
    if (unit)
        for (const auto& rune : VO::RuneVOs::List())
            if (rune && rune->unit_id == unit->id) worn.push_back(rune);
    for (int p = 1; p <= MAX_RUNE_SLOT; ++p) {
        auto slot = Find(_runeObjectRoot, "IconRune" + std::to_string(p));
        if (!slot) continue;
        std::shared_ptr<VO::RuneVO> rune;
        for (const auto& r : worn) {
            // A rune without a master matches no position; of two at one position, the first in
            // list order is shown.
            auto master = r->master();
            if (master && static_cast<int>(master->rune_position) == p) {
                rune = r;
                break;
            }
        }
        _shown[static_cast<size_t>(p - 1)] = rune;
        auto name = FindPart<Platform::Text>(slot, "Name");
        auto icon = FindPart<Platform::RawImage>(slot, "Icon");
        if (name) {
            name->object()->SetActive(rune != nullptr);
            name->text.clear();
            try {
                if (rune) name->text = rune->name();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[RuneSet] a rune without its name: ") + e.what());
            }
        }
        // Position 3 takes _runeIcon[2], so the texture names in Build must stay in position
        // order.
        if (icon)
            icon->texture = rune ? (p - 1 < static_cast<int>(_runeIcon.size()) ? _runeIcon[static_cast<size_t>(p - 1)] : nullptr)
                                 : _emptyIcon;
        auto button = icon ? icon->object()->GetComponent<Platform::Button>() : nullptr;
        if (button && callback) {
            // Clearing first keeps a repeated initialize from reporting one tap several times.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([callback, p] { callback(p); });
        }
    }
}

std::shared_ptr<RuneSetController> RuneSetController::Build(const ObjectPtr& parent) {
    auto root = Box("RuneObjectRoot", parent, {0, 0}, {700, 300});
    for (int p = 1; p <= MAX_RUNE_SLOT; ++p) {
        // x runs from -280 at p = 1 to 280 at p = 5, which centres the row.
        auto slot = Box("IconRune" + std::to_string(p), root, {-280.0f + 140.0f * static_cast<float>(p - 1), 100}, {120, 160});
        TapArea("Icon", slot, {0, 20}, {100, 100});
        Label("Name", slot, {0, -55}, {130, 30});
    }
    auto panel = parent->AddComponent<RuneSetController>();
    panel->_runeObjectRoot = root;
    for (const char* name : {"rune_hp", "rune_p_offense", "rune_m_offense", "rune_p_defense", "rune_m_defense"})
        panel->_runeIcon.push_back(NamedTexture(name));
    panel->_emptyIcon = NamedTexture("rune_empty");
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
