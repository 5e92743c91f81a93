/*
 * Writes a unit's totals into the panel's texts and plays the panel's animator states.
 * SetParamator reads its values from the unit on each call and keeps none of them. A copied panel
 * first shares the source's pointers, and OnCloned then passes each one through the clone map.
 */
#include "windows/icons/UnitParamatorController.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A text added to the class has to be added here, in OnCloned and in SetParamator, or a copy will
// lack it or keep the source's.
UnitParamatorController::UnitParamatorController(const UnitParamatorController& o)
    : Platform::Cloneable<UnitParamatorController>(o), _totalText(o._totalText), _HpText(o._HpText),
      _MpText(o._MpText), _AtkText(o._AtkText), _MagicAtkText(o._MagicAtkText), _DefText(o._DefText),
      _MagicDefText(o._MagicDefText), _MindText(o._MindText), _AgilityText(o._AgilityText),
      _DoubleRatioText(o._DoubleRatioText), _CriticalRatioText(o._CriticalRatioText),
      _CounterRatioText(o._CounterRatioText), animator(o.animator) {}

void UnitParamatorController::OnCloned(const Platform::CloneMap& map) {
    // The list holds the addresses of the members, so Remap works on the member itself and not on
    // a temporary copy.
    for (auto* t : {&_totalText, &_HpText, &_MpText, &_AtkText, &_MagicAtkText, &_DefText, &_MagicDefText, &_MindText,
                    &_AgilityText, &_DoubleRatioText, &_CriticalRatioText, &_CounterRatioText})
        map.Remap(*t);
    map.Remap(animator);
}

void UnitParamatorController::PlayState(const char* state) {
    // An animator that is unset or already destroyed is skipped, which lets the enable and disable
    // hooks run on a partly built panel.
    if (Platform::IsAlive(animator)) animator->Play(state);
}

void UnitParamatorController::SetParamator(const VO::UnitVO& u) {
    // Texts are optional: one that is missing is passed over and the others are still filled.
    auto set = [](const std::shared_ptr<Platform::Text>& text, const std::string& value) {
        if (Platform::IsAlive(text)) text->text = value;
    };
    // Ratios come in tenths of a percent and the integer division drops the last digit, so 125 is
    // shown as 12%.
    auto percent = [](int tenths) { return std::to_string(tenths / 10) + "%"; };
    set(_totalText, std::to_string(u.power()));
    set(_HpText, std::to_string(u.max_hp()));
    set(_MpText, std::to_string(u.max_mp()));
    set(_AtkText, std::to_string(u.total_p_offense()));
    set(_MagicAtkText, std::to_string(u.total_m_offense()));
    set(_DefText, std::to_string(u.total_p_defense()));
    set(_MagicDefText, std::to_string(u.total_m_defense()));
    set(_MindText, std::to_string(u.total_mind()));
    set(_AgilityText, std::to_string(u.total_agility()));
    set(_DoubleRatioText, percent(u.total_double_ratio()));
    set(_CriticalRatioText, percent(u.total_critical_ratio()));
    set(_CounterRatioText, percent(u.total_counter_ratio()));
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
