#pragma once

#include <memory>

#include "model/player/PlayerVO.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes {

// The chat. Only the entry that the profile windows use lives here so far.
class ChatController : public Platform::Cloneable<ChatController> {
public:
    // The canvas's chat; null when there is none.
    static std::shared_ptr<ChatController> Instance();

    // Opens the personal chat with `player`; the task faults when the room cannot be had.
    virtual Platform::Task<void> StartChatWith(std::shared_ptr<VO::PlayerVO> player);

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes
