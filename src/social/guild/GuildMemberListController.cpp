/*
 * Lists the members and pending invitations of a guild as a column of panels and manages the
 * window opened by tapping one. A tap carries a player id and a record id to the list, which loads
 * the player's profile and passes guild, record id and profile to the detail window. From there an
 * action is confirmed, sent through the guild proxy and given the list's updatePanels as its
 * callback, which rebuilds the panels. The record id is a member id or an invitation id depending
 * on the panel it came from, and travels through the same fields in both cases.
 */
#include "social/guild/GuildMemberListController.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/util/UtilsText.h"
#include "model/player/PlayerState.h"
#include "net/proxies/GuildProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "platform/ui/RectTransform.h"
#include "social/ChatController.h"
#include "social/SocialUi.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Guild {

namespace {
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
template <class T, class F>
void Bind(const std::shared_ptr<Platform::Button>& button, T* self, F f) {
    if (!button) return;
    auto weak = WeakOf(self);
    button->onClick.AddListener([weak, f] {
        // The locked pointer matters here: a press may rebuild the list and destroy the very panel
        // that was pressed, and s keeps that panel in memory until f returns.
        if (auto s = Alive(weak)) f(*s);
    });
}
void SetShown(const std::shared_ptr<Platform::Button>& b, bool shown) {
    if (b && b->object()) b->object()->SetActive(shown);
}
// Halves the three colour channels against the plain tint and leaves alpha at 1, which sets
// invitations apart from members.
constexpr Platform::Color kWaitingTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Platform::Color kPlainTint{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<Platform::Sprite> SpriteOf(const std::string& address) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->address = address;
    return sprite;
}
}  // namespace

// --- faces ----------------------------------------------------------------------------

void GuildFace::Load(const std::string& assetName) {
    // The owner has to assign the image first, which is why the panels and windows set _face.image
    // before each load.
    if (!image || !loader) return;
    const std::string address = Core::AssetAddressPaths::GetCharaIconAssetAddress(assetName);
    // Switched off until the texture arrives, so the previous player's face is not shown under a
    // new name.
    image->setEnabled(false);
    // The callback holds just the image, and weakly, because the panel or window around this face
    // can be gone before the load ends. It touches nothing else of the face.
    std::weak_ptr<Platform::RawImage> target = image;
    Scenes::Shared::IconTextures::Load(*loader, address, true, [target](std::shared_ptr<const Platform::Texture> texture) {
        auto shown = target.lock();
        if (!shown || shown->destroyed()) return;
        shown->texture = std::move(texture);
        shown->setEnabled(true);
    });
}

void GuildFace::Release() {
    if (loader) loader->ReleaseAssetAll();
}

// --- panels ---------------------------------------------------------------------------

std::shared_ptr<GuildMemberPanel> GuildMemberPanel::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = SocialUi::Element("GuildMemberPanel", parent, {0.0f, 0.0f}, {560.0f, 100.0f});
    // Kept inactive while the parts are added, since Awake reads _playerIcon and _memberPanel and
    // needs both to be set. The object is activated once all the fields are filled.
    o->SetActive(false);
    auto panel = o->AddComponent<GuildMemberPanel>();
    panel->_panelFrame = o->AddComponent<Platform::Image>();
    panel->_memberPanel = o->AddComponent<Platform::Button>();
    auto icon = SocialUi::Element("PlayerIcon", o, {-220.0f, 0.0f}, {80.0f, 80.0f});
    panel->_playerIcon = icon->AddComponent<Platform::RawImage>();
    // The icon lies over the panel's button; out of raycasts, it lets a tap on the face reach that
    // button.
    panel->_playerIcon->raycastTarget = false;
    panel->_playerName = SocialUi::Label("PlayerName", o, {-40.0f, 20.0f});
    panel->_playerRank = SocialUi::Label("PlayerRank", o, {120.0f, 20.0f});
    panel->_playerLoginTime = SocialUi::Label("PlayerLoginTime", o, {120.0f, -25.0f});
    panel->_leaderIcon = SocialUi::Element("LeaderIcon", o, {-260.0f, 40.0f}, {30.0f, 30.0f});
    panel->_waitingIcon = SocialUi::Element("WaitingIcon", o, {-260.0f, 40.0f}, {30.0f, 30.0f});
    o->SetActive(true);
    return panel;
}

void GuildMemberPanel::Awake() {
    _face.image = _playerIcon;
    Bind(_memberPanel, this, [](GuildMemberPanel& self) {
        auto action = self._onClickDetailButton;  // the call may rebuild the list
        if (action) action(self._playerID, self._id);
    });
}

void GuildMemberPanel::InitializeMemberPanel(std::shared_ptr<VO::GuildMemberVO> member, Action action) {
    // Both icons go off before the null check, so a panel given a new entry, or none, keeps no
    // mark from the last one.
    if (_leaderIcon) _leaderIcon->SetActive(false);
    if (_waitingIcon) _waitingIcon->SetActive(false);
    _memberVO = std::move(member);
    _onClickDetailButton = std::move(action);
    if (!_memberVO) return;
    const auto& m = *_memberVO;
    // The two ids are not interchangeable: the player id finds the profile, while the record id
    // names the membership in later guild requests.
    _playerID = m.player_id;
    _id = m.id;
    const bool leader = m.role == VO::GuildMemberVO::ROLE::leader;
    if (_panelFrame) {
        _panelFrame->sprite = SpriteOf(leader ? _leaderFrame : _memberFrame);
        // Set back explicitly because InitializeInvitePanel darkens the same image.
        _panelFrame->color = kPlainTint;
    }
    if (leader && _leaderIcon) _leaderIcon->SetActive(true);
    if (_playerName) _playerName->text = m.name;
    if (_playerRank) _playerRank->text = "(" + std::to_string(m.rank) + ")";
    if (_playerLoginTime) _playerLoginTime->text = Core::Util::Utils::DiffPastTime(m.last_accessed_at);
    _face.image = _playerIcon;
    // The lambda holds its own pointer to the member, so the record stays valid for as long as the
    // lambda exists. An empty name skips the load and leaves the icon as it is.
    const auto asset = SocialUi::FaceAsset([member = _memberVO] { return member->favorite_unit_asset_name(); });
    if (!asset.empty()) _face.Load(asset);
}

void GuildMemberPanel::InitializeInvitePanel(std::shared_ptr<VO::GuildInviteVO> invite, Action action) {
    if (_leaderIcon) _leaderIcon->SetActive(false);
    if (_waitingIcon) _waitingIcon->SetActive(false);
    _inviteVO = std::move(invite);
    _onClickDetailButton = std::move(action);
    if (!_inviteVO) return;
    const auto& i = *_inviteVO;
    _playerID = i.player_id;
    // Here the record id is the invitation's. It takes the same path as a member id but ends in
    // CancelInvite instead of the member requests.
    _id = i.id;
    if (_panelFrame) {
        _panelFrame->sprite = SpriteOf(_waitingFrame);
        _panelFrame->color = kWaitingTint;
    }
    if (_waitingIcon) _waitingIcon->SetActive(true);
    if (_playerName) _playerName->text = i.player_name;
    if (_playerRank) _playerRank->text = "(" + std::to_string(i.player_rank) + ")";
    if (_playerLoginTime) _playerLoginTime->text = Core::Util::Utils::DiffPastTime(i.player_last_accessed_at);
    _face.image = _playerIcon;
    const auto asset = SocialUi::FaceAsset([invite = _inviteVO] { return invite->favorite_unit_asset_name(); });
    if (!asset.empty()) _face.Load(asset);
}

// --- confirmation ---------------------------------------------------------------------

std::string GuildConfirmationWindow::DescriptionOf(WINDOWTYPE type) {
    std::string text = "上記のプレイヤーを\n";
    // Having no default lets compilers warn when a new window type lacks its question. A value
    // outside the enum falls through to the return below and gives only the first line.
    switch (type) {
        case WINDOWTYPE::EXPEL: return text + "同盟から除名させますか？";
        case WINDOWTYPE::APPOINTLEADER: return text + "代表任命させますか？";
        case WINDOWTYPE::UNASSAIGNLEADER: return text + "代表解任させますか?";
    }
    return text;
}

void GuildConfirmationWindow::Awake() {
    _face.image = _faceIcon;
    Bind(_yesButton, this, [](GuildConfirmationWindow& self) {
        // Works on a copy, so the function being run stays intact even if the stored callback is
        // replaced during the call.
        auto callback = self._callback;
        if (callback) callback();
        // The callback closes only the detail window, which is this window's parent. Without its
        // own onDisable this one would stay active inside it and reappear the next time the detail
        // window opens.
        self.onDisable();
        SocialUi::Decide();
    });
    for (const auto& b : {_noButton, _background})
        Bind(b, this, [](GuildConfirmationWindow& self) {
            self.onDisable();
            SocialUi::Cancel();
        });
}

// The callback has to be set before this call, because the window is shown at the end and the yes
// button runs whatever is stored. With a null player the window is not opened.
void GuildConfirmationWindow::SetUp(std::shared_ptr<VO::PlayerVO> playerVO, std::shared_ptr<VO::GuildVO> guildVO,
                                    WINDOWTYPE windowType) {
    _playerVO = std::move(playerVO);
    _guildVO = std::move(guildVO);
    _windowType = windowType;
    if (!_playerVO) return;
    if (_playerName) _playerName->text = _playerVO->name;
    if (_playerRank) _playerRank->text = std::to_string(_playerVO->rank);
    _face.image = _faceIcon;
    if (const auto asset = SocialUi::FaceAsset([p = _playerVO] { return p->favorite_unit_asset_name(); }); !asset.empty())
        _face.Load(asset);
    if (_guildName) _guildName->text = _guildVO ? _guildVO->name : std::string();
    if (_description) _description->text = DescriptionOf(windowType);
    onEnable();
}

void GuildConfirmationWindow::onEnable() {
    if (auto o = object()) o->SetActive(true);
}
void GuildConfirmationWindow::onDisable() {
    // Both answers and a tap on the background close through here, so the face assets are given
    // back on each of these paths; SetUp loads them again.
    _face.Release();
    if (auto o = object()) o->SetActive(false);
}

// --- detail ---------------------------------------------------------------------------

std::shared_ptr<GuildMemberDetailWindow> GuildMemberDetailWindow::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using SocialUi::Element;
    using SocialUi::Label;
    using SocialUi::MakeButton;
    auto o = Element("GuildMemberDetailWindow", parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    auto w = o->AddComponent<GuildMemberDetailWindow>();
    w->_background = SocialUi::Backdrop(o, "GuildMemberDetailBackground");
    w->_faceIcon = Element("FaceIcon", o, {-200.0f, 120.0f}, {100.0f, 100.0f})->AddComponent<Platform::RawImage>();
    w->_faceIcon->raycastTarget = false;
    w->_playerName = Label("PlayerName", o, {0.0f, 150.0f});
    w->_playerRank = Label("PlayerRank", o, {0.0f, 110.0f});
    w->_playerID = Label("PlayerID", o, {0.0f, 70.0f});
    w->_guildName = Label("GuildName", o, {0.0f, 30.0f});
    // Assign and unassign share one position, and so do expel and cancel invitation. The
    // conditions in SetPlayer keep the two buttons of a pair from showing together.
    w->_leaderAssignButton = MakeButton("GuildLeaderAssignButton", o, {-200.0f, -60.0f}, {180.0f, 60.0f}, "代表任命");
    w->_leaderUnassignButton = MakeButton("GuildLeaderUnassignButton", o, {-200.0f, -60.0f}, {180.0f, 60.0f}, "代表解任");
    w->_guildExpelButton = MakeButton("GuildExpelButton", o, {0.0f, -60.0f}, {180.0f, 60.0f}, "除名");
    w->_cancelInviteButton = MakeButton("GuildCancelInviteButton", o, {0.0f, -60.0f}, {180.0f, 60.0f}, "招待取消");
    w->_chatButton = MakeButton("GuildChatButton", o, {200.0f, -60.0f}, {180.0f, 60.0f}, "チャット");

    auto c = Element("GuildConfirmationWindow", o, {0.0f, 0.0f}, {1334.0f, 750.0f});
    auto confirm = c->AddComponent<GuildConfirmationWindow>();
    confirm->_background = SocialUi::Backdrop(c, "GuildConfirmationBackground");
    confirm->_faceIcon = Element("FaceIcon", c, {-200.0f, 120.0f}, {100.0f, 100.0f})->AddComponent<Platform::RawImage>();
    confirm->_faceIcon->raycastTarget = false;
    confirm->_playerName = Label("PlayerName", c, {0.0f, 150.0f});
    confirm->_playerRank = Label("PlayerRank", c, {0.0f, 110.0f});
    confirm->_guildName = Label("GuildName", c, {0.0f, 70.0f});
    confirm->_description = Label("Description", c, {0.0f, 0.0f});
    confirm->_yesButton = MakeButton("GuildConfirmYesButton", c, {120.0f, -120.0f}, {160.0f, 60.0f}, "はい");
    confirm->_noButton = MakeButton("GuildConfirmNoButton", c, {-120.0f, -120.0f}, {160.0f, 60.0f}, "いいえ");
    c->SetActive(false);
    w->_confirmationWindow = confirm;
    o->SetActive(false);
    return w;
}

void GuildMemberDetailWindow::Awake() {
    _face.image = _faceIcon;
    Bind(_leaderAssignButton, this, [](GuildMemberDetailWindow& self) { self.Confirm(WINDOWTYPE::APPOINTLEADER); });
    Bind(_leaderUnassignButton, this, [](GuildMemberDetailWindow& self) { self.Confirm(WINDOWTYPE::UNASSAIGNLEADER); });
    Bind(_guildExpelButton, this, [](GuildMemberDetailWindow& self) { self.Confirm(WINDOWTYPE::EXPEL); });
    Bind(_cancelInviteButton, this, [](GuildMemberDetailWindow& self) { self.CancelInvite(); });
    Bind(_chatButton, this, [](GuildMemberDetailWindow& self) {
        if (auto chat = ChatController::Instance(); chat && self._playerVO)
            SocialUi::Start(chat->StartChatWith(self._playerVO), "a personal chat");
        self.onDisable();
        SocialUi::Decide();
    });
    Bind(_background, this, [](GuildMemberDetailWindow& self) {
        self.onDisable();
        SocialUi::Cancel();
    });
}

bool GuildMemberDetailWindow::isSelf() const {
    const auto& me = VO::PlayerState::MyPlayer();
    // Compares display ids, unlike the leader and waiting checks, which take player ids. If either
    // player is unknown, the answer is false.
    return me && _playerVO && me->display_id == _playerVO->display_id;
}

// Has to run before SetPlayer, which reads the guild for its name and for the choice of buttons
// and then opens the window.
void GuildMemberDetailWindow::SetGuild(std::shared_ptr<VO::GuildVO> guildVO, int guildMemberID) {
    _guildVO = std::move(guildVO);
    _guildMemberID = guildMemberID;
}

void GuildMemberDetailWindow::SetPlayer(std::shared_ptr<VO::PlayerVO> playerVO) {
    _playerVO = std::move(playerVO);
    // Without a player the window keeps its current state and is not opened.
    if (!_playerVO) return;
    const auto& p = *_playerVO;
    if (_playerName) _playerName->text = p.name;
    if (_playerRank) _playerRank->text = std::to_string(p.rank);
    if (_playerID) _playerID->text = p.display_id;
    _face.image = _faceIcon;
    if (const auto asset = SocialUi::FaceAsset([player = _playerVO] { return player->favorite_unit_asset_name(); });
        !asset.empty())
        _face.Load(asset);
    if (_guildName) _guildName->text = _guildVO ? _guildVO->name : std::string();
    const auto& me = VO::PlayerState::MyPlayer();
    // The first flag means the viewer leads the guild and is looking at someone else, the second
    // that the shown player is only invited, the third that the shown player is a leader too.
    const bool a = !isSelf() && _guildVO && me && _guildVO->IsLeader(me->id);
    const bool w = _guildVO && _guildVO->IsWaiting(p.id);
    const bool l = _guildVO && _guildVO->IsLeader(p.id);
    // For a leader looking at an ordinary member, a is true and w and l are false, so expel and
    // assign show. Another leader gets expel and unassign, an invited player only the cancel
    // button. If a is false, none of the four shows, and chat depends on isSelf alone.
    SetShown(_cancelInviteButton, a && w);
    SetShown(_guildExpelButton, a && !w);
    SetShown(_leaderUnassignButton, a && !w && l);
    SetShown(_leaderAssignButton, a && !w && !l);
    SetShown(_chatButton, !isSelf());
    onEnable();
}

void GuildMemberDetailWindow::Confirm(WINDOWTYPE type) {
    if (!_confirmationWindow) return;
    auto weak = WeakOf(this);
    // Guild, id and update callback are copied now, so a yes acts on the member the question was
    // opened for, even if SetGuild gives this window another one in between.
    auto guild = _guildVO;
    const int memberID = _guildMemberID;
    auto update = _updateMemberList;
    _confirmationWindow->SetCallback([weak, guild, memberID, update, type] {
        if (guild) {
            Proxy::GuildProxy proxy;
            // Whatever is not one of the two leader changes ends in Kick. A new window type
            // therefore needs its own branch here, or confirming it would expel the member.
            auto sent = type == WINDOWTYPE::APPOINTLEADER   ? proxy.AssignLeader(guild->id, memberID, update)
                        : type == WINDOWTYPE::UNASSAIGNLEADER ? proxy.AssignMember(guild->id, memberID, update)
                                                              : proxy.Kick(guild->id, memberID, update);
            sent.Done(nullptr, [](std::exception_ptr) {});
        }
        // The window closes without waiting for the reply; the list is refreshed separately
        // through update. The guard covers a window destroyed while the question was open.
        if (auto self = Alive(weak)) self->onDisable();
    });
    // Comes after SetCallback, since this call opens the question and makes its yes button
    // reachable.
    _confirmationWindow->SetUp(_playerVO, _guildVO, type);
    SocialUi::Decide();
}

void GuildMemberDetailWindow::CancelInvite() {
    auto weak = WeakOf(this);
    auto guild = _guildVO;
    // For a waiting player this field holds the invitation's id, because the tap came from an
    // invitation panel.
    const int inviteID = _guildMemberID;
    auto update = _updateMemberList;
    auto yes = [weak, guild, inviteID, update] {
        Proxy::GuildProxy().CancelInvite(guild, inviteID, update).Done(nullptr, [](std::exception_ptr) {});
        if (auto self = Alive(weak)) self->onDisable();
    };
    // Either answer closes the detail window; only yes sends a request.
    auto no = [weak] {
        if (auto self = Alive(weak)) self->onDisable();
    };
    if (auto question = Shared::Window::YesNoWindow::Build("確認", "招待をキャンセルしますか？", yes, no, "はい", "いいえ", true, false))
        Shared::Window::WindowManager::OpenWithModal(question, true);
    SocialUi::Cancel();
}

void GuildMemberDetailWindow::onEnable() {
    if (auto o = object()) o->SetActive(true);
}
void GuildMemberDetailWindow::onDisable() {
    _face.Release();
    if (auto o = object()) o->SetActive(false);
}

// --- list -----------------------------------------------------------------------------

void GuildMemberListController::SetUp(std::shared_ptr<VO::GuildVO> guildVO) {
    _guildVO = std::move(guildVO);
    Rebuild();
}

void GuildMemberListController::updatePanels() {
    // Unlike SetUp, which takes the caller's guild, this reads the shared list again, so that
    // changes made by a request become visible. An empty list gives null, and Rebuild then just
    // removes the panels.
    _guildVO = VO::GuildVOs::Count() > 0 ? VO::GuildVOs::List()[0] : nullptr;
    Rebuild();
}

void GuildMemberListController::Rebuild() {
    for (const auto& panel : _guildMemberList) {
        if (!panel) continue;
        // Releases the panel while its object still exists. The destroyed() check then covers an
        // object that is already gone, for instance together with its parent.
        panel->Release();
        if (auto o = panel->object(); o && !o->destroyed()) Platform::DestroyImmediate(o);
    }
    // Emptied before the null check, so the list keeps no pointers to destroyed panels when there
    // is no guild.
    _guildMemberList.clear();
    if (!_guildVO) return;
    auto parent = _content ? _content : object();
    // The list holds the panels and each panel stores the action, so a strong capture would make a
    // cycle.
    auto weak = WeakOf(this);
    auto action = [weak](int playerID, int id) {
        if (auto self = Alive(weak)) self->showMemberDetailWindow(playerID, id);
    };
    // The first panel sits at 220 and each next one 110 lower: 220, 110, 0, -110. With a panel
    // height of 100 this leaves gaps of 10. The lambda captures y by reference, so invitations
    // continue below the last member.
    float y = 220.0f;
    auto place = [&](const std::shared_ptr<GuildMemberPanel>& panel) {
        if (auto rect = panel->object()->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {0.0f, y};
        y -= 110.0f;
        _guildMemberList.push_back(panel);
    };
    for (const auto& member : _guildVO->guild_members) {
        auto panel = GuildMemberPanel::Build(parent);
        panel->InitializeMemberPanel(member, action);
        place(panel);
    }
    for (const auto& invite : _guildVO->guild_invites) {
        auto panel = GuildMemberPanel::Build(parent);
        panel->InitializeInvitePanel(invite, action);
        place(panel);
    }
}

void GuildMemberListController::showMemberDetailWindow(int playerID, int guildMemberID) {
    // If two taps get the numbers 4 and 5, reply 4 finds _tap at 5 and is ignored, even when it
    // arrives before reply 5.
    const int tap = ++_tap;
    auto weak = WeakOf(this);
    // Captured with the id, so the two still belong together if updatePanels swaps _guildVO before
    // the profile arrives.
    auto guild = _guildVO;
    // The tapped id goes with its own profile request: an earlier tap's late reply is dropped.
    Proxy::PlayerProxy().LoadOther(
        playerID, [weak, tap, guild, guildMemberID](std::shared_ptr<VO::PlayerVO> player,
                                                    std::vector<std::shared_ptr<VO::GuildVO>>) {
            auto self = Alive(weak);
            if (!self || tap != self->_tap || !self->_detailWindow) return;
            auto detail = self->_detailWindow;
            // Callback and guild are set before SetPlayer, which opens the window and makes its
            // buttons usable. The list is held weakly because it holds the detail window itself.
            detail->SetCallback([weak] {
                if (auto list = Alive(weak)) list->updatePanels();
            });
            detail->SetGuild(guild, guildMemberID);
            detail->SetPlayer(std::move(player));
        });
    SocialUi::Decide();
}

}  // namespace Quillmere::Voranth2::Scenes::Guild
