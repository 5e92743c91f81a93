#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

namespace Quillmere::Voranth2::VO {

// A guild, as another player's profile shows it.
struct GuildVO {
    int id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    std::string comment;      // the guild board
    std::string description;  // the introduction text

    // `vo`, or a new guild when it is null, with the JSON mapped onto it by name; null
    // for null JSON.
    static std::shared_ptr<GuildVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<GuildVO> vo);
};

BOOST_DESCRIBE_STRUCT(GuildVO, (), (id, name, level, exp, comment, description))

}  // namespace Quillmere::Voranth2::VO
