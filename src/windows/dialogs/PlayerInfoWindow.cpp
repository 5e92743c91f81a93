/*
 * Fills a copied profile window from two reactive values, the player and the guild, and wires its
 * buttons. Build clones the template, Awake hides the optional buttons and subscribes, and a
 * player or guild set later flows through those subscriptions into the texts, the face and the
 * chase button. Handlers hold the window weakly and recheck that it still exists, since clicks,
 * asset loads and replies can arrive late. Dispose and OnDestroy both release the assets and the
 * subscriptions, so either way of ending the window cleans up.
 */
#include "windows/dialogs/PlayerInfoWindow.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/field/FieldPlayerVO.h"
#include "net/proxies/GuildProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/ProfileHelpers.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
void Show(const std::shared_ptr<Platform::Button>& button, bool on) {
    if (Platform::IsAlive(button) && button->object()) button->object()->SetActive(on);
}

// Starts the own avatar towards `destination`; nothing outside a field.
void MoveOwnAvatarToward(const glm::vec3& destination) {
    GameEnvironment::Field().MoveOwnAvatarToward(destination.x, destination.y, destination.z);
}

// The guild invitation request; `done` runs after the server has accepted it.
void GuildProxyInvite(int guildId, int playerId, std::function<void()> done) {
    Proxy::GuildProxy().Invite(guildId, playerId, std::move(done));
}
}  // namespace

// Copies only the references to parts; the player, the guild, the subscriptions and the asset
// loader start fresh in each copy. The loader is a unique_ptr, so a defaulted copy constructor
// could not compile. A new part has to be named both here and in OnCloned: left out here it is
// null in the copy, left out there it still points at the template's part.
PlayerInfoWindow::PlayerInfoWindow(const PlayerInfoWindow& o)
    : Platform::Cloneable<PlayerInfoWindow, WindowBase>(o), _faceIcon(o._faceIcon), _playerName(o._playerName),
      _playerRank(o._playerRank), _playerID(o._playerID), _guildName(o._guildName),
      _guildInviteButton(o._guildInviteButton), _unitInformationButton(o._unitInformationButton),
      _forceExitButton(o._forceExitButton), _appointLeaderButton(o._appointLeaderButton),
      _releaseLeaderButton(o._releaseLeaderButton), _releaseMemberButton(o._releaseMemberButton),
      _chatButton(o._chatButton), _chaseButton(o._chaseButton) {}

void PlayerInfoWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_faceIcon);
    for (auto* t : {&_playerName, &_playerRank, &_playerID, &_guildName}) map.Remap(*t);
    for (auto* b : {&_guildInviteButton, &_unitInformationButton, &_forceExitButton, &_appointLeaderButton,
                    &_releaseLeaderButton, &_releaseMemberButton, &_chatButton, &_chaseButton})
        map.Remap(*b);
}

std::shared_ptr<PlayerInfoWindow> PlayerInfoWindow::Build() {
    auto manager = WindowManager::instance();
    // Each link may be missing (manager, template, its object, the component), and each case ends
    // in null, so callers have to check the result.
    auto source = manager ? manager->playerInfoTemplate : nullptr;
    if (!source || !source->object()) return nullptr;
    auto made = Platform::Instantiate(source->object());
    return made ? made->GetComponent<PlayerInfoWindow>() : nullptr;
}

void PlayerInfoWindow::Bind(const std::shared_ptr<Platform::Button>& button,
                            std::function<void(PlayerInfoWindow&)> onClick) {
    if (!Platform::IsAlive(button)) return;
    // The button belongs to the window, so a listener owning the window would keep both alive in a
    // cycle. Locking inside the click keeps the window valid until the handler returns, even when
    // the handler closes it.
    std::weak_ptr<PlayerInfoWindow> weak = std::static_pointer_cast<PlayerInfoWindow>(shared_from_this());
    button->onClick.AddListener([weak, onClick] {
        auto self = weak.lock();
        // Clicks while the window is still opening or already closing are dropped, so a double tap
        // cannot run an action again once the mode has left Opened.
        if (!self || self->destroyed() || self->mode != Mode::Opened) return;
        onClick(*self);
    });
}

void PlayerInfoWindow::Awake() {
    WindowBase::Awake();
    // Hiding has to come before the code below, which shows the invite button again for a leader;
    // the other order would hide it for everyone.
    hideAllButtons();
    // Stays on screen for a player without a guild, because the guild subscription ignores null.
    if (Platform::IsAlive(_guildName)) _guildName->text = "---";

    const auto& own = VO::PlayerState::MyPlayer();
    // Decided once, here: the first guild in the list is taken as the own one, and a change of
    // leader while the window is open does not alter the button.
    if (VO::GuildVOs::Count() > 0 && own) {
        auto first = VO::GuildVOs::List()[0];
        if (first && first->IsLeader(own->id)) {
            Show(_guildInviteButton, true);
            Bind(_guildInviteButton, [](PlayerInfoWindow& w) { w.onClickGuildInviteButton(); });
        }
    }

    std::weak_ptr<PlayerInfoWindow> weak = std::static_pointer_cast<PlayerInfoWindow>(shared_from_this());
    // A null player leaves the texts and the face as they are, so setting null does not clear the
    // window.
    disposables.Add(_playerVO.Subscribe([weak](const std::shared_ptr<VO::PlayerVO>& player) {
        auto self = weak.lock();
        if (!self || self->destroyed() || !player) return;
        self->setUnitFaceIcon(FaceCodeOf(*player));
        if (Platform::IsAlive(self->_playerName)) self->_playerName->text = player->name;
        if (Platform::IsAlive(self->_playerRank)) self->_playerRank->text = std::to_string(player->rank);
        if (Platform::IsAlive(self->_playerID)) self->_playerID->text = player->display_id;
    }));
    disposables.Add(_guildVO.Subscribe([weak](const std::shared_ptr<VO::GuildVO>& guild) {
        auto self = weak.lock();
        if (!self || self->destroyed() || !guild) return;
        if (Platform::IsAlive(self->_guildName)) self->_guildName->text = guild->name;
    }));
    Bind(_chatButton, [](PlayerInfoWindow& w) {
        StartPersonalChat(w.playerVO());
        // Checked again because starting the chat runs outside code that may already have
        // destroyed the window.
        if (!w.destroyed()) w.AnimationClose();
    });
    // Kept apart from the texts' subscription because this one rebinds a click: setting player A
    // and then B leaves one listener, for B. Clearing drops every listener on this button, so one
    // added elsewhere would be lost with the next player.
    disposables.Add(_playerVO.Subscribe([weak](const std::shared_ptr<VO::PlayerVO>& player) {
        auto self = weak.lock();
        if (!self || self->destroyed() || !player || !Platform::IsAlive(self->_chaseButton)) return;
        Show(self->_chaseButton, true);
        // One binding, for the player shown last.
        self->_chaseButton->onClick.RemoveAllListeners();
        self->Bind(self->_chaseButton, [player](PlayerInfoWindow& w) {
            // The closing action gets its own weak reference, since it is handed on as a plain
            // callback and must not own the window.
            std::weak_ptr<PlayerInfoWindow> closing = std::static_pointer_cast<PlayerInfoWindow>(w.shared_from_this());
            w.onClickChaseButton(player, [closing] {
                if (auto s = closing.lock(); s && !s->destroyed()) s->AnimationClose();
            });
        });
    }));
}

// The chat button is not in this list and keeps the visibility it has in the template.
void PlayerInfoWindow::hideAllButtons() {
    for (auto* b : {&_guildInviteButton, &_unitInformationButton, &_forceExitButton, &_appointLeaderButton,
                    &_releaseLeaderButton, &_releaseMemberButton, &_chaseButton})
        Show(*b, false);
}

void PlayerInfoWindow::setUnitFaceIcon(const std::string& appearanceCode) {
    if (!Platform::IsAlive(_faceIcon) || !_faceIcon->object()) return;
    // The icon is hidden until the new texture arrives, so the previous player's face is not shown
    // beside the new name. If the load never calls back, it stays hidden.
    _faceIcon->object()->SetActive(false);
    // The callback holds the image through a Ref and not the window, so a load that finishes after
    // the image is gone does nothing.
    Platform::Ref<Platform::RawImage> face = _faceIcon;
    Shared::IconTextures::Load(*_assetLoader, Core::AssetAddressPaths::GetCharaIconAssetAddress(appearanceCode), true,
                               [face](std::shared_ptr<const Platform::Texture> texture) {
                                   auto target = face.get();
                                   if (!target || !target->object()) return;
                                   target->texture = std::move(texture);
                                   target->object()->SetActive(true);
                               });
}

void PlayerInfoWindow::onClickGuildInviteButton() {
    auto player = playerVO();
    if (VO::GuildVOs::Count() == 0 || !player) return;
    auto guild = VO::GuildVOs::List()[0];
    if (!guild) return;
    // The confirmation captures nothing from this window, so it opens even when the profile has
    // been closed before the reply.
    GuildProxyInvite(guild->id, player->id, [] {
        WindowManager::OpenWithModal(ConfirmWindow::Build("確認", "同盟に招待しました。"), true);
    });
}

glm::vec3 PlayerInfoWindow::ChaseDestination(int id) {
    glm::vec3 at{0.0f};
    for (const auto& p : VO::FieldPlayerVOs::SortList())
        if (p && p->id == id) {
            at = p->pos;
            break;
        }
    // The offset of one unit on x and z keeps the two avatars from standing on the same spot: a
    // player at (10, 0, 5) gives (11, 0, 6), and an id not found gives (1, 0, 1).
    return {at.x + 1.0f, at.y, at.z + 1.0f};
}

void PlayerInfoWindow::onClickChaseButton(const std::shared_ptr<VO::PlayerVO>& vo, std::function<void()> action) {
    // Without a player the action is skipped too, so the window stays open.
    if (!vo) return;
    GameEnvironment::Field().SetChaise(vo->id);
    MoveOwnAvatarToward(ChaseDestination(vo->id));
    GameEnvironment::Field().SetUpChaiseButton();
    if (action) action();
}

void PlayerInfoWindow::Dispose() {
    _assetLoader->ReleaseAssetAll();
    WindowBase::Dispose();
    disposables.Dispose();
    // Destroying the object can lead into OnDestroy, which repeats the release and the disposal;
    // both therefore have to tolerate a second call.
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

void PlayerInfoWindow::OnDestroy() {
    WindowBase::OnDestroy();
    disposables.Dispose();
    _assetLoader->ReleaseAssetAll();
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
