/*
 * Shows a guild's members and open invitations as a list of panels and opens a profile window for
 * the one tapped. A panel is filled from either a member or an invitation and takes a callback
 * with two ids for its taps. The list owns the panels and the profile window, and the profile
 * window owns the question window that stands before a change of rank or an expulsion. Results
 * travel the other way through stored callbacks, so the windows need no pointer to the list. The
 * three classes with pictures each hold a face with its own loader.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "model/player/PlayerVO.h"
#include "model/social/GuildVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Guild {

// A face picture loaded through its owner's own loader; released when the owner hides.
struct GuildFace {
    std::shared_ptr<Platform::RawImage> image;
    // The unique_ptr makes a face move-only, so two owners can't end up sharing one loader by
    // copying the struct.
    std::unique_ptr<Core::AssetLoader> loader = std::make_unique<Core::AssetLoader>();
    void Load(const std::string& assetName);
    void Release();
};

// One member or invitation of the list.
class GuildMemberPanel : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> _playerIcon;
    std::shared_ptr<Platform::Text> _playerName, _playerRank, _playerLoginTime;
    std::shared_ptr<Platform::SceneObject> _leaderIcon, _waitingIcon;
    std::shared_ptr<Platform::Button> _memberPanel;
    std::shared_ptr<Platform::Image> _panelFrame;
    std::string _leaderFrame = "guild_frame_leader", _memberFrame = "guild_frame_member",
                _waitingFrame = "guild_frame_waiting";

    using Action = std::function<void(int playerID, int id)>;
    static std::shared_ptr<GuildMemberPanel> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void InitializeMemberPanel(std::shared_ptr<VO::GuildMemberVO> member, Action action);
    void InitializeInvitePanel(std::shared_ptr<VO::GuildInviteVO> invite, Action action);
    // Reached from outside as well as from OnDisable and OnDestroy, so it can run more than once
    // for one panel and has to bear being repeated.
    void Release() { _face.Release(); }
    int playerID() const { return _playerID; }
    int id() const { return _id; }
    const std::shared_ptr<VO::GuildMemberVO>& memberVO() const { return _memberVO; }
    const std::shared_ptr<VO::GuildInviteVO>& inviteVO() const { return _inviteVO; }

protected:
    void Awake() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    // A panel stands for a member or for an invitation, so readers of memberVO() and inviteVO()
    // must expect null in either. Both are null before the first Initialize call.
    std::shared_ptr<VO::GuildMemberVO> _memberVO;
    std::shared_ptr<VO::GuildInviteVO> _inviteVO;
    Action _onClickDetailButton;
    // Both ids are 0 until one of the Initialize methods has filled the panel.
    int _playerID = 0, _id = 0;
    GuildFace _face;
};

enum class WINDOWTYPE { EXPEL = 0, APPOINTLEADER = 1, UNASSAIGNLEADER = 2 };

// The question before expelling, appointing or removing a leader.
class GuildConfirmationWindow : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background, _yesButton, _noButton;
    std::shared_ptr<Platform::RawImage> _faceIcon;
    std::shared_ptr<Platform::Text> _playerName, _playerRank, _guildName, _description;

    static std::string DescriptionOf(WINDOWTYPE type);
    void SetUp(std::shared_ptr<VO::PlayerVO> playerVO, std::shared_ptr<VO::GuildVO> guildVO, WINDOWTYPE windowType);
    // Replaces the callback set before; one window holds one callback at a time.
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    WINDOWTYPE windowType() const { return _windowType; }
    // Spelled with a small o, so these two are ordinary methods, apart from the OnDisable hook
    // that GuildMemberPanel overrides.
    void onEnable();
    void onDisable();

protected:
    void Awake() override;

private:
    std::shared_ptr<VO::PlayerVO> _playerVO;
    std::shared_ptr<VO::GuildVO> _guildVO;
    std::function<void()> _callback;
    // Holds EXPEL before the first SetUp, so windowType() says nothing about a real question until
    // then.
    WINDOWTYPE _windowType = WINDOWTYPE::EXPEL;
    GuildFace _face;
};

// A member's or invited player's profile with what the leader may do, and a personal chat.
class GuildMemberDetailWindow : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<Platform::RawImage> _faceIcon;
    std::shared_ptr<Platform::Text> _playerName, _playerRank, _guildName, _playerID;
    std::shared_ptr<Platform::Button> _leaderAssignButton, _leaderUnassignButton, _guildExpelButton, _cancelInviteButton,
        _chatButton;
    std::shared_ptr<GuildConfirmationWindow> _confirmationWindow;

    // The detail window "GuildMemberDetailWindow" with its confirmation under `parent`, hidden.
    static std::shared_ptr<GuildMemberDetailWindow> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void SetGuild(std::shared_ptr<VO::GuildVO> guildVO, int guildMemberID);
    // Lets the window have the list refreshed without knowing the class that owns it.
    void SetCallback(std::function<void()> updateMemberList) { _updateMemberList = std::move(updateMemberList); }
    void SetPlayer(std::shared_ptr<VO::PlayerVO> playerVO);
    const std::shared_ptr<VO::PlayerVO>& playerVO() const { return _playerVO; }
    int guildMemberID() const { return _guildMemberID; }
    void onEnable();
    void onDisable();

protected:
    void Awake() override;

private:
    bool isSelf() const;
    void Confirm(WINDOWTYPE type);
    void CancelInvite();
    std::shared_ptr<VO::PlayerVO> _playerVO;
    std::shared_ptr<VO::GuildVO> _guildVO;
    int _guildMemberID = 0;
    std::function<void()> _updateMemberList;
    GuildFace _face;
};

// The members of the guild, then its open invitations; a tap opens the detail.
class GuildMemberListController : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> _content;
    std::shared_ptr<GuildMemberDetailWindow> _detailWindow;

    void SetUp(std::shared_ptr<VO::GuildVO> guildVO);
    void updatePanels();
    // Hands out the live vector, not a copy: take a copy before doing anything that may change the
    // list during a loop.
    const std::vector<std::shared_ptr<GuildMemberPanel>>& panels() const { return _guildMemberList; }
    void showMemberDetailWindow(int playerID, int guildMemberID);

private:
    void Rebuild();
    std::shared_ptr<VO::GuildVO> _guildVO;
    std::vector<std::shared_ptr<GuildMemberPanel>> _guildMemberList;
    // Each tap outdates the profile replies of the earlier ones.
    int _tap = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Guild
