/*
 * Turns each chat request into a path, parameters and a small function that parses the JSON reply
 * into value objects. Reads go through GetTask and yield rooms or messages; the two posts go
 * through PostTask and yield only completion. Nothing is kept here between calls, so callers hold
 * on to what they need.
 */
#include "social/chat/ChatProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {
// The suffix brings its own leading slash: room 42 with "/messages.json" gives
// /api/chats/42/messages.json.
std::string RoomPath(int roomID, const char* suffix) { return "/api/chats/" + std::to_string(roomID) + suffix; }
}  // namespace

ChatProxy& ChatProxy::Instance() {
    // Built on the first call; C++ runs this initialisation once even if several threads call
    // first together.
    static ChatProxy proxy;
    return proxy;
}

Platform::Task<ChatProxy::LoadResponse> ChatProxy::Load() {
    return GetTask<LoadResponse>("/api/chats.json", std::nullopt, [](const boost::json::value& body) {
        // Here the rooms sit under the world_rooms key of the reply, while GetWorldRooms parses
        // the whole reply as the list.
        return LoadResponse{VO::ChatRoomVO::CreateList(JsonRead::At(body, "world_rooms"))};
    });
}

Platform::Task<std::vector<std::shared_ptr<VO::ChatRoomVO>>> ChatProxy::GetWorldRooms() {
    return GetTask<std::vector<std::shared_ptr<VO::ChatRoomVO>>>(
        "/api/chats/world_rooms.json", std::nullopt,
        [](const boost::json::value& body) { return VO::ChatRoomVO::CreateList(body); });
}

Platform::Task<std::vector<std::shared_ptr<VO::ChatRoomVO>>> ChatProxy::GetRecentPersonalRooms(int limit) {
    return GetTask<std::vector<std::shared_ptr<VO::ChatRoomVO>>>(
        "/api/chats/recent_personal_rooms.json", AppLoader::Params{{"limit", std::to_string(limit)}},
        [](const boost::json::value& body) { return VO::ChatRoomVO::CreateList(body); });
}

Platform::Task<std::shared_ptr<VO::ChatRoomVO>> ChatProxy::GetPersonalRoom(int otherPlayerID) {
    return GetTask<std::shared_ptr<VO::ChatRoomVO>>(
        "/api/chats/personal_room.json", AppLoader::Params{{"other_player_id", std::to_string(otherPlayerID)}},
        [](const boost::json::value& body) { return VO::ChatRoomVO::Create(body); });
}

Platform::Task<std::vector<std::shared_ptr<VO::ChatMessageVO>>> ChatProxy::GetMessages(int roomID, int limit) {
    return GetTask<std::vector<std::shared_ptr<VO::ChatMessageVO>>>(
        RoomPath(roomID, "/messages.json"), AppLoader::Params{{"limit", std::to_string(limit)}},
        [](const boost::json::value& body) { return VO::ChatMessageVO::CreateList(body); });
}

Platform::Task<void> ChatProxy::PostTextMessage(int roomID, const std::string& content) {
    // The reply body is ignored, so the caller learns that the post finished but does not get the
    // stored message back.
    return PostTask(RoomPath(roomID, "/create_text_message.json"), Body({{"content", content}}),
                    [](const boost::json::value&) {});
}

Platform::Task<void> ChatProxy::PostStampMessage(int roomID, const std::string& stampName) {
    return PostTask(RoomPath(roomID, "/create_stamp_message.json"), Body({{"stamp_name", stampName}}),
                    [](const boost::json::value&) {});
}

}  // namespace Quillmere::Voranth2::Proxy
