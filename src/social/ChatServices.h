#pragma once

#include "game/GameChat.h"

namespace Quillmere::Voranth2::Scenes {

// The chat screen as other screens reach it.
class ChatServices : public GameChat {
public:
    bool IsAvailable() override;
    Platform::Task<void> StartChatWith(std::shared_ptr<VO::PlayerVO> player) override;
    void HideChatButton() override;
};

}  // namespace Quillmere::Voranth2::Scenes
