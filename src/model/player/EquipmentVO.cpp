/*
 * Combines an owned piece's own values with its master rows to give names, stats and experience
 * figures. The piece stores only its code, level and experience; equipment_code leads to the
 * master row, whose group numbers together with the level lead to the attribute, passive and
 * experience rows. Accessors that go through Required throw without a master row, while missing
 * level rows give null, 0 or -1.
 */
#include "model/player/EquipmentVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"
#include "model/SaturatingInt.h"

namespace Quillmere::Voranth2::VO {

namespace {

std::shared_ptr<EquipmentMasterVO> Required(const EquipmentVO& piece) {
    auto master = piece.master();
    if (!master)
        throw MasterDataException("no equipment master row for code " + std::to_string(piece.equipment_code));
    return master;
}

// A missing group and a missing level both end as null, so callers need only one test.
template <class Dic>
auto AtLevel(const Dic& dic, int level) -> typename Dic::element_type::mapped_type {
    if (!dic) return nullptr;
    auto it = dic->find(level);
    return it == dic->end() ? nullptr : it->second;
}

}  // namespace

std::shared_ptr<EquipmentVO> EquipmentVO::CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<EquipmentVO> vo) {
    // Mapping works on a copy, and *vo is assigned only once it has succeeded; holders of the same
    // pointer then see the new values.
    EquipmentVO next = vo ? *vo : EquipmentVO{};
    Core::Util::Utils::json2vo(next, json);
    if (!vo) return std::make_shared<EquipmentVO>(next);
    *vo = next;
    return vo;
}

std::shared_ptr<EquipmentMasterVO> EquipmentVO::master() const { return MasterVO::GetEquipmentMasterVO(equipment_code); }

std::string EquipmentVO::name() const { return Required(*this)->name(); }
std::string EquipmentVO::asset_name() const { return Required(*this)->asset_name(); }
EquipmentMasterVO::EQUIPMENT_TYPE EquipmentVO::equipment_type() const { return Required(*this)->equipment_type; }
std::string EquipmentVO::weapon_asset_name() const { return Required(*this)->weapon_asset_name; }
std::shared_ptr<StatusVO> EquipmentVO::base_attr() const { return Required(*this)->base_attr; }
int EquipmentVO::level_group() const { return Required(*this)->level_group; }
int EquipmentVO::level_attr_group() const { return Required(*this)->level_attr_group; }
int EquipmentVO::level_passive_group() const { return Required(*this)->level_passive_group; }

std::shared_ptr<EquipmentLevelAttrMasterVO> EquipmentVO::equipment_level_attr_master() const {
    return AtLevel(MasterVO::GetEquipmentLevelAttrDic(level_attr_group()), level);
}

std::shared_ptr<EquipmentLevelPassiveMasterVO> EquipmentVO::equipment_level_passive_master() const {
    const int group = level_passive_group();
    // Group 0 means no passive, so no table is looked up.
    if (group == 0) return nullptr;
    return AtLevel(MasterVO::GetEquipmentLevelPassiveDic(group), level);
}

int EquipmentVO::getTotalStatus(std::string_view key) const {
    // Stands in for either missing part; it and the two pointers must stay in scope because the
    // references below point into them.
    const StatusVO none;
    const auto base = base_attr();
    const auto attr = equipment_level_attr_master();
    const StatusVO& fromBase = base ? *base : none;
    const StatusVO& fromLevel = attr && attr->statusVO ? *attr->statusVO : none;
    return SaturatingInt::Add(fromBase.Get(key), fromLevel.Get(key));
}

int EquipmentVO::GetRemainingEXP(int exp, int rarity, int keyRing_level, int max_level) const {
    const auto row = Required(*this);
    if (exp == -1) exp = this->exp;
    if (keyRing_level == -1) keyRing_level = level;
    if (max_level == -1) max_level = row->max_level();
    // Takes the sizes of passed levels off the accumulated experience. With sizes 100, 120 and 150
    // for levels 1 to 3, level 3 and 250 experience leave 30, so 120 are still needed. A level at
    // or above max_level runs out of the loop and gives -1.
    for (int L = 1; L < max_level; ++L) {
        if (L >= keyRing_level) {
            auto current = MasterVO::GetEquipmentLevelMasterVO(keyRing_level, row->level_group);
            return current ? SaturatingInt::Sub(current->next_exp, exp) : -1;
        }
        auto passed = MasterVO::GetEquipmentLevelMasterVO(L, row->level_group);
        if (!passed) return -1;
        exp = SaturatingInt::Sub(exp, passed->next_exp);
    }
    return -1;
}

int EquipmentVO::GetNextExp(int level, int rarity, int max_level) const {
    // The parameter hides the member of the same name, hence this->level.
    if (level == -1) level = this->level;
    if (rarity == -1) rarity = Required(*this)->rarity;
    if (max_level == -1) max_level = Required(*this)->max_level();
    if (level >= max_level) return 0;
    auto row = MasterVO::GetEquipmentLevelMasterVO(level, rarity);
    return row ? row->next_exp : 0;
}

}  // namespace Quillmere::Voranth2::VO
