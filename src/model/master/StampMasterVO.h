/*
 * Declares the record of one chat stamp, described to Boost so that generic code can walk its
 * fields by name.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// The chat stamp master row.
namespace Quillmere::Voranth2::VO {

// One row of "stamp_masters".
struct StampMasterVO {
    int id = 0;
    std::string name;
    int position = 0;
    std::string display_name;
    // Null until a list is assigned, so check the pointer before reading it.
    std::shared_ptr<std::vector<int>> categoris;

    static std::shared_ptr<StampMasterVO> Create(const MasterValue& json);

    std::string AssetAddress() const;
};

BOOST_DESCRIBE_STRUCT(StampMasterVO, (), (id, name, position, display_name, categoris))

}  // namespace Quillmere::Voranth2::VO
