#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "model/master/UnitMasterRows.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2 {
// The field scene's avatar of one entry.
class FieldPlayer;
}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2::VO {

// The gesture or work motion an avatar shows.
enum class FieldMotion : int { NONE = 0, MINING = 10, HARVESTING = 11, FELLING = 12, FISHING = 13, CHEERING = 20, SITTING = 21, STANDING = 22, PRODUCE = 30, BOW = 31, POINT = 32, WAVE = 33, DADA = 34, HAPPY = 35, BASHFULLY = 36, UMBRELLA = 37 };
BOOST_DESCRIBE_ENUM(FieldMotion, NONE, MINING, HARVESTING, FELLING, FISHING, CHEERING, SITTING, STANDING, PRODUCE, BOW, POINT, WAVE, DADA, HAPPY, BASHFULLY, UMBRELLA)

// Who may join a player's battle.
enum class JoinCondition : int { AnyOne = 1, OnlyGuildMember = 2, NoOne = 99 };
BOOST_DESCRIBE_ENUM(JoinCondition, AnyOne, OnlyGuildMember, NoOne)

// One player present in the current field instance.
struct FieldPlayerVO {
    enum class PLAYER_STATE : int { IDLE = 0, ACTIVE = 1, INACTIVE = 2 };

    int id = 0;
    std::string name;
    int rank = 0;
    PLAYER_STATE state{};
    std::string asset_name;
    std::string weapon_asset_name;
    // The avatar unit's voice; empty when no unit row has asset_name.
    std::string voice_asset_name;
    Role role{};
    int unit_hair_color_code = 0;
    FieldMotion motion{};
    JoinCondition join_condition{};
    // Empty until a reply carries "guild_ids".
    std::vector<int> guild_ids;
    bool help = false;
    int battle_id = 0;
    double direction = 0.0;
    double pos_x = 0.0;
    double pos_y = 0.0;
    double pos_z = 0.0;
    glm::vec3 pos{0.0f};
    bool updateFlag = false;
    // The avatar showing this entry; the avatar owns itself.
    std::weak_ptr<FieldPlayer> fieldPlayer;

    // Maps one entry object onto `vo` (a new entry when null) and returns it. Absent keys
    // keep their values.
    static std::shared_ptr<FieldPlayerVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<FieldPlayerVO> vo);

    bool IsMyPlayer() const;
    bool IsBattle() const { return battle_id != 0; }
    bool IsPossibleJoinBattle() const;
    bool IsJoinAnyOne() const { return join_condition == JoinCondition::AnyOne; }
    bool IsJoinOnlyGuildMember() const { return join_condition == JoinCondition::OnlyGuildMember && IsSameGuild(); }
    // Shares a guild with the own entry; false without an own entry or a guild list.
    bool IsSameGuild() const;
    bool HasVoice() const { return !voice_asset_name.empty(); }
    void SetInstance(std::weak_ptr<FieldPlayer> avatar) { fieldPlayer = std::move(avatar); }
};

BOOST_DESCRIBE_STRUCT(FieldPlayerVO, (),
                      (id, name, rank, asset_name, weapon_asset_name, unit_hair_color_code, help, battle_id,
                       direction, pos_x, pos_y, pos_z))

// The players of the current field instance, kept in step with the field socket.
class FieldPlayerVOs : public Registry<FieldPlayerVOs, FieldPlayerVO> {
public:
    // The own entry, set when it is first added; kept when a sync no longer names it.
    static RowPtr& MyFieldPlayerVO();

    // One entry object: the upserted entry. An array: every element upserted in order,
    // then null. The whole argument is read before any entry changes; held entries are
    // updated in place.
    static RowPtr CreateAndUpdate(const boost::json::value& json);
    // After it the list holds exactly the players of the array: held ones updated in
    // place, new ones appended in order, missing ones removed.
    static void CreateAndUpdateAndCleanUp(const boost::json::value& json);
    static bool Exists(int id);
    // Nearest to the own entry first (squared distance); ties keep list order. List order
    // without an own entry.
    static RowList<FieldPlayerVO> SortList();
    static void Destroy() { Clear(); }
    // Empties the list and forgets the own entry.
    static void Clear();
};

}  // namespace Quillmere::Voranth2::VO
