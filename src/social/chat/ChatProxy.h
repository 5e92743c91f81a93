#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/social/ChatMessageVO.h"
#include "model/social/ChatRoomVO.h"
#include "net/proxies/BaseProxy.h"
#include "platform/async/Task.h"

namespace Quillmere::Voranth2::Proxy {

// The chat side of the game server: rooms, messages and posts. It returns what it reads
// and writes nothing into the registries.
class ChatProxy : public BaseProxy {
public:
    struct LoadResponse {
        std::vector<std::shared_ptr<VO::ChatRoomVO>> world_rooms;
    };

    // The process's one chat proxy.
    static ChatProxy& Instance();

    Platform::Task<LoadResponse> Load();
    Platform::Task<std::vector<std::shared_ptr<VO::ChatRoomVO>>> GetWorldRooms();
    Platform::Task<std::vector<std::shared_ptr<VO::ChatRoomVO>>> GetRecentPersonalRooms(int limit);
    Platform::Task<std::shared_ptr<VO::ChatRoomVO>> GetPersonalRoom(int otherPlayerID);
    Platform::Task<std::vector<std::shared_ptr<VO::ChatMessageVO>>> GetMessages(int roomID, int limit);
    Platform::Task<void> PostTextMessage(int roomID, const std::string& content);
    Platform::Task<void> PostStampMessage(int roomID, const std::string& stampName);
};

}  // namespace Quillmere::Voranth2::Proxy
