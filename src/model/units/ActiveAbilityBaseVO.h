#pragma once

#include <boost/describe.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/master/AbilityMasterRows.h"

namespace Quillmere::Voranth2::VO {

// A unit's active ability; the battle form overrides the three figures that battles change.
// What is read through the master row fails with MasterDataException when the code names
// no row.
class ActiveAbilityBaseVO {
public:
    // target_kind to its label; a kind not listed has none (map::at fails).
    static const std::map<int, std::string>& kind_target();

    int id = 0;
    int unit_id = 0;
    int active_ability_code = 0;
    bool is_set = false;
    // Slot 3 is the one a possessing unit lends.
    int slot_num = 0;

    virtual ~ActiveAbilityBaseVO() = default;

    virtual int mp() const;
    virtual int recast_sec() const;
    virtual int charge_limit_point() const;

    // Kept once found; a missing row is looked up again on the next read.
    std::shared_ptr<ActiveAbilityMasterVO> master() const;

    int ability_group() const;
    int level() const;
    std::string name() const;
    std::string description() const;
    int limit_point() const;
    bool magic_flg() const;
    int recast_type() const;
    std::string shoot_effect() const;
    std::string asset_name() const;
    bool limit_flg() const;
    std::string IconAssetAddress() const;

    std::vector<int> bonus1_attrs() const;
    std::vector<int> bonus2_attrs() const;
    std::vector<int> bonus3_attrs() const;
    std::optional<int> additional_damage_type() const;
    std::optional<int> ability_kind() const;
    std::optional<int> target_kind() const;

protected:
    ActiveAbilityBaseVO() = default;
    ActiveAbilityBaseVO(const ActiveAbilityBaseVO&) = default;
    ActiveAbilityBaseVO& operator=(const ActiveAbilityBaseVO&) = default;

    const ActiveAbilityMasterVO& RequiredMaster() const;

private:
    mutable std::shared_ptr<ActiveAbilityMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(ActiveAbilityBaseVO, (), (id, unit_id, active_ability_code, is_set, slot_num))

}  // namespace Quillmere::Voranth2::VO
