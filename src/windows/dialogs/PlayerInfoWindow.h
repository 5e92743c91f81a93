#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/assets/AssetLoader.h"
#include "model/player/PlayerVO.h"
#include "model/social/GuildVO.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// Another player's profile from the field or the chat: the favourite unit's face, name,
// rank, display id and guild, with a personal chat, following the player's avatar and,
// for the leader of the own guild, an invitation into it. The caller loads the player and
// sets the values; the window fetches nothing itself.
class PlayerInfoWindow : public Platform::Cloneable<PlayerInfoWindow, WindowBase> {
public:
    std::shared_ptr<Platform::RawImage> _faceIcon;
    std::shared_ptr<Platform::Text> _playerName, _playerRank, _playerID, _guildName;
    std::shared_ptr<Platform::Button> _guildInviteButton, _unitInformationButton, _forceExitButton,
        _appointLeaderButton, _releaseLeaderButton, _releaseMemberButton, _chatButton, _chaseButton;

    PlayerInfoWindow() = default;
    PlayerInfoWindow(const PlayerInfoWindow& other);

    // A copy of the window layer's template; null without one.
    static std::shared_ptr<PlayerInfoWindow> Build();

    const std::shared_ptr<VO::PlayerVO>& playerVO() const { return _playerVO.Value(); }
    void playerVO(std::shared_ptr<VO::PlayerVO> value) { _playerVO.SetValue(std::move(value)); }
    const std::shared_ptr<VO::GuildVO>& guildVO() const { return _guildVO.Value(); }
    void guildVO(std::shared_ptr<VO::GuildVO> value) { _guildVO.SetValue(std::move(value)); }

    void setUnitFaceIcon(const std::string& appearanceCode);
    void onClickGuildInviteButton();
    void onClickChaseButton(const std::shared_ptr<VO::PlayerVO>& vo, std::function<void()> action);
    void hideAllButtons();
    void Dispose() override;

    // Where the own avatar heads to follow player `id`: beside that player's avatar on the
    // current field, or beside the field's origin when the player is not there.
    static glm::vec3 ChaseDestination(int id);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Binds a button's clicks, acting only while the window is open.
    void Bind(const std::shared_ptr<Platform::Button>& button, std::function<void(PlayerInfoWindow&)> onClick);

    std::unique_ptr<Core::AssetLoader> _assetLoader = std::make_unique<Core::AssetLoader>();
    Platform::ReactiveProperty<std::shared_ptr<VO::PlayerVO>> _playerVO;
    Platform::ReactiveProperty<std::shared_ptr<VO::GuildVO>> _guildVO;
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
