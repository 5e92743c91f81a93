#include "model/master/EnemyMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<Attack> Attack::Create(const boost::json::value& json) {
    auto row = Mapped<Attack>(json);
    row->motion_type = static_cast<EnemyMotion>(JsonRead::Int(JsonRead::At(json, "motion_type")));
    return row;
}

std::shared_ptr<EnemyDropItemMaster> EnemyDropItemMaster::Create(const boost::json::value& json) {
    return Mapped<EnemyDropItemMaster>(json);
}

std::shared_ptr<EnemyGroupMasterVO> EnemyGroupMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<EnemyGroupMasterVO>(json);
    row->drop_item_array = Rows<EnemyDropItemMaster>(JsonRead::At(json, "enemy_drop_item_masters"));
    row->enemy_unit_codes = IntList(JsonRead::At(json, "enemy_unit_codes"));
    return row;
}

std::shared_ptr<EnemyUnitMasterVO> EnemyUnitMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<EnemyUnitMasterVO>(json);
    row->attacks = Rows<Attack>(JsonRead::At(json, "attacks"));
    return row;
}

std::shared_ptr<EnemyAttackEffectMasterVO> EnemyAttackEffectMasterVO::Create(const boost::json::value& json) {
    return Mapped<EnemyAttackEffectMasterVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
