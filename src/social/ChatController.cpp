#include "social/ChatController.h"

#include <stdexcept>

#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
Platform::Ref<ChatController>& Current() {
    static Platform::Ref<ChatController> current;
    return current;
}
}  // namespace

std::shared_ptr<ChatController> ChatController::Instance() { return Current().get(); }

void ChatController::Awake() { Current() = std::static_pointer_cast<ChatController>(shared_from_this()); }

Platform::Task<void> ChatController::StartChatWith(std::shared_ptr<VO::PlayerVO>) {
    // The personal rooms come with the chat screens.
    return Platform::Task<void>::FromException(
        std::make_exception_ptr(std::runtime_error("personal chat rooms are not available yet")));
}

}  // namespace Quillmere::Voranth2::Scenes
