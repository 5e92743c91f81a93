#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/master/RuneMasterRows.h"
#include "model/units/StatTotals.h"

namespace Quillmere::Voranth2::VO {

// One owned rune.
struct RuneVO : StatTotals<RuneVO> {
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


private:
    mutable std::shared_ptr<RuneMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(RuneVO, (), (id, player_id, unit_id, rune_code, level, rune_passive_attr_codes))

}  // namespace Quillmere::Voranth2::VO
