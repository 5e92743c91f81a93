/*
 * Joins a unit's server record with master rows and with the player's equipment, runes, items,
 * parties and other units. CreateAndUpdate fills the record, and the remaining methods work out
 * their answers from it on each call, keeping only the unit master row between calls.
 * getTotalStatus adds up one stat over its sources, and power turns such totals into one figure.
 * Rows that a result cannot do without raise MasterDataException, while some lookups return null
 * or 0 instead, so check which kind a method is before relying on it.
 */
#include "model/units/UnitVO.h"

#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <string>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "model/SaturatingInt.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitRules.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::VO {

namespace {

using Core::Util::JsonRead;

constexpr std::array<std::string_view, 4> kGatheringStats{"mining_count", "harvesting_count", "felling_count",
                                                          "fishing_count"};

// getTotalStatus uses this to refuse gathering stats unless they are asked for with minningFlg.
bool IsGatheringStat(std::string_view key) {
    return std::find(kGatheringStats.begin(), kGatheringStats.end(), key) != kGatheringStats.end();
}

// A present list key replaces the list with new records, one per element.
template <class Record, class Build>
void ReadList(const boost::json::value& json, std::string_view key, std::vector<std::shared_ptr<Record>>& list,
              Build&& build) {
    const auto* value = JsonRead::Find(json, key);
    // An absent key keeps the current list, whereas a present but empty array clears it.
    if (!value) return;
    std::vector<std::shared_ptr<Record>> records;
    // The records are gathered apart from the list, so an element that throws halfway leaves the
    // list as it was.
    for (const auto& element : JsonRead::Array(*value)) records.push_back(build(element));
    list = std::move(records);
}

template <class Row>
const Row& Require(const std::shared_ptr<Row>& row, const char* what, int key) {
    // The reference returned does not keep the row alive. Callers either read a field within the
    // same expression or, as in RequireMaster, rely on a member that holds the row.
    if (!row) throw MasterDataException(std::string("no ") + what + " for " + std::to_string(key));
    return *row;
}

template <class Row>
std::shared_ptr<Row> RowOf(const MasterDic<Row>& dic, const char* what, int group, int key) {
    // Three gaps end in an exception: no table for the group, no entry for the key, and an entry
    // that holds null. Callers can therefore use the result without a null check.
    if (!dic) throw MasterDataException(std::string("no ") + what + " group " + std::to_string(group));
    auto it = dic->find(key);
    if (it == dic->end() || !it->second)
        throw MasterDataException(std::string("no ") + what + " " + std::to_string(key) + " in group " +
                                  std::to_string(group));
    return it->second;
}

// A row without stats adds 0 to a total. Base stats do not come through here, since their absence
// is an error.
int StatOf(const std::shared_ptr<StatusVO>& status, std::string_view key) { return status ? status->Get(key) : 0; }

}  // namespace

std::shared_ptr<UnitVO> UnitVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<UnitVO> vo) {
    // Built aside and committed whole, so a failing key leaves the unit as it was.
    UnitVO staged = vo ? *vo : UnitVO{};
    Core::Util::Utils::json2vo(staged, json);
    // The record's "code" goes into unit_code by hand. An absent or null one keeps the code the
    // unit already has, or the default for a new unit.
    if (const auto* code = JsonRead::Find(json, "code"); code && !code->is_null()) staged.unit_code = JsonRead::Int(*code);
    // Passing null makes a new ability per element, even for one the unit already had. Pointers to
    // the earlier ability objects held elsewhere are no longer part of the unit.
    ReadList(json, "all_active_abilities", staged.all_active_abilities,
             [](const boost::json::value& e) { return ActiveAbilityVO::CreateAndUpdate(e, nullptr); });
    ReadList(json, "all_passive_abilities", staged.all_passive_abilities,
             [](const boost::json::value& e) { return PassiveAbilityVO::CreateAndUpdate(e, nullptr); });
    ReadList(json, "all_awake_abilities", staged.all_awake_abilities,
             [](const boost::json::value& e) { return AwakeAbilityVO::Create(e); });
    if (!vo) return std::make_shared<UnitVO>(std::move(staged));
    *vo = std::move(staged);
    // Existing units are assigned in place, so everyone who shares the pointer sees the new
    // values.
    return vo;
}

// --- the master rows -----------------------------------------------------------

std::shared_ptr<UnitMasterVO> UnitVO::unit_master() const {
    // A row that was not found is not remembered, so the lookup is tried again on the next call.
    if (!_unit_master) _unit_master = MasterVO::GetUnitMasterVO(unit_code);
    return _unit_master;
}

// The reference stays valid after the temporary pointer is gone, because _unit_master holds the
// same row.
const UnitMasterVO& UnitVO::RequireMaster() const { return Require(unit_master(), "unit master", unit_code); }

std::string UnitVO::asset_name() const { return RequireMaster().asset_name; }
std::string UnitVO::voice_asset_name() const { return RequireMaster().voice_asset_name; }
std::string UnitVO::name() const { return RequireMaster().name; }
Role UnitVO::role() const { return RequireMaster().role; }
Rarity UnitVO::rarity() const { return RequireMaster().rarity; }
int UnitVO::level_group() const { return RequireMaster().level_group; }
int UnitVO::level_attr_group() const { return RequireMaster().level_attr_group; }
int UnitVO::grade_group() const { return RequireMaster().grade_group; }
int UnitVO::grade_attr_group() const { return RequireMaster().grade_attr_group; }
std::shared_ptr<std::vector<int>> UnitVO::present_item_groups() const { return RequireMaster().present_item_groups; }
int UnitVO::enhancement_group() const { return RequireMaster().enhancement_group; }
int UnitVO::enhancement_attr_group() const { return RequireMaster().enhancement_attr_group; }
std::shared_ptr<StatusVO> UnitVO::base_attr() const { return RequireMaster().base_attr; }
int UnitVO::kind() const { return RequireMaster().tribe_kind; }
int UnitVO::max_limit_active_ability_slot() const { return RequireMaster().limit_active_ability_slot; }
int UnitVO::max_normal_active_ability_slot() const { return RequireMaster().normal_active_ability_slot; }

bool UnitVO::isFrontRole() const {
    // The three role tests split the numbers 1 to 8 without overlap: 1 and 2 front, 3 to 6 middle,
    // 7 and 8 back. Any other number answers false to all of them, so changing the numbering of
    // Role changes these groups.
    const int r = static_cast<int>(role());
    return r == 1 || r == 2;
}
bool UnitVO::isMiddleRole() const {
    const int r = static_cast<int>(role());
    return r >= 3 && r <= 6;
}
bool UnitVO::isBackRole() const {
    const int r = static_cast<int>(role());
    return r == 7 || r == 8;
}

std::string UnitVO::GachaRarityAssetAddress() const { return RequireMaster().GachaRarityAssetAddress(); }

std::string UnitVO::weapon_asset_name() const {
    // A worn weapon decides the model only if it has an asset name of its own; with no weapon or
    // an empty name, the unit's default weapon is used.
    auto weapon = EquipmentVOs::FindByWeaponByUnitID(id);
    if (weapon) {
        auto name = weapon->weapon_asset_name();
        if (!name.empty()) return name;
    }
    return RequireMaster().weapon_asset_name;
}

bool UnitVO::HasVoice() const { return !RequireMaster().voice_asset_name.empty(); }

std::string UnitVO::FaceIconAssetAddress() const {
    return Core::AssetAddressPaths::GetCharaIconAssetAddress(asset_name());
}
std::string UnitVO::PortrautTextureAssetAddress() const {
    return Core::AssetAddressPaths::GetCharacterUpperTextureAssetAddress(asset_name());
}

std::shared_ptr<UnitLevelMasterVO> UnitVO::unit_level_master() const {
    // May be null, unlike unit_level_attr_master, which throws when the level has no row. next_exp
    // turns the null into 0.
    return MasterVO::GetUnitLevelMasterVO(level_group(), level);
}
int UnitVO::next_exp() const {
    auto row = unit_level_master();
    return row ? row->next_exp : 0;
}
std::shared_ptr<UnitLevelAttrMasterVO> UnitVO::unit_level_attr_master() const {
    const int group = level_attr_group();
    // The key within the group is the unit's level. The grade and enhancement versions below work
    // the same way with grade and enhancement_level, not with the unit's grade or enhancement
    // codes.
    return RowOf(MasterVO::GetUnitLevelAttrDic(group), "level attribute row", group, level);
}
std::shared_ptr<UnitGradeMasterVO> UnitVO::unit_grade_master() const {
    return MasterVO::GetUnitGradeMasterVO(unit_grade_code);
}
int UnitVO::next_grade_exp() const {
    auto row = unit_grade_master();
    // No grade row reads as 0 here, while currentCost and CanGradeUp throw in that case.
    return row ? row->next_grade_exp : 0;
}
std::shared_ptr<UnitGradeAttrMasterVO> UnitVO::unit_grade_attr_master() const {
    const int group = grade_attr_group();
    return RowOf(MasterVO::GetUnitGradeAttrDic(group), "grade attribute row", group, grade);
}
std::shared_ptr<UnitEnhancementMasterVO> UnitVO::enhancement_master() const {
    return MasterVO::GetUnitEnhancementMasterVO(unit_enhancement_code);
}
int UnitVO::max_equipment_count() const {
    // The row's field is copied out before the temporary pointer is released.
    return Require(enhancement_master(), "enhancement row", unit_enhancement_code).max_equipment_count;
}
std::shared_ptr<UnitEnhancementAttrMasterVO> UnitVO::unit_enhancement_attr_master() const {
    const int group = enhancement_attr_group();
    return RowOf(MasterVO::GetUnitEnhancementAttrDic(group), "enhancement attribute row", group, enhancement_level);
}
std::shared_ptr<UnitHairColorMasterVO> UnitVO::hair_color_master() const {
    return MasterVO::GetUnitHairColorMasterVO(unit_hair_color_code);
}
int UnitVO::max_level() const { return MasterVO::GetUnitExpMaxLevel(level_group()); }
bool UnitVO::IsMaxLevel() const { return level == max_level(); }

// --- abilities -------------------------------------------------------------------

std::vector<std::shared_ptr<ActiveAbilityVO>> UnitVO::skills() const {
    std::vector<std::shared_ptr<ActiveAbilityVO>> found;
    // Leaves out the placed abilities with limit_flg, which active_abilities includes.
    for (const auto& a : all_active_abilities)
        if (a->is_set && !a->limit_flg()) found.push_back(a);
    return found;
}

std::vector<std::shared_ptr<ActiveAbilityVO>> UnitVO::active_abilities() const {
    std::vector<std::shared_ptr<ActiveAbilityVO>> found;
    for (const auto& a : all_active_abilities)
        if (a->is_set) found.push_back(a);
    return found;
}

std::vector<std::shared_ptr<PassiveAbilityVO>> UnitVO::passive_abilities() const {
    std::vector<std::shared_ptr<PassiveAbilityVO>> found;
    for (const auto& a : all_passive_abilities)
        if (a->is_set) found.push_back(a);
    return found;
}

int UnitVO::max_passive_ability_slot() const {
    // Starts from the master's count and adds the kind_code of each awake node of the slot kind.
    // With 2 slots and two such nodes of kind_code 1, the result is 4. Nodes without a master row
    // add nothing.
    int slots = RequireMaster().passive_ability_slot;
    for (const auto& node : all_awake_abilities) {
        auto row = node->master();
        if (row && row->kind == AwakeAbilityMasterVO::KIND::PASSIVE_ABILITY_SLOT)
            slots = SaturatingInt::Add(slots, row->kind_code);
    }
    return slots;
}

std::shared_ptr<ActiveAbilityVO> UnitVO::GetActiveAbilityVO(int code) const {
    // An ability the unit has but has not placed is not found, so null does not mean that the unit
    // lacks it.
    for (const auto& a : all_active_abilities)
        if (a->is_set && a->active_ability_code == code) return a;
    return nullptr;
}

std::shared_ptr<PassiveAbilityVO> UnitVO::GetPassiveAbilityVO(int code) const {
    for (const auto& a : all_passive_abilities)
        if (a->is_set && a->passive_ability_code == code) return a;
    return nullptr;
}

// --- possession ------------------------------------------------------------------

std::shared_ptr<UnitVO> UnitVO::possession_unit() const {
    // An id of 0 or below means no possessing unit, and the registry is not asked. Callers must
    // also be ready for null.
    if (possession_unit_id <= 0) return nullptr;
    return UnitVOs::FindById(possession_unit_id);
}

std::shared_ptr<ActiveAbilityVO> UnitVO::possession_active_ability() const {
    auto possessor = possession_unit();
    if (!possessor) return nullptr;
    // Searches the possessor's placed abilities, not this unit's, and takes the first one in
    // slot_num 3.
    for (const auto& a : possessor->active_abilities())
        if (a->slot_num == 3) return a;
    return nullptr;
}

std::shared_ptr<ActiveAbilityVO> UnitVO::possession_limit_break() const {
    auto possessor = possession_unit();
    if (!possessor) return nullptr;
    for (const auto& a : possessor->active_abilities())
        if (a->limit_flg()) return a;
    return nullptr;
}

bool UnitVO::CanProssession() const {
    // One awake node of the possession kind is enough. Nodes without a master row are passed over,
    // and a unit with no nodes gives false.
    return std::any_of(all_awake_abilities.begin(), all_awake_abilities.end(), [](const auto& node) {
        auto row = node->master();
        return row && row->kind == AwakeAbilityMasterVO::KIND::POSSESSION;
    });
}

// --- totals ----------------------------------------------------------------------

int UnitVO::getTotalStatus(std::string_view key, bool minningFlg) const {
    // Refused before anything is summed. The reverse is allowed: a battle stat asked for with
    // minningFlg is totalled without equipment and runes.
    if (!minningFlg && IsGatheringStat(key))
        throw Core::Util::ArgumentException("the gathering stat " + std::string(key) + " is totalled with minningFlg");
    int total = 0;
    // The sum is held within the int range after each term, not once at the end, so the order of
    // the terms matters if a limit is reached.
    auto add = [&](int value) { total = SaturatingInt::Add(total, value); };
    try {
        // A master row without its base stats fails as a passive ability without them does.
        const auto& master = Require(unit_master(), "unit master", unit_code);
        if (!master.base_attr) throw MasterDataException("no base stats for unit " + std::to_string(unit_code));
        add(master.base_attr->Get(key));
        // These three rows must exist, since RowOf throws otherwise, but a row with no stats
        // counts as 0. Base 100, level 20, grade 10 and enhancement 5 give 135 before gear and
        // passives.
        add(StatOf(unit_level_attr_master()->statusVO, key));
        add(StatOf(unit_grade_attr_master()->statusVO, key));
        add(StatOf(unit_enhancement_attr_master()->statusVO, key));
        if (!minningFlg) {
            // Worn equipment and carried runes offer the battle stats only.
            for (const auto& piece : EquipmentVOs::FindByUnitID(id)) add(piece->getTotalStatus(key));
            for (const auto& rune : RuneVOs::FindByUnitID(id)) add(rune->getTotalStatus(key));
        }
        // Only placed passives count. One of them without a row or base stats fails the whole
        // total, so a gap in the master data is not hidden in a lower figure.
        for (const auto& passive : passive_abilities()) {
            auto row = passive->master();
            if (!row || !row->base_attr)
                throw MasterDataException("no base stats for passive ability " +
                                          std::to_string(passive->passive_ability_code));
            add(row->base_attr->Get(key));
        }
        // The possessor gives only the stats of its own enhancement row; its base, level, grade
        // and gear stay out of this total.
        if (auto possessor = possession_unit()) add(StatOf(possessor->unit_enhancement_attr_master()->statusVO, key));
    } catch (const Core::Util::MissingMemberException&) {
        // An unknown stat name ends in the same exception type as the gathering check above, so
        // callers handle one type for a bad key.
        throw Core::Util::ArgumentException("no stat named " + std::string(key));
    }
    return total;
}

// --- rules -----------------------------------------------------------------------

int UnitVO::power() const {
    // Fields of PowerInputs start at 0, so an input left unassigned here would lower the result
    // without any error.
    UnitRules::PowerInputs in;
    in.level = level;
    in.enhancement_level = enhancement_level;
    in.hp = max_hp();
    in.mp = max_mp();
    in.mind = total_mind();
    in.p_offense = total_p_offense();
    in.agility = total_agility();
    in.double_ratio = total_double_ratio();
    in.m_offense = total_m_offense();
    in.p_defense = total_p_defense();
    in.m_defense = total_m_defense();
    return UnitRules::CombatPower(in);
}

int UnitVO::currentCost() const {
    const int cost = RequireMaster().cost;
    auto possessor = possession_unit();
    // The possessor's cost comes from its own master row and throws if that is missing. With cost
    // 12, possessor cost 7 and a reduction of 2, the result is 12 + 3 - 2 = 13.
    const int possessorCost = possessor ? possessor->RequireMaster().cost : 0;
    const int decCost = Require(unit_grade_master(), "grade row", unit_grade_code).dec_cost;
    return UnitRules::PartyCost(cost, possessor != nullptr, possessorCost, decCost);
}

bool UnitVO::CanGradeUp() const {
    const int group = grade_group();
    auto row = MasterVO::GetUnitGradeMasterVOByGradeGroupAndGrade(group, grade);
    // Reaching the figure exactly is enough: 50 of 50 is true. The row is found by group and
    // grade, and a missing one throws.
    return grade_exp >= Require(row, "grade row of group", group).next_grade_exp;
}

bool UnitVO::CanEnhance() const {
    const int c = enhancement_level;
    const auto rows = MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroup(enhancement_group());
    // Without a row above the current level the unit is at the top, and the items no longer
    // matter.
    const bool higher = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row->level > c; });
    if (!higher) return false;
    // Copies, so the master rows stay untouched; a code required twice needs both counts.
    std::vector<std::shared_ptr<EnhanceItemVO>> required;
    for (const auto& row : rows) {
        // The items needed to leave a level stand on the row of that level, not on the row of the
        // next one.
        if (row->level != c) continue;
        for (const auto& item : row->requireItemVOs) {
            // Merging by code matters for the check below. If a code is required as 3 and as 2,
            // the need is 5, and owning 4 fails although it would cover each entry alone.
            auto same = std::find_if(required.begin(), required.end(), [&](const auto& r) {
                return r->itemVO->item_code == item->itemVO->item_code;
            });
            if (same != required.end()) {
                (*same)->itemVO->num = SaturatingInt::Add((*same)->itemVO->num, item->itemVO->num);
            } else {
                auto copy = std::make_shared<EnhanceItemVO>();
                copy->copyFrom(*item);
                required.push_back(std::move(copy));
            }
        }
    }
    // A level that lists no items counts as not enhanceable, not as free.
    if (required.empty()) return false;
    for (const auto& need : required) {
        auto owned = ItemVOs::FindByItemCode(need->itemVO->item_code);
        // An item the player does not hold counts as 0.
        if ((owned ? owned->num : 0) < need->itemVO->num) return false;
    }
    return true;
}

bool UnitVO::CanEvolve() const {
    std::shared_ptr<ItemVO> souls;
    // The unit's soul item is the one whose master kind_code equals unit_code; the search stops at
    // the first.
    for (const auto& item : ItemVOs::FindAll(ItemMasterVO::ITEM_KIND::SOUL))
        if (item->master()->kind_code == unit_code) {
            souls = item;
            break;
        }
    // Grade 4 is the last grade that can still evolve.
    if (!souls || grade > 4) return false;
    return souls->num >= next_grade_exp();
}

void UnitVO::RecoveryMp() { real_mp = UnitRules::RecoveredMp(real_mp, max_mp()); }

// --- parties ---------------------------------------------------------------------

int UnitVO::party_unit_index() const { return PartyVOs::GetPartyUnitIndexFor(*this); }
// Goes by SelectedList and the selected kind, while the next three tests go by the party's place
// in List whatever its kind. A unit without a party gives -1 and so false.
bool UnitVO::in_first_order_party() const { return PartyVOs::GetPartyIndexFor(*this) == 0; }
bool UnitVO::in_front_order_party() const {
    const int i = party_unit_index();
    // The lower bound shuts out the -1 of a unit in no party. Each party takes four numbers, so
    // index 6 is the third unit of the second party.
    return i >= 0 && i <= 3;
}
bool UnitVO::in_second_order_party() const {
    const int i = party_unit_index();
    return i >= 4 && i <= 7;
}
bool UnitVO::in_third_order_party() const {
    const int i = party_unit_index();
    return i >= 8 && i <= 11;
}
bool UnitVO::isParty() const {
    for (const auto& unit : PartyVOs::GetAllUnitVOs())
        if (unit->unit_code == unit_code) return true;
    return false;
}

}  // namespace Quillmere::Voranth2::VO
