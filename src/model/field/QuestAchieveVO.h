#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/field/QuestVO.h"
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
    // required. Read, then Apply.
    static std::shared_ptr<QuestAchieveVO> Create(const boost::json::value& json);
    // Reads the whole body, the rewards' records included; changes nothing.
    static std::shared_ptr<QuestAchieveVO> Read(const boost::json::value& json);
    // Applies what Read took, and cannot fail: the rewards, the new quests appended to
    // QuestVOs (with their titles), the new areas to the current world map. Once.
    void Apply();

private:
    ItemResourceVO::Changes _rewards;
    std::vector<std::shared_ptr<QuestVO>> _newQuests;
    bool _applied = false;
};

}  // namespace Quillmere::Voranth2::VO
