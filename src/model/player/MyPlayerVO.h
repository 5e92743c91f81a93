#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <vector>

#include "model/player/PlayerVO.h"

namespace Quillmere::Voranth2::VO {

struct ItemVO;
struct PlayerRankMasterVO;

// The signed-in player's own state. The process holds one (PlayerState::MyPlayer), which
// every reply updates in place.
struct MyPlayerVO : PlayerVO {
    int ap = 0;
    int recover_ap_remain_sec = 0;
    int money = 0;
    int paid_power = 0;
    int free_power = 0;
    int rank_exp = 0;
    int max_equipment_count = 0;
    // 0 or less: no quest in progress.
    int current_quest_code = 0;
    bool auto_battle_flg = false;
    // Set by the screens, never from a reply.
    std::shared_ptr<ItemVO> auto_collect_item;
    std::vector<int> seen_story_codes;

    // Maps the own-player object onto `vo` (or a new object when `vo` is null) and returns
    // it. "last_accessed_at" is read when present and not null; a present
    // "seen_story_codes" replaces the list (null empties it), an absent one keeps it. The
    // whole reply is read first: on any error (InvalidCastException,
    // DateFormatException) `vo` is left as it was.
    static std::shared_ptr<MyPlayerVO> CreateAndUpdate(const boost::json::value& json,
                                                       std::shared_ptr<MyPlayerVO> vo);

    // Both premium currencies (a sum beyond the int range stops at its end).
    int power() const;

    // The player-rank row of rank, looked up on every call; null when none.
    std::shared_ptr<PlayerRankMasterVO> rank_master() const;
    // The AP ceiling of regeneration at this rank; 0 without a rank row.
    int max_ap() const;
    // Experience still needed for the next rank; 0 without a rank row.
    int require_rank_exp() const;
    // One AP point, up to max_ap; AP already at or above it is kept as it is.
    void RecoverAP();
    // Clamps ap to the game-wide AP limit of the master data.
    void CheckLimitOver();

    bool hasSeenStory(int story_code) const;
    void UpdatePlayerRank(int afterRank, int afterRankExp);
    // Every NPC may appear on the home screen.
    bool npcAbleToApperHome(int npcCode) const { return true; }
};

BOOST_DESCRIBE_STRUCT(MyPlayerVO, (PlayerVO),
                      (ap, recover_ap_remain_sec, money, paid_power, free_power, rank_exp, max_equipment_count,
                       current_quest_code, auto_battle_flg, auto_collect_item, seen_story_codes))

}  // namespace Quillmere::Voranth2::VO
