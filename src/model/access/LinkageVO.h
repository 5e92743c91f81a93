#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Quillmere::Voranth2::VO {

// The account-transfer check's answer.
struct LinkageVO {
    bool is_link = false;
    int os_type = -1;
    std::optional<std::string> player_id;
    std::optional<std::string> portal_token;

    // Null for null JSON. All four keys are required (the last three may hold null):
    // KeyNotFoundException or InvalidCastException otherwise.
    static std::shared_ptr<LinkageVO> Create(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
