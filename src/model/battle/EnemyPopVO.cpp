/*
 * Reads the encounters of a field and resolves the enemies they show from the master data. Each
 * difficulty goes from its group code to that group's first unit, and rows found are cached in the
 * encounter itself.
 */
#include "model/battle/EnemyPopVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<EnemyPopVO> EnemyPopVO::Create(const boost::json::value& json) { return Mapped<EnemyPopVO>(json); }

std::vector<std::shared_ptr<EnemyPopVO>> EnemyPopVO::CreateList(const boost::json::value& json) {
    return Rows<EnemyPopVO>(json);
}

bool EnemyPopVO::able_to_use_item() const {
    // An encounter with required_item_code 0 gets no exemption here: the answer still depends on a
    // master row for that code.
    auto item = MasterVO::GetItemMasterVO(required_item_code);
    return item && ItemVOs::HasCount(*item) >= required_item_num;
}

std::shared_ptr<EnemyUnitMasterVO> EnemyPopVO::enemyUnitMaster() const {
    if (!_enemy_unit) _enemy_unit = MasterVO::GetEnemyUnitMasterVO(enemy_unit_code);
    return _enemy_unit;
}

// `cache` refers to the mutable member of one difficulty, which lets the const getters share this
// lookup. A group with units {301, 302} shows 301. Null results aren't kept, so a row that appears
// later is still found.
std::shared_ptr<EnemyUnitMasterVO> EnemyPopVO::Shown(int groupCode, std::shared_ptr<EnemyUnitMasterVO>& cache) {
    if (cache) return cache;
    if (groupCode == 0) return nullptr;
    auto group = MasterVO::GetEnemyGroupMasterVO(groupCode);
    if (!group || group->enemy_unit_codes.empty()) return nullptr;
    cache = MasterVO::GetEnemyUnitMasterVO(group->enemy_unit_codes.front());
    return cache;
}

std::shared_ptr<EnemyUnitMasterVO> EnemyPopVO::EnemyUnitMasterFromDifficulty(Difficulty difficulty) const {
    switch (difficulty) {
        case Difficulty::EASY: return easyEnemyUnitMaster();
        case Difficulty::NORMAL: return normalEnemyUnitMaster();
        case Difficulty::HARD: return hardEnemyUnitMaster();
        case Difficulty::VERY_HARD: return veryHardEnemyUnitMaster();
        case Difficulty::SUPER_HARD: return superHardEnemyUnitMaster();
    }
    // Reached when a number cast to Difficulty names no enumerator, such as 0 or 6.
    return nullptr;
}

}  // namespace Quillmere::Voranth2::VO
