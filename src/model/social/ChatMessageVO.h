#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/PlayerVO.h"
#include "model/player/ServerDate.h"

namespace Quillmere::Voranth2::VO {

// One chat message: a text, or a stamp whose name is the content.
struct ChatMessageVO {
    enum class Kind : int { Text = 1, Stamp = 2 };

    int id = 0;
    int room_id = 0;
    Kind kind{};
    std::string content;
    bool admin = false;
    // Empty when not sent.
    std::shared_ptr<PlayerVO> send_player = std::make_shared<PlayerVO>();
    ServerDate::LocalTime created_at = ServerDate::Earliest();

    // "created_at" is required and must be a date text (KeyNotFoundException,
    // InvalidCastException, DateFormatException).
    static std::shared_ptr<ChatMessageVO> Create(const boost::json::value& json);
    static std::vector<std::shared_ptr<ChatMessageVO>> CreateList(const boost::json::value& json);

    // "運営" for the operators, else the sender's name.
    std::string display_name() const;
    // The time of day ("09:05") within the first day (and for a date ahead of the
    // device), then the whole days followed by "日前".
    std::string display_time() const;
};

BOOST_DESCRIBE_STRUCT(ChatMessageVO, (), (id, room_id, kind, content, admin))

struct MessageKindExtensions {
    static bool IsText(ChatMessageVO::Kind kind) { return kind == ChatMessageVO::Kind::Text; }
    static bool IsStamp(ChatMessageVO::Kind kind) { return kind == ChatMessageVO::Kind::Stamp; }
};

}  // namespace Quillmere::Voranth2::VO
