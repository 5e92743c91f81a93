#pragma once

#include <memory>

#include "platform/async/Task.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct PlayerVO;
}

// What other screens ask of the chat. The chat screens implement it.
class GameChat {
public:
    virtual ~GameChat() = default;
    // Whether a chat screen stands to talk in.
    virtual bool IsAvailable() = 0;
    // Opens a personal chat with the player on the standing chat screen.
    virtual Platform::Task<void> StartChatWith(std::shared_ptr<VO::PlayerVO> player) = 0;
    // The chat button and the quick-stamp button put away (the tutorial field goes without them).
    virtual void HideChatButton() {}
};

}  // namespace Quillmere::Voranth2
