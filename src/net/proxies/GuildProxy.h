#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/proxies/BaseProxy.h"
#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::VO {
struct GuildVO;
}

namespace Quillmere::Voranth2::Proxy {

// The guild side of the game server: the player's guilds and invitations, creating,
// inviting, leaving, roles, texts and answering invitations.
class GuildProxy : public BaseProxy {
public:
    using Callback = std::function<void()>;

    void Load(Callback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    Platform::Promise<void> Create(const std::string& name, const std::string& comment, const std::string& description);
    Platform::Promise<void> Invite(int guild_id, int target_player_id, Callback callback = nullptr);
    Platform::Promise<void> CancelInvite(std::shared_ptr<VO::GuildVO> guildVO, int guild_invite_id,
                                         Callback callback = nullptr);
    Platform::Promise<void> Leave(int guild_id);
    Platform::Promise<void> Kick(int guild_id, int guild_member_id, Callback callback = nullptr);
    Platform::Promise<void> AssignLeader(int guild_id, int guild_member_id, Callback callback = nullptr);
    Platform::Promise<void> AssignMember(int guild_id, int guild_member_id, Callback callback = nullptr);
    Platform::Promise<void> EditComment(int guild_id, const std::string& comment, Callback callback);
    Platform::Promise<void> EditDescription(int guild_id, const std::string& description, Callback callback);
    // The callback only when the reply holds a guild (the player joined).
    Platform::Promise<void> AcceptGuildInvite(int guid_id, int guild_invite_id, Callback callback = nullptr);
    Platform::Promise<void> DenyGuildInvite(int guid_id, int guild_invite_id, Callback callback = nullptr);

    // Told when the last invitation has been answered (the main menu's guild badge).
    static std::function<void(bool flag)>& onGuildNoticeIcon();

private:
    using Apply = std::function<void(const boost::json::value& body)>;
    // Posts, applies the reply, calls back, then resolves.
    static Platform::Promise<void> Post(const std::string& path, boost::json::object body, Apply apply,
                                        Callback callback);
};

}  // namespace Quillmere::Voranth2::Proxy
