/*
 * Declares a profile window that is cloned from a template and driven by one reactive player
 * value: the caller builds it, then sets the player, and the subscription made in Awake fills the
 * parts.
 */
#pragma once

#include <memory>

#include "model/player/PlayerVO.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"
#include "windows/icons/ProfileFaceIcon.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// Another player's public profile (face, name, rank, display id) with a chat button.
class ProfileWindow : public Platform::Cloneable<ProfileWindow, WindowBase> {
public:
    std::shared_ptr<ProfileFaceIcon> _faceIcon;
    std::shared_ptr<Platform::Text> _playerNameText, _rankText, _playerId;
    std::shared_ptr<Platform::Button> _goChatButton;

    ProfileWindow() = default;
    // The player value and the subscriptions are deliberately absent from the list, so a copy
    // starts without a player and without handlers tied to its source.
    ProfileWindow(const ProfileWindow& o)
        : Platform::Cloneable<ProfileWindow, WindowBase>(o), _faceIcon(o._faceIcon),
          _playerNameText(o._playerNameText), _rankText(o._rankText), _playerId(o._playerId),
          _goChatButton(o._goChatButton) {}

    // A copy of the window layer's template; null without one.
    static std::shared_ptr<ProfileWindow> Build();

    const std::shared_ptr<VO::PlayerVO>& playerVO() const { return _playerVO.Value(); }
    // Setting the player is what refreshes the window; there is no separate fill call.
    void playerVO(std::shared_ptr<VO::PlayerVO> value) { _playerVO.SetValue(std::move(value)); }

    void Dispose() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The copied pointers still refer to the source's parts until this runs; a part missing here
    // would have the clone write into the template.
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_faceIcon);
        map.Remap(_playerNameText);
        map.Remap(_rankText);
        map.Remap(_playerId);
        map.Remap(_goChatButton);
    }

private:
    Platform::ReactiveProperty<std::shared_ptr<VO::PlayerVO>> _playerVO;
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
