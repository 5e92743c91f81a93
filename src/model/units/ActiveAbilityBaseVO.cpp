/*
 * Supplies the details of an active ability from its master row, found by active_ability_code. The
 * getters go through RequiredMaster, which turns a missing row into an exception, while master()
 * hands the null to the caller. The row is looked up on first use and then shared by later reads.
 */
#include "model/units/ActiveAbilityBaseVO.h"

#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

// Labels repeat, 1 with 6 and 3 with 7, so a label cannot be turned back into its kind. There is
// no entry for 5, 8 or 9, so a caller should use find where such a kind may come up.
const std::map<int, std::string>& ActiveAbilityBaseVO::kind_target() {
    static const std::map<int, std::string> labels{
        {0, "なし"},     {1, "味方単体"}, {2, "自パーティ"}, {3, "味方全体"}, {4, "自分"},
        {6, "味方単体"}, {7, "味方全体"}, {10, "敵単体"},   {11, "敵全体"},
    };
    return labels;
}

std::shared_ptr<ActiveAbilityMasterVO> ActiveAbilityBaseVO::master() const {
    // The field is mutable so that const getters can fill it; the write takes no lock.
    if (!_master) _master = MasterVO::GetActiveAbilityMasterVO(active_ability_code);
    return _master;
}

const ActiveAbilityMasterVO& ActiveAbilityBaseVO::RequiredMaster() const {
    auto row = master();
    if (!row) throw MasterDataException("no active ability master row for code " + std::to_string(active_ability_code));
    // The reference outlives the local pointer because _master still holds the row. It must not be
    // kept beyond this object unless the caller also holds master().
    return *row;
}

// These three are virtual, so a derived form may answer without the row; the getters below are
// fixed to it.
int ActiveAbilityBaseVO::mp() const { return RequiredMaster().mp; }
int ActiveAbilityBaseVO::recast_sec() const { return RequiredMaster().recast_sec; }
int ActiveAbilityBaseVO::charge_limit_point() const { return RequiredMaster().charge_limit_point; }

int ActiveAbilityBaseVO::ability_group() const { return RequiredMaster().ability_group; }
int ActiveAbilityBaseVO::level() const { return RequiredMaster().level; }
std::string ActiveAbilityBaseVO::name() const { return RequiredMaster().name; }
std::string ActiveAbilityBaseVO::description() const { return RequiredMaster().description; }
int ActiveAbilityBaseVO::limit_point() const { return RequiredMaster().limit_point; }
bool ActiveAbilityBaseVO::magic_flg() const { return RequiredMaster().magic_flg; }
int ActiveAbilityBaseVO::recast_type() const { return RequiredMaster().recast_type; }
std::string ActiveAbilityBaseVO::shoot_effect() const { return RequiredMaster().shoot_effect; }
std::string ActiveAbilityBaseVO::asset_name() const { return RequiredMaster().asset_name; }
bool ActiveAbilityBaseVO::limit_flg() const { return RequiredMaster().limit_flg; }
std::string ActiveAbilityBaseVO::IconAssetAddress() const { return RequiredMaster().IconAssetAddress(); }

std::vector<int> ActiveAbilityBaseVO::bonus1_attrs() const { return RequiredMaster().bonus1_attrs(); }
std::vector<int> ActiveAbilityBaseVO::bonus2_attrs() const { return RequiredMaster().bonus2_attrs(); }
std::vector<int> ActiveAbilityBaseVO::bonus3_attrs() const { return RequiredMaster().bonus3_attrs(); }
std::optional<int> ActiveAbilityBaseVO::additional_damage_type() const {
    return RequiredMaster().additional_damage_type();
}
std::optional<int> ActiveAbilityBaseVO::ability_kind() const { return RequiredMaster().ability_kind(); }
std::optional<int> ActiveAbilityBaseVO::target_kind() const { return RequiredMaster().target_kind(); }

}  // namespace Quillmere::Voranth2::VO
