/*
 * Fills a passive ability from a server record and answers questions about it from its master row,
 * which is looked up by code on first need. The getters go through RequiredMaster and throw when
 * there is no row, whereas master returns null.
 */
#include "model/units/PassiveAbilityVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PassiveAbilityVO> PassiveAbilityVO::CreateAndUpdate(const boost::json::value& json,
                                                                    std::shared_ptr<PassiveAbilityVO> vo) {
    // Mapping onto a copy means an exception from json2vo leaves the caller's object unchanged.
    PassiveAbilityVO next = vo ? *vo : PassiveAbilityVO{};
    Core::Util::Utils::json2vo(next, json);
    if (!vo) return std::make_shared<PassiveAbilityVO>(next);
    *vo = next;
    // The same object is returned with new contents, so other holders of the pointer see the
    // update.
    return vo;
}

std::shared_ptr<PassiveAbilityMasterVO> PassiveAbilityVO::master() const {
    if (!_master) _master = MasterVO::GetPassiveAbilityMasterVO(passive_ability_code);
    return _master;
}

const PassiveAbilityMasterVO& PassiveAbilityVO::RequiredMaster() const {
    auto row = master();
    if (!row)
        throw MasterDataException("no passive ability master row for code " + std::to_string(passive_ability_code));
    // The reference outlives the local pointer because _master also holds the row.
    return *row;
}

std::shared_ptr<StatusVO> PassiveAbilityVO::base_attr() const { return RequiredMaster().base_attr; }
int PassiveAbilityVO::ability_group() const { return RequiredMaster().ability_group; }
int PassiveAbilityVO::level() const { return RequiredMaster().level; }
std::string PassiveAbilityVO::name() const { return RequiredMaster().name; }
std::string PassiveAbilityVO::description() const { return RequiredMaster().description; }
std::string PassiveAbilityVO::IconAssetAddress() const { return RequiredMaster().IconAssetAddress(); }

}  // namespace Quillmere::Voranth2::VO
