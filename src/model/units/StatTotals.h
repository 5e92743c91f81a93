#pragma once

namespace Quillmere::Voranth2::VO {

// The "total_" properties of the battle stats, each the owner's getTotalStatus of the stat
// of that name. Equipment and runes share them; the gathering counts have none.
template <class Owner>
struct StatTotals {
    int total_hp() const { return Total("hp"); }
    int total_mp() const { return Total("mp"); }
    int total_mind() const { return Total("mind"); }
    int total_agility() const { return Total("agility"); }
    int total_p_offense() const { return Total("p_offense"); }
    int total_m_offense() const { return Total("m_offense"); }
    int total_p_defense() const { return Total("p_defense"); }
    int total_m_defense() const { return Total("m_defense"); }
    int total_resistance_blow() const { return Total("resistance_blow"); }
    int total_resistance_fire() const { return Total("resistance_fire"); }
    int total_resistance_water() const { return Total("resistance_water"); }
    int total_resistance_wind() const { return Total("resistance_wind"); }
    int total_resistance_holy() const { return Total("resistance_holy"); }
    int total_resistance_dark() const { return Total("resistance_dark"); }
    int total_double_ratio() const { return Total("double_ratio"); }
    int total_critical_ratio() const { return Total("critical_ratio"); }
    int total_counter_ratio() const { return Total("counter_ratio"); }

private:
    int Total(const char* key) const { return static_cast<const Owner&>(*this).getTotalStatus(key); }
};

}  // namespace Quillmere::Voranth2::VO
