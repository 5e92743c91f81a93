#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// The guild level master row.
namespace Quillmere::Voranth2::VO {

// What one guild level allows.
struct GuildLevelMasterVO {
    int level = 0;
    int next_exp = 0;
    int max_member_num = 0;

    static std::shared_ptr<GuildLevelMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(GuildLevelMasterVO, (), (level, next_exp, max_member_num))

}  // namespace Quillmere::Voranth2::VO
