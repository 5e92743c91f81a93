/*
 * Works out how much each of a unit's 17 stats changes and shows the result as signed, tinted
 * rows. ChangeValues takes the change from the master tables and DiffStatus from two states of a
 * unit; both hand a Values array to Show, which fills the texts and starts the animation. Values,
 * RowValues, Totals and Texts share one index order, and that order alone ties a number to its
 * text. CalculationNextPower stands apart: it uses the level table to predict a power value and
 * touches no panel.
 */
#include "windows/icons/UpDownParamator.h"

#include "model/SaturatingInt.h"
#include "model/units/UnitRules.h"
#include "platform/log/Log.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
using VO::SaturatingInt::Add;
using VO::SaturatingInt::Sub;

// Indexes 8 to 10 are the double, critical and counter ratios in the shared order; the resistances
// from 11 on are plain numbers.
constexpr bool IsRatio(int i) { return i >= 8 && i <= 10; }

// The order must match Totals and Texts entry by entry. Two swapped entries still compile, but put
// one stat's change on another stat's row.
UpDownParamator::Values RowValues(const VO::StatusVO& s) {
    return {s.hp,           s.mp,           s.p_offense,      s.m_offense,       s.p_defense,       s.m_defense,
            s.mind,         s.agility,      s.double_ratio,   s.critical_ratio,  s.counter_ratio,   s.resistance_blow,
            s.resistance_dark, s.resistance_fire, s.resistance_wind, s.resistance_water, s.resistance_holy};
}

// The stat block of the row at `key`, null when the table has no such row.
template <class Dic>
std::shared_ptr<VO::StatusVO> Row(const Dic& dic, int key) {
    // A missing table, a missing key and an empty entry all end as null, so callers need a single
    // check.
    if (!dic) return nullptr;
    auto it = dic->find(key);
    return it == dic->end() || !it->second ? nullptr : it->second->statusVO;
}

// row(to) - row(from); every entry 0 when either row is missing.
template <class Dic>
UpDownParamator::Values Difference(const Dic& dic, int to, int from, const char* table) {
    UpDownParamator::Values d{};
    auto a = Row(dic, to);
    auto b = Row(dic, from);
    if (!a || !b) {
        // Only one key is logged: `to` when that row is missing, even if both are, and otherwise
        // `from`.
        Platform::Log::Warning(std::string("no ") + table + " attribute row " + std::to_string(a ? from : to) +
                               "; shown as no change");
        return d;
    }
    const auto av = RowValues(*a), bv = RowValues(*b);
    for (int i = 0; i < UpDownParamator::VAL_NUM; ++i) d[i] = Sub(av[i], bv[i]);
    return d;
}
}  // namespace

const Platform::Color UpDownParamator::kRising{1.0f / 255.0f, 0.0f, 1.0f, 1.0f};
const Platform::Color UpDownParamator::kFalling{1.0f, 0.0f, 0.0f, 1.0f};

UpDownParamator::UpDownParamator(const UpDownParamator& other)
    : Platform::Cloneable<UpDownParamator>(other),
      _HpText(other._HpText), _MpText(other._MpText), _AtkText(other._AtkText), _MagicAtkText(other._MagicAtkText),
      _DefText(other._DefText), _MagicDefText(other._MagicDefText), _MindText(other._MindText),
      _AgilityText(other._AgilityText), _DoubleRatioText(other._DoubleRatioText),
      _CriticalRatioText(other._CriticalRatioText), _CounterRatioText(other._CounterRatioText),
      _BlowText(other._BlowText), _DarkText(other._DarkText), _FireText(other._FireText), _WindText(other._WindText),
      _WaterText(other._WaterText), _HolyText(other._HolyText), _anim(other._anim) {}

// Gives the addresses of the members, so that OnCloned can replace the pointers through the same
// list that Show uses for reading.
std::array<std::shared_ptr<Platform::Text>*, UpDownParamator::VAL_NUM> UpDownParamator::Texts() {
    return {&_HpText,          &_MpText,           &_AtkText,          &_MagicAtkText, &_DefText,   &_MagicDefText,
            &_MindText,        &_AgilityText,      &_DoubleRatioText,  &_CriticalRatioText, &_CounterRatioText,
            &_BlowText,        &_DarkText,         &_FireText,         &_WindText,     &_WaterText, &_HolyText};
}

void UpDownParamator::OnCloned(const Platform::CloneMap& map) {
    for (auto* text : Texts()) map.Remap(*text);
    map.Remap(_anim);
}

UpDownParamator::Values UpDownParamator::Totals(const VO::UnitVO& u) {
    return {u.max_hp(),          u.max_mp(),          u.total_p_offense(),      u.total_m_offense(),
            u.total_p_defense(), u.total_m_defense(), u.total_mind(),           u.total_agility(),
            u.total_double_ratio(), u.total_critical_ratio(), u.total_counter_ratio(), u.total_resistance_blow(),
            u.total_resistance_dark(), u.total_resistance_fire(), u.total_resistance_wind(),
            u.total_resistance_water(), u.total_resistance_holy()};
}

// The unit already has its new level or grade, so the tables are read backwards from it: grade 3
// with n = 1 gives row 3 minus row 2. Only the grade and level kinds use n.
UpDownParamator::Values UpDownParamator::ChangeValues(const VO::UnitVO& u, int n, int kind) {
    Values d{};
    switch (kind) {
        case ENHANCEMENT: {
            // From enhancement level 1 the step before is the same row.
            const int e = u.enhancement_level;
            // Level 4 gives row 4 minus row 3, while level 1 subtracts row 1 from itself and gives
            // all zeros without looking for a row 0.
            d = Difference(VO::MasterVO::GetUnitEnhancementAttrDic(u.enhancement_attr_group()), e,
                           e == 1 ? e : e - 1, "enhancement");
            break;
        }
        case GRADE: {
            const int g = u.grade;
            d = Difference(VO::MasterVO::GetUnitGradeAttrDic(u.grade_attr_group()), g, g - n, "grade");
            break;
        }
        case POSSESSION: {
            // The candidate's whole row is the gain here, with no earlier row taken off.
            auto row = Row(VO::MasterVO::GetUnitEnhancementAttrDic(u.enhancement_attr_group()), u.enhancement_level);
            if (row)
                d = RowValues(*row);
            else
                Platform::Log::Warning("no enhancement attribute row " + std::to_string(u.enhancement_level) +
                                       "; shown as no change");
            break;
        }
        // Takes LEVEL and also every number without a case of its own, such as 3.
        default: {
            const int l = u.level;
            d = Difference(VO::MasterVO::GetUnitLevelAttrDic(u.level_attr_group()), l, l - n, "level");
            break;
        }
    }
    // The division comes after the subtraction: rows with 125 and 118 differ by 7, which becomes 0
    // and hides the row, whereas dividing first would give 12 - 11 = 1.
    for (int i = 0; i < VAL_NUM; ++i)
        if (IsRatio(i)) d[i] /= 10;
    return d;
}

void UpDownParamator::SetParamator(const VO::UnitVO& unitVO, int count, int kind) {
    // ChangeValues has already brought the ratios to whole percent, so they only need the percent
    // sign.
    Show(ChangeValues(unitVO, count, kind), true);
}

void UpDownParamator::DiffStatus(const VO::UnitVO& before, const VO::UnitVO& after) {
    // Totals leaves the ratios in tenths, so they are shown undivided and without a percent sign:
    // 118 to 125 reads "+7".
    const Values a = Totals(after), b = Totals(before);
    Values d{};
    for (int i = 0; i < VAL_NUM; ++i) d[i] = Sub(a[i], b[i]);
    Show(d, false);
}

void UpDownParamator::Show(const Values& values, bool ratiosInPercent) {
    auto texts = Texts();
    for (int i = 0; i < VAL_NUM; ++i) {
        auto& text = *texts[static_cast<size_t>(i)];
        if (Platform::IsAlive(text)) MakePlusMinusString(values[i], text.get(), ratiosInPercent && IsRatio(i));
    }
    // The animation plays even when every value is 0 and all rows have just been hidden.
    if (Platform::IsAlive(_anim)) _anim->Play("Status_Levelup");
}

// A stat's change row is its text's parent; a text hung straight on the panel is its own
// row, so a stat without change never hides the whole panel.
std::shared_ptr<Platform::SceneObject> UpDownParamator::RowOf(const Platform::Text& text) const {
    auto own = text.object();
    // A text without an object has no row; callers then get null and skip the showing and hiding.
    auto parent = own ? own->parent() : nullptr;
    return parent && parent != object() ? parent : own;
}

void UpDownParamator::MakePlusMinusString(int v, Platform::Text* text, bool percent) {
    if (auto row = RowOf(*text)) {
        if (v == 0) {
            row->SetActive(false);
        } else {
            // The tint belongs to the row's own image; a row without one is still shown, just not
            // coloured.
            if (auto image = row->GetComponent<Platform::RawImage>()) image->color = v > 0 ? kRising : kFalling;
            row->SetActive(true);
        }
    }
    // Only a gain needs its sign added, since to_string writes the minus itself: 7 as a ratio
    // gives "+7%" and -3 gives "-3". The text is set on a hidden row too.
    text->text = (v > 0 ? "+" : "") + std::to_string(v) + (percent ? "%" : "");
}

// Hides the rows but leaves their texts as they are; the next Show brings back each row whose
// value is not 0.
void UpDownParamator::AllDiffuseNoDisplay() {
    for (auto* text : Texts())
        if (Platform::IsAlive(*text))
            if (auto row = RowOf(**text)) row->SetActive(false);
}

// Adds the gain between two level rows to the unit's present totals. At level 10 with n = 2 and m
// = 3, the gain is row 12 minus row 10, and the level passed on is 15. If a row is missing the
// gain is 0, but the level still rises.
int UpDownParamator::CalculationNextPower(const VO::UnitVO& u, int n, int m) {
    const int l = u.level;
    const auto dic = VO::MasterVO::GetUnitLevelAttrDic(u.level_attr_group());
    Values gain = Difference(dic, Add(l, n), l, "level");
    VO::UnitRules::PowerInputs in;
    in.hp = Add(u.max_hp(), gain[0]);
    in.mp = Add(u.max_mp(), gain[1]);
    in.p_offense = Add(u.total_p_offense(), gain[2]);
    in.m_offense = Add(u.total_m_offense(), gain[3]);
    in.p_defense = Add(u.total_p_defense(), gain[4]);
    in.m_defense = Add(u.total_m_defense(), gain[5]);
    in.mind = Add(u.total_mind(), gain[6]);
    in.agility = Add(u.total_agility(), gain[7]);
    // The gain comes straight from Difference, so it is still in tenths like the total it is added
    // to; values from ChangeValues would be ten times too small.
    in.double_ratio = Add(u.total_double_ratio(), gain[8]);
    // Only the level term sees the planned enhancements.
    in.level = Add(Add(l, n), m);
    in.enhancement_level = u.enhancement_level;
    return VO::UnitRules::CombatPower(in);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
