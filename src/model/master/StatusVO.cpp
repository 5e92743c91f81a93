/*
 * Fills stat blocks from master JSON, looks a stat up by name through the Boost description, and
 * combines two blocks into a new one. The difference and the sum share one helper and differ only
 * in operand order and in the saturating operation passed in.
 */
#include "model/master/StatusVO.h"

#include <boost/mp11.hpp>

#include <string>

#include "core/util/JsonErrors.h"
#include "core/util/Utils.h"
#include "model/SaturatingInt.h"
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

namespace {

// The fields that the difference and the sum combine.
template <class Combine>
std::shared_ptr<StatusVO> Combined(const StatusVO& a, const StatusVO& b, Combine combine) {
    auto out = std::make_shared<StatusVO>();
    // Pointers to members let one loop treat the fields alike. A stat missing from this list keeps
    // the 0 of the new block, so a new stat that should be combined has to be added here.
    for (auto field : {&StatusVO::hp, &StatusVO::mp, &StatusVO::p_offense, &StatusVO::p_defense, &StatusVO::m_offense,
                       &StatusVO::m_defense, &StatusVO::agility, &StatusVO::mind, &StatusVO::double_ratio,
                       &StatusVO::resistance_blow, &StatusVO::resistance_fire, &StatusVO::resistance_water,
                       &StatusVO::resistance_wind, &StatusVO::resistance_holy, &StatusVO::resistance_dark})
        (*out).*field = combine(a.*field, b.*field);
    return out;
}

}  // namespace

std::shared_ptr<StatusVO> StatusVO::Create(const MasterValue& json) {
    auto status = std::make_shared<StatusVO>();
    MasterRowReading::MapOnto(*status, json);
    return status;
}

int StatusVO::Get(std::string_view name) const {
    const int* found = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_members<StatusVO, boost::describe::mod_public>>([&](auto d) {
        // The walk over the described members cannot stop early, so `!found` skips the comparison
        // after a match. Names must match exactly, and a member left out of BOOST_DESCRIBE_STRUCT
        // is not found.
        if (!found && name == d.name) found = &(this->*d.pointer);
    });
    if (!found) throw Core::Util::MissingMemberException("no stat named " + std::string(name));
    return *found;
}

std::shared_ptr<StatusVO> StatusVO::GetDiffStatusVO(const StatusVO& vo1, const StatusVO& vo2) {
    // The arguments are swapped on purpose, since Combined subtracts its second block from its
    // first: hp 100 in `vo1` and 130 in `vo2` gives 30.
    return Combined(vo2, vo1, SaturatingInt::Sub);
}

std::shared_ptr<StatusVO> StatusVO::GetSumStatusVO(const StatusVO& vo1, const StatusVO& vo2) {
    return Combined(vo1, vo2, SaturatingInt::Add);
}

}  // namespace Quillmere::Voranth2::VO
