/*
 * Two helpers shared by the profile windows, both of which turn a failure into a logged warning so
 * that a window can go on filling or closing.
 */
#include "windows/dialogs/ProfileHelpers.h"

#include "game/GameEnvironment.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

void StartPersonalChat(const std::shared_ptr<VO::PlayerVO>& player) {
    auto& chat = GameEnvironment::Chat();
    if (!chat.IsAvailable() || !player) {
        Platform::Log::Warning("no chat to start a personal chat in");
        return;
    }
    // The call returns before the chat has started. The handler may receive a null pointer,
    // meaning no error; otherwise rethrowing is the way to reach the exception's message.
    chat.StartChatWith(player).Forget([](std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("the personal chat did not start: ") + e.what());
        }
    });
}

std::string FaceCodeOf(const VO::PlayerVO& player) {
    // Reading the name can throw, and this is called inside the windows' player subscriptions,
    // where an escaping exception would skip the name, rank and id set after the face.
    try {
        return player.favorite_unit_asset_name();
    } catch (const std::exception& e) {
        Platform::Log::Warning("no favourite unit face for player " + std::to_string(player.id) + ": " + e.what());
        return {};
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
