/*
 * Builds chat rooms from replies, picks the member who is not the signed-in player, and maps a
 * room kind to a client name. Picking the other member reads the shared own-player object, so its
 * id must be set before the answer means anything.
 */
#include "model/social/ChatRoomVO.h"

#include "model/master/MasterRowReading.h"
#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

namespace {
// An absent or null member gives a null pointer rather than a blank profile.
std::shared_ptr<PlayerVO> Member(const boost::json::value& json, const char* key) {
    const auto* v = PresentNotNull(json, key);
    return v ? Mapped<PlayerVO>(*v) : nullptr;
}
}  // namespace

std::shared_ptr<ChatRoomVO> ChatRoomVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto room = Mapped<ChatRoomVO>(json);
    room->player_1 = Member(json, "player_1");
    room->player_2 = Member(json, "player_2");
    return room;
}

std::vector<std::shared_ptr<ChatRoomVO>> ChatRoomVO::CreateList(const boost::json::value& json) {
    return Rows<ChatRoomVO>(json);
}

// With own id 7, a room of 7 and 9 gives 9 in either order. When neither id matches, the answer is
// player_1. The result is null if the chosen member was not sent.
std::shared_ptr<PlayerVO> ChatRoomVO::other_player() const {
    if (player_1 && player_1->id == PlayerState::MyPlayer()->id) return player_2;
    return player_1;
}

std::string ChatRoomVO::go_name() const {
    switch (kind) {
        case Kind::World: return "WorldFayeWebSocketClient";
        case Kind::Field: return "FieldFayeWebSocketClient";
        case Kind::Guild: return "GuildFayeWebSocketClient";
        // Any other kind has no client name and gives an empty text.
        default: return {};
    }
}

}  // namespace Quillmere::Voranth2::VO
