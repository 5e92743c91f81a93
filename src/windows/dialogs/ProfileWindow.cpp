/*
 * Builds the public profile from its template and keeps it in step with the player value. Awake
 * subscribes to that value and binds the chat button; both handlers hold the window weakly, and
 * the chat click hands the player to the shared helper before closing the window.
 */
#include "windows/dialogs/ProfileWindow.h"

#include "windows/core/WindowManager.h"
#include "windows/dialogs/ProfileHelpers.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

std::shared_ptr<ProfileWindow> ProfileWindow::Build() {
    auto manager = WindowManager::instance();
    auto source = manager ? manager->profileWindowTemplate : nullptr;
    if (!source || !source->object()) return nullptr;
    auto made = Platform::Instantiate(source->object());
    return made ? made->GetComponent<ProfileWindow>() : nullptr;
}

void ProfileWindow::Awake() {
    WindowBase::Awake();
    std::weak_ptr<ProfileWindow> weak = std::static_pointer_cast<ProfileWindow>(shared_from_this());
    disposables.Add(_playerVO.Subscribe([weak](const std::shared_ptr<VO::PlayerVO>& player) {
        auto self = weak.lock();
        // Null is ignored, so the texts keep the last player shown.
        if (!self || self->destroyed() || !player) return;
        if (Platform::IsAlive(self->_faceIcon)) self->_faceIcon->SetUnitFaceIcon(FaceCodeOf(*player));
        if (Platform::IsAlive(self->_playerNameText)) self->_playerNameText->text = player->name;
        if (Platform::IsAlive(self->_rankText)) self->_rankText->text = std::to_string(player->rank);
        if (Platform::IsAlive(self->_playerId)) self->_playerId->text = player->display_id;
    }));
    if (Platform::IsAlive(_goChatButton))
        _goChatButton->onClick.AddListener([weak] {
            auto self = weak.lock();
            // Only an open window reacts, so a second tap during the closing animation does not
            // start the chat again.
            if (!self || self->destroyed() || self->mode != Mode::Opened) return;
            StartPersonalChat(self->playerVO());
            if (!self->destroyed()) self->AnimationClose();
        });
}

void ProfileWindow::Dispose() {
    WindowBase::Dispose();
    disposables.Dispose();
    // The check avoids destroying an object already on its way out; OnDestroy disposes the
    // subscriptions again for windows that end without Dispose.
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

void ProfileWindow::OnDestroy() {
    WindowBase::OnDestroy();
    disposables.Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
