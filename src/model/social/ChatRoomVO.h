#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/PlayerVO.h"

namespace Quillmere::Voranth2::VO {

// A chat room: the world's, a field's, a guild's or a personal one between two players.
struct ChatRoomVO {
    enum class Kind : int { World = 1, Field = 2, Guild = 3, Personal = 4 };

    int id = 0;
    Kind kind{};
    std::string name;
    std::string channel;
    std::string faye_url;
    bool is_full = false;
    // Null when not sent.
    std::shared_ptr<PlayerVO> player_1;
    std::shared_ptr<PlayerVO> player_2;

    // InvalidCastException for a row that is not an object.
    static std::shared_ptr<ChatRoomVO> Create(const boost::json::value& json);
    static std::vector<std::shared_ptr<ChatRoomVO>> CreateList(const boost::json::value& json);

    // The member who is not the signed-in player; null for a room without members.
    std::shared_ptr<PlayerVO> other_player() const;
    // The scene object hosting the room's push client; empty for personal rooms, whose
    // messages come over the player's own channel.
    std::string go_name() const;
};

BOOST_DESCRIBE_STRUCT(ChatRoomVO, (), (id, kind, name, channel, faye_url, is_full))

struct RoomKindExtensions {
    static bool IsWorld(ChatRoomVO::Kind kind) { return kind == ChatRoomVO::Kind::World; }
    static bool IsField(ChatRoomVO::Kind kind) { return kind == ChatRoomVO::Kind::Field; }
    static bool IsGuild(ChatRoomVO::Kind kind) { return kind == ChatRoomVO::Kind::Guild; }
    static bool IsPersonal(ChatRoomVO::Kind kind) { return kind == ChatRoomVO::Kind::Personal; }
};

}  // namespace Quillmere::Voranth2::VO
