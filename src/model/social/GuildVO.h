#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/ServerDate.h"
#include "model/player/Registry.h"
#include "platform/rx/ReactiveCollection.h"

namespace Quillmere::Voranth2::VO {

struct ChatRoomVO;
struct UnitMasterVO;

// One member of a guild.
struct GuildMemberVO {
    enum class ROLE : int { leader = 1, member = 99 };

    int id = 0;
    ROLE role{};
    int player_id = 0;
    std::string name;
    int rank = 0;
    int favorite_unit_code = 0;
    ServerDate::LocalTime last_accessed_at = ServerDate::Earliest();

    // Null for null JSON; "role" is required. On any error `vo` keeps its values.
    static std::shared_ptr<GuildMemberVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<GuildMemberVO> vo);

    // The unit row of the favourite unit (null when none) and its asset name (empty then).
    std::shared_ptr<UnitMasterVO> favoriteUnitMasterVO() const;
    std::string favorite_unit_asset_name() const;
};

BOOST_DESCRIBE_STRUCT(GuildMemberVO, (), (id, role, player_id, name, rank, favorite_unit_code, last_accessed_at))

// An invitation to a guild, seen from the guild or from the invited player.
struct GuildInviteVO {
    int id = 0;
    int guild_id = 0;
    std::string guild_name;
    int guild_current_member_num = 0;
    std::string guild_description;
    int player_id = 0;
    std::string player_name;
    int player_rank = 0;
    int player_favorite_unit_code = 0;
    ServerDate::LocalTime player_last_accessed_at = ServerDate::Earliest();

    static std::shared_ptr<GuildInviteVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<GuildInviteVO> vo);

    std::shared_ptr<UnitMasterVO> favoriteUnitMasterVO() const;
    std::string favorite_unit_asset_name() const;
};

BOOST_DESCRIBE_STRUCT(GuildInviteVO, (),
                      (id, guild_id, guild_name, guild_current_member_num, guild_description, player_id, player_name,
                       player_rank, player_favorite_unit_code, player_last_accessed_at))

// A guild: its members, the invitations it has sent and its chat room.
struct GuildVO {
    int id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    std::string comment;      // the introduction text
    std::string description;  // the guild board
    std::vector<std::shared_ptr<GuildMemberVO>> guild_members;
    std::vector<std::shared_ptr<GuildInviteVO>> guild_invites;
    // Null until sent; the first room sent stays on later updates.
    std::shared_ptr<ChatRoomVO> chat_room;

    // `vo`, or a new guild when it is null, with the JSON mapped onto it by name; null
    // for null JSON. A present member or invitation list replaces the held one, an absent
    // one keeps it. The whole object is read first: on any error `vo` keeps its values.
    static std::shared_ptr<GuildVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<GuildVO> vo);

    // Whether the first member with that player id leads the guild.
    bool IsLeader(int player_id) const;
    // Whether the guild has invited that player.
    bool IsWaiting(int player_id) const;
    bool IsSingleMember() const { return guild_members.size() == 1; }
};

BOOST_DESCRIBE_STRUCT(GuildVO, (), (id, name, level, exp, comment, description))

// The signed-in player's guilds; subscribers hear of each addition, removal and
// replacement as it happens.
class GuildVOs {
public:
    static Platform::ReactiveCollection<std::shared_ptr<GuildVO>>& List();
    static int Count() { return List().Count(); }
    static void Add(std::shared_ptr<GuildVO> guildVO);
    static void Remove(const std::shared_ptr<GuildVO>& guildVO);
    // Keyed by id: each new guild replaces the held one or is appended, then guilds the
    // reply lacks are removed. The whole reply is read first.
    static void Update(const boost::json::value& json);
    static void Clear() { List().Clear(); }
};

// The invitations the signed-in player has received.
class GuildInviteVOs : public Registry<GuildInviteVOs, GuildInviteVO> {
public:
    static void Remove(const RowPtr& guildInviteVO);
    // Keyed by id, as for the guilds.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
