#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/master/AbilityMasterRows.h"

namespace Quillmere::Voranth2::VO {

// A unit's passive ability. What is read through the master row fails with
// MasterDataException when the code names no row.
struct PassiveAbilityVO {
    int id = 0;
    int unit_id = 0;
    int passive_ability_code = 0;
    // Only placed abilities count in a unit's totals.
    bool is_set = false;
    int slot_num = 0;

    // Maps the record onto `vo` (a new one when null): the keys present overwrite, the
    // master row already found stays. On a failing key `vo` is left as it was.
    static std::shared_ptr<PassiveAbilityVO> CreateAndUpdate(const boost::json::value& json,
                                                             std::shared_ptr<PassiveAbilityVO> vo);

    // Kept once found; a missing row is looked up again on the next read.
    std::shared_ptr<PassiveAbilityMasterVO> master() const;
    std::shared_ptr<StatusVO> base_attr() const;
    int ability_group() const;
    int level() const;
    std::string name() const;
    std::string description() const;
    std::string IconAssetAddress() const;

private:
    const PassiveAbilityMasterVO& RequiredMaster() const;

    mutable std::shared_ptr<PassiveAbilityMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(PassiveAbilityVO, (), (id, unit_id, passive_ability_code, is_set, slot_num))

}  // namespace Quillmere::Voranth2::VO
