#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/PlayerVO.h"

namespace Quillmere::Voranth2::VO {

// One personal conversation of a list: the other player and the last message.
struct ConversationVO {
    static constexpr int MAX_TEXT_LENGTH = 26;

    std::shared_ptr<PlayerVO> playerVO;
    int id = 0;
    std::string content;
    bool is_stamp = false;
    // "yyyy/MM/dd HH:mm", local time.
    std::string time;

    // "receive_player" is optional; a null value gives an empty profile.
    static std::shared_ptr<ConversationVO> Create(const boost::json::value& json);
    static std::vector<std::shared_ptr<ConversationVO>> CreateList(const boost::json::value& json);

    // The preview: "スタンプを送信" for a stamp, else the text, shortened to 25 UTF-16 units
    // and "･･･" beyond 26 (a character outside the basic plane is never cut in half).
    std::string last_message() const;
    // "N日前" from a day on, else the hour and minute of `time`; the empty text when
    // `time` is not in its form.
    std::string display_time() const;
};

BOOST_DESCRIBE_STRUCT(ConversationVO, (), (id, content, is_stamp, time))

}  // namespace Quillmere::Voranth2::VO
