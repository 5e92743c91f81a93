#pragma once

#include <memory>
#include <string>

#include "model/master/QuestMasterRows.h"
#include "model/master/UnitMasterRows.h"

namespace Quillmere::Voranth2::VO {

// One place to win an enhancement material: a quest whose field holds an enemy group
// that drops it.
struct EnhanceQuestVO {
    int require_num = 0;
    int having_num = 0;
    int drop_ratio = 0;
    // A fixed enemy of the field rather than a roaming encounter.
    bool isPop = false;
    std::string item_name;
    int item_code = 0;
    std::shared_ptr<QuestMasterVO> quest_master;

    // MasterDataException when the item has no master row.
    static std::shared_ptr<EnhanceQuestVO> Create(std::shared_ptr<QuestMasterVO> masterVO, const ItemVO& itemVO,
                                                  int dropRatio, int havingNum, bool isPop);
};

}  // namespace Quillmere::Voranth2::VO
