/*
 * Writes an accessory's totals into its text fields, the plain stats as whole numbers and the
 * three ratios as percentages.
 */
#include "windows/icons/AccessoryEquipmentParamator.h"

#include "windows/icons/DecimalText.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void AccessoryEquipmentParamator::SetParamator(const VO::EquipmentVO& e) {
    // Texts that are unset or destroyed are skipped, so a layout may show only some of the values.
    auto set = [](const std::shared_ptr<Platform::Text>& text, const std::string& value) {
        if (Platform::IsAlive(text)) text->text = value;
    };
    // Ratios are stored in tenths of a percent: 125 becomes 12.5 before it is turned into text.
    // Dividing by 10.0f keeps the fraction that integer division would drop.
    auto percent = [](int tenths) { return DecimalText(static_cast<float>(tenths) / 10.0f) + "%"; };
    set(_HpText, std::to_string(e.total_hp()));
    set(_MpText, std::to_string(e.total_mp()));
    set(_PhysicalOffenseText, std::to_string(e.total_p_offense()));
    set(_MagicalOffenseText, std::to_string(e.total_m_offense()));
    set(_PhysicalDefenseText, std::to_string(e.total_p_defense()));
    set(_MagicalDefense, std::to_string(e.total_m_defense()));
    set(_MindText, std::to_string(e.total_mind()));
    set(_AgilityText, std::to_string(e.total_agility()));
    set(_DoubleRatioText, percent(e.total_double_ratio()));
    set(_CriticalRatioText, percent(e.total_critical_ratio()));
    set(_CounterRatioText, percent(e.total_counter_ratio()));
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
