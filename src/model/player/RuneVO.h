#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/master/RuneMasterRows.h"

namespace Quillmere::Voranth2::VO {

// One owned rune.
struct RuneVO {
    int id = 0;
    int player_id = 0;
    int unit_id = 0;
    int rune_code = 0;
    int level = 0;
    // Null until a reply carries the key.
    std::shared_ptr<std::vector<int>> rune_passive_attr_codes;

    // Maps the rune onto `vo` (a new rune when null) and returns it; a present array
    // "rune_passive_attr_codes" becomes a new list, an absent key keeps the list. On any
    // failure `vo` is left as it was.
    static std::shared_ptr<RuneVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<RuneVO> vo);

    // The rune master row of rune_code, kept once found.
    std::shared_ptr<RuneMasterVO> master() const;
    // Those of master; MasterDataException when there is none.
    std::string name() const;
    int level_group() const;
    // The level row of (level_group, level), or null.
    std::shared_ptr<RuneLevelMasterVO> level_master() const;

    // Null without a code list; else the passive rows of the codes in order (a code
    // without a row is left out).
    std::shared_ptr<std::vector<std::shared_ptr<RunePassiveAttrMasterVO>>> rune_passive_attr_masters() const;
    // The mean rarity of the passive rows, truncated; 1 when there are none.
    int rune_rarity() const;
    // The sum of the stat `key` over the passive rows; 0 when there are none.
    int getTotalStatus(std::string_view key) const;

    int total_hp() const { return getTotalStatus("hp"); }
    int total_mp() const { return getTotalStatus("mp"); }
    int total_mind() const { return getTotalStatus("mind"); }
    int total_agility() const { return getTotalStatus("agility"); }
    int total_p_offense() const { return getTotalStatus("p_offense"); }
    int total_m_offense() const { return getTotalStatus("m_offense"); }
    int total_p_defense() const { return getTotalStatus("p_defense"); }
    int total_m_defense() const { return getTotalStatus("m_defense"); }
    int total_resistance_blow() const { return getTotalStatus("resistance_blow"); }
    int total_resistance_fire() const { return getTotalStatus("resistance_fire"); }
    int total_resistance_water() const { return getTotalStatus("resistance_water"); }
    int total_resistance_wind() const { return getTotalStatus("resistance_wind"); }
    int total_resistance_holy() const { return getTotalStatus("resistance_holy"); }
    int total_resistance_dark() const { return getTotalStatus("resistance_dark"); }
    int total_double_ratio() const { return getTotalStatus("double_ratio"); }
    int total_critical_ratio() const { return getTotalStatus("critical_ratio"); }
    int total_counter_ratio() const { return getTotalStatus("counter_ratio"); }

private:
    mutable std::shared_ptr<RuneMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(RuneVO, (), (id, player_id, unit_id, rune_code, level, rune_passive_attr_codes))

}  // namespace Quillmere::Voranth2::VO
