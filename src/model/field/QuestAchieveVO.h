#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/field/WorldMapVO.h"
#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::VO {

// The result of clearing a quest.
struct QuestAchieveVO {
    // Already applied to the player state.
    std::shared_ptr<ItemResourceVO> itemResourceVO;
    // Each newly opened quest's title with its sub-title, in reply order; a title that two
    // new quests share keeps the first one's entry.
    std::vector<std::pair<std::string, std::string>> titles;
    std::vector<std::shared_ptr<AreaVO>> newAreaVOs;
    int after_rank = 0;
    int after_rank_exp = 0;

    // `json` is the clear reply's body; "item_resource", "new_quests" and "new_areas" are
    // required. The whole body is read before anything changes; then the rewards are
    // applied, the new quests appended to QuestVOs and the new areas to the current world
    // map.
    static std::shared_ptr<QuestAchieveVO> Create(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
