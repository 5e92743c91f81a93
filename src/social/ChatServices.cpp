/*
 * Passes calls on to the canvas's current chat, looked up afresh each time, so no chat is held
 * here.
 */
#include "social/ChatServices.h"

#include <stdexcept>

#include "social/ChatController.h"

namespace Quillmere::Voranth2::Scenes {

bool ChatServices::IsAvailable() { return static_cast<bool>(ChatController::Instance()); }

Platform::Task<void> ChatServices::StartChatWith(std::shared_ptr<VO::PlayerVO> player) {
    auto chat = ChatController::Instance();
    // Thrown straight from the call, not through the returned task.
    if (!chat) throw std::logic_error("no chat screen stands");
    return chat->StartChatWith(std::move(player));
}

void ChatServices::HideChatButton() {
    if (auto chat = ChatController::Instance()) chat->HideChatButton();
}

}  // namespace Quillmere::Voranth2::Scenes
