/*
 * Turns server JSON into guilds, their members and invitations, and holds the player's guilds in
 * one observable list. A guild row builds its member, invitation and chat room rows in turn, and
 * the parsing code takes a missing key and a null value alike. An update builds the whole reply
 * before it touches the list, then merges it by id, so a malformed reply leaves the list as it
 * was. Subscribers can run between the steps of that merge, which therefore reads the list's size
 * anew as it goes.
 */
#include "model/social/GuildVO.h"

#include <boost/json.hpp>

#include <algorithm>
#include <unordered_set>

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"
#include "model/player/PlayerRegistries.h"
#include "model/social/ChatRoomVO.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

namespace {
// The result points into `json`, so it must not be kept longer than that value.
const boost::json::value* PresentNotNull(const boost::json::value& json, std::string_view key) {
    const auto* v = JsonRead::Find(json, key);
    return v && !v->is_null() ? v : nullptr;
}

std::string AssetNameOf(const std::shared_ptr<UnitMasterVO>& unit) { return unit ? unit->asset_name : std::string(); }

template <class Row>
std::vector<std::shared_ptr<Row>> NewRows(const boost::json::value& array) {
    std::vector<std::shared_ptr<Row>> rows;
    // Each row is built new and the vector is handed back only when complete; an error halfway
    // leaves the guild with its earlier list.
    for (const auto& element : JsonRead::Array(array)) rows.push_back(Row::CreateAndUpdate(RegistrySync::Record(element), nullptr));
    return rows;
}
}  // namespace

std::shared_ptr<GuildMemberVO> GuildMemberVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<GuildMemberVO> vo) {
    if (json.is_null()) return nullptr;
    return MapOnto(json, std::move(vo), [&](GuildMemberVO& member) {
        // The number is cast unchecked: a value outside the enum is kept, and IsLeader then
        // answers false.
        member.role = static_cast<ROLE>(JsonRead::Int(JsonRead::At(json, "role")));
        if (const auto* v = PresentNotNull(json, "last_accessed_at"))
            member.last_accessed_at = ServerDate::Parse(JsonRead::String(*v));
    });
}

std::shared_ptr<UnitMasterVO> GuildMemberVO::favoriteUnitMasterVO() const {
    return MasterVO::GetUnitMasterVO(favorite_unit_code);
}

std::string GuildMemberVO::favorite_unit_asset_name() const { return AssetNameOf(favoriteUnitMasterVO()); }

std::shared_ptr<GuildInviteVO> GuildInviteVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<GuildInviteVO> vo) {
    if (json.is_null()) return nullptr;
    return MapOnto(json, std::move(vo), [&](GuildInviteVO& invite) {
        if (const auto* v = PresentNotNull(json, "player_last_accessed_at"))
            invite.player_last_accessed_at = ServerDate::Parse(JsonRead::String(*v));
    });
}

std::shared_ptr<UnitMasterVO> GuildInviteVO::favoriteUnitMasterVO() const {
    return MasterVO::GetUnitMasterVO(player_favorite_unit_code);
}

std::string GuildInviteVO::favorite_unit_asset_name() const { return AssetNameOf(favoriteUnitMasterVO()); }

std::shared_ptr<GuildVO> GuildVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<GuildVO> vo) {
    if (json.is_null()) return nullptr;
    return MapOnto(json, std::move(vo), [&](GuildVO& guild) {
        // An empty array is present, so it empties the held list; only a missing or null one keeps
        // it.
        if (const auto* v = PresentNotNull(json, "guild_members")) guild.guild_members = NewRows<GuildMemberVO>(*v);
        if (const auto* v = PresentNotNull(json, "guild_invites")) guild.guild_invites = NewRows<GuildInviteVO>(*v);
        if (!guild.chat_room)
            if (const auto* v = PresentNotNull(json, "chat_room")) guild.chat_room = ChatRoomVO::Create(*v);
    });
}

// Only the first row with the id is asked for its role; an unknown id or an empty member list
// gives false.
bool GuildVO::IsLeader(int player_id) const {
    auto it = std::find_if(guild_members.begin(), guild_members.end(),
                           [&](const auto& member) { return member->player_id == player_id; });
    return it != guild_members.end() && (*it)->role == GuildMemberVO::ROLE::leader;
}

bool GuildVO::IsWaiting(int player_id) const {
    return std::any_of(guild_invites.begin(), guild_invites.end(),
                       [&](const auto& invite) { return invite->player_id == player_id; });
}

Platform::ReactiveCollection<std::shared_ptr<GuildVO>>& GuildVOs::List() {
    // The initialiser runs once, on the first call, so Clear is enlisted exactly once however
    // often the list is asked for. Clear itself calls List, so it must not run before this
    // initialiser has returned.
    static auto& list = []() -> Platform::ReactiveCollection<std::shared_ptr<GuildVO>>& {
        static Platform::ReactiveCollection<std::shared_ptr<GuildVO>> collection;
        PlayerRegistries::Enlist(&GuildVOs::Clear);
        return collection;
    }();
    return list;
}

void GuildVOs::Add(std::shared_ptr<GuildVO> guildVO) {
    // A null guild is dropped here because Update reads the id of each held entry.
    if (guildVO) List().Add(std::move(guildVO));
}

void GuildVOs::Remove(const std::shared_ptr<GuildVO>& guildVO) { List().Remove(guildVO); }

void GuildVOs::Update(const boost::json::value& json) {
    // Each guild is built with a null `vo`, so nothing carries over from the held one: a reply
    // without "guild_members" gives a guild with no members.
    auto reply = RegistrySync::BuildAll<GuildVO>(
        json, [](const boost::json::value& e) { return GuildVO::CreateAndUpdate(e, nullptr); });
    auto& list = List();
    std::unordered_set<int> ids;
    // Held guilds keep their places and new ones go to the end. With 3 and 5 held and a reply of 5
    // and 9, the new 5 takes slot 1 and 9 is appended, giving 3, 5, 9; the last loop then drops 3.
    // An id sent twice ends as one entry, the later row replacing the earlier.
    for (auto& guild : reply) {
        ids.insert(guild->id);
        int slot = -1;
        for (int i = 0; i < list.Count() && slot < 0; ++i)
            if (list[i]->id == guild->id) slot = i;
        if (slot >= 0)
            list.Replace(slot, guild);
        else
            list.Add(guild);
    }
    // Going backwards, a removal shifts only entries already visited. The bounds test covers a
    // subscriber that shortens the list during RemoveAt. An empty reply removes all guilds.
    for (int i = list.Count(); i-- > 0;)
        if (i < list.Count() && !ids.contains(list[i]->id)) list.RemoveAt(i);
}

void GuildInviteVOs::Remove(const RowPtr& guildInviteVO) {
    auto& list = List();
    // Compares pointers, not ids: another object with the same id is not found, and the list stays
    // as it is.
    auto it = std::find(list.begin(), list.end(), guildInviteVO);
    if (it != list.end()) list.erase(it);
}

void GuildInviteVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& e) { return GuildInviteVO::CreateAndUpdate(e, nullptr); },
        [](const GuildInviteVO& invite) { return invite.id; });
}

}  // namespace Quillmere::Voranth2::VO
