/*
 * Sends the guild requests and keeps the guild registry, the waiting invitations and the
 * invitation badge in line with the replies. Apart from Load, the requests go through Post, which
 * runs an optional step that applies the reply and then the caller's callback. Where a reply
 * brings both guilds and invitations, the invitations are read once on trial first, because they
 * are stored second. The badge listener is one function shared by the whole program.
 */
#include "net/proxies/GuildProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "model/player/NoticeIconVO.h"
#include "model/social/GuildVO.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// The suffix brings its own slash: 7 with "/kick.json" gives "/api/guilds/7/kick.json".
std::string Path(int guild_id, const char* suffix) { return "/api/guilds/" + std::to_string(guild_id) + suffix; }

void UpdateGuilds(const boost::json::value& body) { VO::GuildVOs::Update(JsonRead::At(body, "guilds")); }

// The invitations read whole, before the guilds they come with change.
void CheckInvites(const boost::json::value& body) {
    // The built invitations are dropped; only a failure matters here. Without this pass, a broken
    // invitation would be noticed after the guild registry had already been replaced.
    VO::RegistrySync::BuildAll<VO::GuildInviteVO>(JsonRead::At(body, "guild_invites"), [](const boost::json::value& e) {
        return VO::GuildInviteVO::CreateAndUpdate(e, nullptr);
    });
}

// The invitations still waiting; the badge goes off with the last one.
void AfterAnswer(const boost::json::value& body) {
    VO::GuildInviteVOs::Update(JsonRead::At(body, "guild_invites"));
    // Tests the list just stored, not the reply. This step only ever turns the badge off: with two
    // invitations left, the flag and the listener are not touched.
    if (VO::GuildInviteVOs::List().empty()) {
        VO::NoticeIconVO::guild_invites_flg = false;
        // The listener may be unset; the flag is lowered all the same.
        if (auto& notify = GuildProxy::onGuildNoticeIcon()) notify(false);
    }
}

}  // namespace

Platform::Promise<void> GuildProxy::Post(const std::string& path, boost::json::object body, Apply apply,
                                         Callback callback) {
    return PostPromise(path, Body(std::move(body)), [apply, callback](const boost::json::value& reply) {
        // Apply goes first so that the callback sees updated models, and an exception from it
        // keeps the callback from running. Either may be null.
        if (apply) apply(reply);
        if (callback) callback();
    });
}

// Returns a reference to a local static, so assigning to the result installs the listener and
// replaces the one before. AfterAnswer calls the same object.
std::function<void(bool)>& GuildProxy::onGuildNoticeIcon() {
    static std::function<void(bool)> notify;
    return notify;
}

void GuildProxy::Load(Callback callback, AppLoader::ErrorCallback errorCallback) {
    loader().GetJSON(
        "/api/guilds.json", std::nullopt,
        [callback](const boost::json::value& body) {
            // Both keys are fetched before any registry changes; the references point into body
            // and are good only within this handler.
            const auto& guilds = JsonRead::At(body, "guilds");
            const auto& invites = JsonRead::At(body, "guild_invites");
            CheckInvites(body);
            VO::GuildVOs::Update(guilds);
            VO::GuildInviteVOs::Update(invites);
            if (callback) callback();
        },
        std::move(errorCallback));
}

Platform::Promise<void> GuildProxy::Create(const std::string& name, const std::string& comment,
                                           const std::string& description) {
    // Here the reply itself goes to the registry, unlike in UpdateGuilds, which takes the "guilds"
    // key out of it.
    return Post("/api/guilds.json", {{"name", name}, {"comment", comment}, {"description", description}},
                [](const boost::json::value& body) { VO::GuildVOs::Update(body); }, nullptr);
}

Platform::Promise<void> GuildProxy::Invite(int guild_id, int target_player_id, Callback callback) {
    // No apply step: an invitation sent changes no model on this side.
    return Post(Path(guild_id, "/invite.json"), {{"target_player_id", target_player_id}}, nullptr, callback);
}

Platform::Promise<void> GuildProxy::CancelInvite(std::shared_ptr<VO::GuildVO> guildVO, int guild_invite_id,
                                                 Callback callback) {
    // A null guild sends id 0 and leaves the reply unread, but the callback still runs.
    const int id = guildVO ? guildVO->id : 0;
    return Post(
        Path(id, "/cancel_invite.json"), {{"guild_invite_id", guild_invite_id}},
        [guildVO](const boost::json::value& body) {
            if (!guildVO) return;
            // Built aside and moved in whole, so one bad element leaves the guild's old list
            // standing. The captured pointer keeps the guild alive until the reply comes.
            std::vector<std::shared_ptr<VO::GuildInviteVO>> invites;
            for (const auto& element : JsonRead::Array(body))
                invites.push_back(VO::GuildInviteVO::CreateAndUpdate(element, nullptr));
            guildVO->guild_invites = std::move(invites);
        },
        callback);
}

Platform::Promise<void> GuildProxy::Leave(int guild_id) {
    // The reply is not read: leaving empties the guild registry, while the waiting invitations
    // stay.
    return Post(Path(guild_id, "/leave.json"), {}, [](const boost::json::value&) { VO::GuildVOs::Clear(); }, nullptr);
}

Platform::Promise<void> GuildProxy::Kick(int guild_id, int guild_member_id, Callback callback) {
    // Kick, the two assignments and the two edits all work this way: the reply's "guilds" go into
    // the registry, then the callback runs.
    return Post(Path(guild_id, "/kick.json"), {{"guild_member_id", guild_member_id}}, UpdateGuilds, callback);
}

Platform::Promise<void> GuildProxy::AssignLeader(int guild_id, int guild_member_id, Callback callback) {
    return Post(Path(guild_id, "/assign_leader.json"), {{"guild_member_id", guild_member_id}}, UpdateGuilds, callback);
}

Platform::Promise<void> GuildProxy::AssignMember(int guild_id, int guild_member_id, Callback callback) {
    return Post(Path(guild_id, "/assign_member.json"), {{"guild_member_id", guild_member_id}}, UpdateGuilds, callback);
}

Platform::Promise<void> GuildProxy::EditComment(int guild_id, const std::string& comment, Callback callback) {
    return Post(Path(guild_id, "/edit_comment.json"), {{"comment", comment}}, UpdateGuilds, callback);
}

Platform::Promise<void> GuildProxy::EditDescription(int guild_id, const std::string& description, Callback callback) {
    return Post(Path(guild_id, "/edit_description.json"), {{"description", description}}, UpdateGuilds, callback);
}

Platform::Promise<void> GuildProxy::AcceptGuildInvite(int guid_id, int guild_invite_id, Callback callback) {
    // Shared by the two lambdas below, which Post stores separately; a bool captured by value
    // would give each its own copy, and the second would never see the answer.
    auto joined = std::make_shared<bool>(false);
    return Post(
        Path(guid_id, "/accept_guild_invite.json"), {{"guild_invite_id", guild_invite_id}},
        [joined](const boost::json::value& body) {
            // Read before any update, so a reply without a usable guild list fails early.
            const bool inGuild = !JsonRead::Array(JsonRead::At(body, "guilds")).empty();
            CheckInvites(body);
            UpdateGuilds(body);
            AfterAnswer(body);
            *joined = inGuild;
        },
        [joined, callback] {
            // With an empty "guilds" the registries and the badge are still updated, but the
            // callback stays silent: it means that the player is now in a guild, not merely that
            // the server answered.
            if (*joined && callback) callback();
        });
}

Platform::Promise<void> GuildProxy::DenyGuildInvite(int guid_id, int guild_invite_id, Callback callback) {
    // Only the invitations are applied, and the guild registry is left alone. Unlike accepting,
    // the callback runs after any reply that could be applied.
    return Post(Path(guid_id, "/deny_guild_invite.json"), {{"guild_invite_id", guild_invite_id}}, AfterAnswer,
                callback);
}

}  // namespace Quillmere::Voranth2::Proxy
