/*
 * Shows what an accessory would gain from a number of further levels: eleven stats first, then
 * four passive values. SetParamator reads the master rows of the present and the target level,
 * subtracts them entry by entry and hands each result to Tint, which hides the mark or shows it in
 * the rising or falling colour. StatMarks and PassiveMarks list the widget fields in the index
 * order of the value arrays, so one index links a number to its widgets. Cloning walks the same
 * two tables.
 */
#include "windows/icons/AccessoryEquipmentUpDownParamator.h"

#include <cmath>

#include "model/SaturatingInt.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/DecimalText.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
using Self = AccessoryEquipmentUpDownParamator;

// Entries 8 to 10 of the stat order (double, critical and counter) are divided by 10 for display.
constexpr bool IsRatio(int i) { return i >= 8; }

// The order must stay that of StatMarks, of the totals in SetParamator and of DispElem, since they
// are matched by index alone; IsRatio also relies on the three ratios coming last.
std::array<int, Self::VAL_NUM> StatValues(const VO::StatusVO& s) {
    return {s.hp, s.mp, s.p_offense, s.m_offense, s.p_defense, s.m_defense, s.mind, s.agility, s.double_ratio,
            s.critical_ratio, s.counter_ratio};
}
std::array<int, Self::PASSIVEVAL_NUM> PassiveValues(const VO::EquipmentLevelPassiveMasterVO& p) {
    return {p.active_ability_use_mp_ratio, p.active_ability_rt_ratio, p.active_ability_gain_lp_ratio,
            p.active_ability_damage_ratio};
}
// Gives null both for a missing dictionary and for a missing level, so the caller needs one test
// per row. The decltype names the map's value type without a reference, so a copy is returned.
template <class Dic>
auto Row(const Dic& dic, int level) -> decltype(dic->begin()->second) {
    if (!dic) return nullptr;
    auto it = dic->find(level);
    return it == dic->end() ? nullptr : it->second;
}
void SetActive(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}
}  // namespace

const Platform::Color Self::kRising{162.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f, 0.6f};
const Platform::Color Self::kFalling{47.0f / 255.0f, 92.0f / 255.0f, 147.0f / 255.0f, 0.6f};

// The copied pointers still lead to the source's widgets until OnCloned remaps them. _equipmentVO
// is not copied, so a clone has no item until its own SetParamator call.
Self::AccessoryEquipmentUpDownParamator(const Self& o)
    : Platform::Cloneable<Self>(o), _HpText(o._HpText), _MpText(o._MpText),
      _PhysicalOffenseText(o._PhysicalOffenseText), _MagicalOffenseText(o._MagicalOffenseText),
      _PhysicalDefenseText(o._PhysicalDefenseText), _MagicalDefense(o._MagicalDefense), _MindText(o._MindText),
      _AgilityText(o._AgilityText), _DoubleRatioText(o._DoubleRatioText), _CriticalRatioText(o._CriticalRatioText),
      _CounterRatioText(o._CounterRatioText), _HpTextObj(o._HpTextObj), _MpTextObj(o._MpTextObj),
      _PhysicalOffenseTextObj(o._PhysicalOffenseTextObj), _MagicalOffenseTextObj(o._MagicalOffenseTextObj),
      _PhysicalDefenseTextObj(o._PhysicalDefenseTextObj), _MagicalDefenseTextObj(o._MagicalDefenseTextObj),
      _MindTextObj(o._MindTextObj), _AgilityTextObj(o._AgilityTextObj), _DoubleRatioTextObj(o._DoubleRatioTextObj),
      _CriticalRatioTextObj(o._CriticalRatioTextObj), _CounterRatioTextObj(o._CounterRatioTextObj),
      _skillMpText(o._skillMpText), _skillCTText(o._skillCTText), _skillLPText(o._skillLPText),
      _skillDamageText(o._skillDamageText), _skillMpTextObj(o._skillMpTextObj), _skillCTTextObj(o._skillCTTextObj),
      _skillLPTTextObj(o._skillLPTTextObj), _skillDamageTextObj(o._skillDamageTextObj) {}

// Hands out the addresses of the fields, not copies, so OnCloned can replace the pointers
// themselves; the table must not outlive this object.
std::array<Self::Mark, Self::VAL_NUM> Self::StatMarks() {
    return {Mark{&_HpText, &_HpTextObj},
            {&_MpText, &_MpTextObj},
            {&_PhysicalOffenseText, &_PhysicalOffenseTextObj},
            {&_MagicalOffenseText, &_MagicalOffenseTextObj},
            {&_PhysicalDefenseText, &_PhysicalDefenseTextObj},
            {&_MagicalDefense, &_MagicalDefenseTextObj},
            {&_MindText, &_MindTextObj},
            {&_AgilityText, &_AgilityTextObj},
            {&_DoubleRatioText, &_DoubleRatioTextObj},
            {&_CriticalRatioText, &_CriticalRatioTextObj},
            {&_CounterRatioText, &_CounterRatioTextObj}};
}

std::array<Self::Mark, Self::PASSIVEVAL_NUM> Self::PassiveMarks() {
    return {Mark{&_skillMpText, &_skillMpTextObj},
            {&_skillCTText, &_skillCTTextObj},
            {&_skillLPText, &_skillLPTTextObj},
            {&_skillDamageText, &_skillDamageTextObj}};
}

void Self::OnCloned(const Platform::CloneMap& map) {
    for (auto& m : StatMarks()) {
        map.Remap(*m.text);
        map.Remap(*m.object);
    }
    for (auto& m : PassiveMarks()) {
        map.Remap(*m.text);
        map.Remap(*m.object);
    }
}

void Self::ShowAllMarks(bool on) {
    for (auto& m : StatMarks()) SetActive(*m.object, on);
    for (auto& m : PassiveMarks()) SetActive(*m.object, on);
}

// Class 0 hides the mark, 1 means a rise and any other value a fall. The colour is set before the
// mark is activated, so it does not appear in its former colour.
void Self::Tint(const std::shared_ptr<Platform::SceneObject>& mark, int signClass) {
    if (!Platform::IsAlive(mark)) return;
    if (signClass == 0) {
        mark->SetActive(false);
        return;
    }
    if (auto image = mark->GetComponent<Platform::RawImage>()) image->color = signClass == 1 ? kRising : kFalling;
    mark->SetActive(true);
}

// A null item is stored and ends the call, so equipmentVO() then returns null while the marks stay
// as they were.
void Self::SetParamator(const std::shared_ptr<VO::EquipmentVO>& equipmentVO, int n, int) {
    _equipmentVO = equipmentVO;
    if (!equipmentVO) return;
    auto master = equipmentVO->master();
    if (!master) {
        Platform::Log::Warning("accessory " + std::to_string(equipmentVO->id) + " has no master row");
        return;
    }
    const int l = equipmentVO->level;
    // Signed overflow is undefined in C++, so the target level is not formed with a plain +. Level
    // 5 with n = 3 compares row 8 with row 5.
    const int to = VO::SaturatingInt::Add(l, n);

    std::array<int, VAL_NUM> gain{};
    {
        const auto dic = VO::MasterVO::GetEquipmentLevelAttrDic(master->level_attr_group);
        auto a = Row(dic, to), b = Row(dic, l);
        if (a && b && a->statusVO && b->statusVO) {
            const auto av = StatValues(*a->statusVO), bv = StatValues(*b->statusVO);
            for (int i = 0; i < VAL_NUM; ++i) gain[i] = VO::SaturatingInt::Sub(av[i], bv[i]);
        } else {
            Platform::Log::Warning("no equipment level attribute row " + std::to_string(a ? l : to) +
                                   "; shown as no change");
        }
    }
    const std::array<int, VAL_NUM> totals{equipmentVO->total_hp(),          equipmentVO->total_mp(),
                                          equipmentVO->total_p_offense(),   equipmentVO->total_m_offense(),
                                          equipmentVO->total_p_defense(),   equipmentVO->total_m_defense(),
                                          equipmentVO->total_mind(),        equipmentVO->total_agility(),
                                          equipmentVO->total_double_ratio(), equipmentVO->total_critical_ratio(),
                                          equipmentVO->total_counter_ratio()};
    auto marks = StatMarks();
    for (int i = 0; i < VAL_NUM; ++i) {
        // A critical gain of 25 becomes 2.5 and is shown as "+2.5", while an HP gain of 25 stays
        // 25.
        const float d = IsRatio(i) ? static_cast<float>(gain[i]) / 10.0f : static_cast<float>(gain[i]);
        const float t = IsRatio(i) ? static_cast<float>(totals[i]) / 10.0f : static_cast<float>(totals[i]);
        const int signClass = d > 0 ? 1 : d < 0 ? 2 : (t != 0 ? 1 : 0);
        const auto& mark = *marks[i].object;
        // A stat appears when the item has it already or would gain it: total 0 with gain 5 shows
        // the row, total 0 with gain 0 hides it.
        const bool rowShown = d > 0 || t > 0;
        if (Platform::IsAlive(mark)) {
            if (auto row = mark->parent()) row->SetActive(rowShown);
            // Hides the mark for the unchanged case, which leaves the loop early below (total 120,
            // gain 0: a row without a mark). For a fall, Tint turns it on again.
            mark->SetActive(d > 0);
        }
        if (rowShown && d == 0) continue;
        // A fall needs no added sign, as the number brings its own: -4 gives "-4".
        if (Platform::IsAlive(*marks[i].text))
            (*marks[i].text)->text = std::string(signClass == 1 ? "+" : "") + DecimalText(d);
        Tint(mark, signClass);
    }

    if (!equipmentVO->equipment_level_passive_master()) return;
    std::array<int, PASSIVEVAL_NUM> passiveGain{};
    {
        const auto dic = VO::MasterVO::GetEquipmentLevelPassiveDic(master->level_passive_group);
        auto a = Row(dic, to), b = Row(dic, l);
        if (a && b) {
            const auto av = PassiveValues(*a), bv = PassiveValues(*b);
            for (int i = 0; i < PASSIVEVAL_NUM; ++i) passiveGain[i] = VO::SaturatingInt::Sub(av[i], bv[i]);
        } else {
            Platform::Log::Warning("no equipment level passive row " + std::to_string(a ? l : to) +
                                   "; shown as no change");
        }
    }
    auto passive = PassiveMarks();
    for (int i = 0; i < PASSIVEVAL_NUM; ++i) {
        const float d = static_cast<float>(passiveGain[i]);
        SetActive(*passive[i].object, d > 0);
        const int signClass = d > 0 ? 1 : d < 0 ? 2 : 0;
        // MP, CT and LP print the sign the other way round: a gain of 3 gives "-3" and one of -3
        // gives "+3", while DAMAGE gives "+3" and "-3".
        const bool reduction = i != static_cast<int>(DispPassiveElem::DAMAGE);
        std::string text;
        if (reduction) {
            // A rise of a cost or time reduction reads as less; a fall as more, by its size.
            text = (signClass == 1 ? "-" : "+") + DecimalText(signClass == 2 ? -d : d);
        } else {
            text = (signClass == 1 ? "+" : "") + DecimalText(d);
        }
        if (Platform::IsAlive(*passive[i].text)) (*passive[i].text)->text = text;
        // The colour follows the raw gain, not the printed sign, so an MP text of "-3" has the
        // rising colour.
        Tint(*passive[i].object, signClass);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
