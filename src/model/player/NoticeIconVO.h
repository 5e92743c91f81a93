#pragma once

#include <boost/json/fwd.hpp>

namespace Quillmere::Voranth2::VO {

// The badge flags of the main menu, as the server last sent them.
struct NoticeIconVO {
    static inline bool achievement_exist_flg = false;
    static inline bool present_box_exist_flg = false;
    static inline bool guild_invites_flg = false;
    static inline bool unit_catalog_can_receive_reward_flg = false;
    static inline bool enemy_catalog_can_receive_reward_flg = false;

    // Sets the five flags from the badge object. Each key is required and its value is a
    // boolean or the word true or false in any letter case; on any failure
    // (KeyNotFoundException, InvalidCastException) no flag changes.
    static void CreateAndUpdate(const boost::json::value& json);

    // Every flag back to false.
    static void Reset();
};

}  // namespace Quillmere::Voranth2::VO
