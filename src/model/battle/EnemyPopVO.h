#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillmere::Voranth2::VO {

struct EnemyUnitMasterVO;

// An enemy encounter offered on a field, with up to five difficulties.
struct EnemyPopVO {
    enum class KIND : int { TODAY = 1, NORMAL = 2, EVENT = 3 };
    enum class Difficulty : int { EASY = 1, NORMAL = 2, HARD = 3, VERY_HARD = 4, SUPER_HARD = 5 };

    int kind = 0;
    int code = 0;
    int required_item_code = 0;
    int required_item_num = 0;
    int required_ap = 0;
    int row = 0;
    int column = 0;
    std::string description;
    bool playable = false;
    int job_kind = 0;
    int enemy_unit_code = 0;
    // 0: the difficulty is not offered.
    int easy_enemy_group_code = 0;
    int normal_enemy_group_code = 0;
    int hard_enemy_group_code = 0;
    int very_hard_enemy_group_code = 0;
    int super_hard_enemy_group_code = 0;
    int easy_required_rank = 0;
    int normal_required_rank = 0;
    int hard_required_rank = 0;
    int very_hard_required_rank = 0;
    int super_hard_required_rank = 0;

    static std::shared_ptr<EnemyPopVO> Create(const boost::json::value& json);
    static std::vector<std::shared_ptr<EnemyPopVO>> CreateList(const boost::json::value& json);

    // The player holds at least required_item_num of the required item; false when that
    // item has no master row.
    bool able_to_use_item() const;
    std::shared_ptr<EnemyUnitMasterVO> enemyUnitMaster() const;
    // The first unit of the difficulty's group; null when the difficulty is not offered,
    // or its group is missing or has no units.
    std::shared_ptr<EnemyUnitMasterVO> easyEnemyUnitMaster() const { return Shown(easy_enemy_group_code, _easy); }
    std::shared_ptr<EnemyUnitMasterVO> normalEnemyUnitMaster() const { return Shown(normal_enemy_group_code, _normal); }
    std::shared_ptr<EnemyUnitMasterVO> hardEnemyUnitMaster() const { return Shown(hard_enemy_group_code, _hard); }
    std::shared_ptr<EnemyUnitMasterVO> veryHardEnemyUnitMaster() const {
        return Shown(very_hard_enemy_group_code, _very_hard);
    }
    std::shared_ptr<EnemyUnitMasterVO> superHardEnemyUnitMaster() const {
        return Shown(super_hard_enemy_group_code, _super_hard);
    }
    // Null for a value outside the five.
    std::shared_ptr<EnemyUnitMasterVO> EnemyUnitMasterFromDifficulty(Difficulty difficulty) const;

private:
    static std::shared_ptr<EnemyUnitMasterVO> Shown(int groupCode, std::shared_ptr<EnemyUnitMasterVO>& cache);

    mutable std::shared_ptr<EnemyUnitMasterVO> _enemy_unit, _easy, _normal, _hard, _very_hard, _super_hard;
};

BOOST_DESCRIBE_STRUCT(EnemyPopVO, (),
                      (kind, code, required_item_code, required_item_num, required_ap, row, column, description,
                       playable, job_kind, enemy_unit_code, easy_enemy_group_code, normal_enemy_group_code,
                       hard_enemy_group_code, very_hard_enemy_group_code, super_hard_enemy_group_code,
                       easy_required_rank, normal_required_rank, hard_required_rank, very_hard_required_rank,
                       super_hard_required_rank))

}  // namespace Quillmere::Voranth2::VO
