/*
 * Keeps the player's unit and enemy catalogs and the rewards received from them, and works out
 * which rewards can still be claimed. Entries come either from full replies through Update or from
 * single results through the Create functions, which fill in the codes themselves and leave id at
 * 0. A claim check joins three sources: the reward's master row, the player's entry for it and the
 * registry of received rewards. Received rewards must therefore be recorded for a claim check to
 * turn false.
 */
#include "model/player/CatalogVOs.h"

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

namespace {
using Core::Util::JsonRead;

// The first code of a receive reply's "reward_codes"; 0 for null.
int FirstRewardCode(const boost::json::value& json) {
    // Null is accepted as "nothing received"; other input must be an array with at least one code,
    // of which only the first counts, so [7, 9] gives 7.
    if (json.is_null()) return 0;
    const auto& codes = JsonRead::Array(json);
    // Has to come before front(), which must not be called on an empty array.
    if (codes.empty()) throw Core::Util::ArgumentException("reward codes are empty");
    return JsonRead::Int(codes.front());
}

// Converts all codes before returning, so a bad element raises its error while the caller has not
// yet appended anything.
std::vector<int> RewardCodes(const boost::json::value& json) {
    std::vector<int> codes;
    for (const auto& code : JsonRead::Array(json)) codes.push_back(JsonRead::Int(code));
    return codes;
}

// Walks the entries in registry order and each entry's reward rows in table order.
template <class Entries, class Entry, class Master>
bool AnyClaimable(Master (*masterOf)(int), int Entry::*code) {
    // Only Entries is named by the callers; Entry and Master are deduced from the two pointers.
    // The member pointer says which field of the entry holds the code passed to masterOf.
    for (const auto& entry : Entries::List()) {
        auto row = masterOf(entry.get()->*code);
        // An entry whose code has no master row offers no rewards and is skipped instead of ending
        // the search.
        if (!row) continue;
        for (const auto& reward : row->reward_masters())
            if (Entries::IsClaimable(*reward)) return true;
    }
    return false;
}
}  // namespace

// --- entries -------------------------------------------------------------------------

std::shared_ptr<UnitCatalogVO> UnitCatalogVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<UnitCatalogVO> vo) {
    return MapOnto(json, std::move(vo));
}

namespace {
// A new entry, and whether a catalog row has its unit code.
std::pair<std::shared_ptr<UnitCatalogVO>, bool> BuildNewUnitEntry(const boost::json::value& json) {
    // Both keys are read before the master lookup, so a missing one fails even for a unit that has
    // no catalog row.
    const int unitCode = JsonRead::Int(JsonRead::At(json, "unit_catalog_code"));
    const int grade = JsonRead::Int(JsonRead::At(json, "enhancement_grade"));
    auto entry = std::make_shared<UnitCatalogVO>();
    auto row = MasterVO::GetUnitCatalogMasterVOByUnitCode(unitCode);
    // The entry returned here is still blank, with code 0 and grade 0; the false flag tells
    // callers to keep it out of the registry.
    if (!row) return {entry, false};
    entry->unit_catalog_code = row->unit_code;
    entry->enhancement_grade = grade;
    return {entry, true};
}
}  // namespace

// The result is non-null in both cases, so a caller cannot tell from the pointer whether the entry
// was registered; a unit_catalog_code of 0 marks the blank one.
std::shared_ptr<UnitCatalogVO> UnitCatalogVO::Create(const boost::json::value& json) {
    auto [entry, catalogued] = BuildNewUnitEntry(json);
    if (catalogued) UnitCatalogVOs::Add(entry);
    return entry;
}

std::shared_ptr<EnemyCatalogVO> EnemyCatalogVO::CreateAndUpdate(const boost::json::value& json,
                                                                std::shared_ptr<EnemyCatalogVO> vo) {
    return MapOnto(json, std::move(vo));
}

std::shared_ptr<UnitCatalogRewardVO> UnitCatalogRewardVO::CreateAndUpdate(const boost::json::value& json,
                                                                          std::shared_ptr<UnitCatalogRewardVO> vo) {
    return MapOnto(json, std::move(vo));
}

std::shared_ptr<UnitCatalogRewardVO> UnitCatalogRewardVO::Create(const boost::json::value& json) {
    auto entry = std::make_shared<UnitCatalogRewardVO>();
    entry->unit_catalog_reward_code = FirstRewardCode(json);
    // The entry made for null has code 0 and would otherwise be found as a received reward with
    // that code.
    if (!json.is_null()) UnitCatalogRewardVOs::Add(entry);
    return entry;
}

// A code listed twice gives two entries, since nothing is compared with the registry here.
void UnitCatalogRewardVO::CreateAll(const boost::json::value& json) {
    for (int code : RewardCodes(json)) {
        auto entry = std::make_shared<UnitCatalogRewardVO>();
        entry->unit_catalog_reward_code = code;
        UnitCatalogRewardVOs::Add(entry);
    }
}

std::shared_ptr<EnemyCatalogRewardVO> EnemyCatalogRewardVO::CreateAndUpdate(const boost::json::value& json,
                                                                            std::shared_ptr<EnemyCatalogRewardVO> vo) {
    return MapOnto(json, std::move(vo));
}

std::shared_ptr<EnemyCatalogRewardVO> EnemyCatalogRewardVO::Create(const boost::json::value& json) {
    auto entry = std::make_shared<EnemyCatalogRewardVO>();
    entry->enemy_catalog_reward_code = FirstRewardCode(json);
    // As for units, the placeholder with code 0 is returned but not registered.
    if (!json.is_null()) EnemyCatalogRewardVOs::Add(entry);
    return entry;
}

void EnemyCatalogRewardVO::CreateAll(const boost::json::value& json) {
    // The list is complete before the first pass of the loop, so a malformed code leaves the
    // registry as it was.
    for (int code : RewardCodes(json)) {
        auto entry = std::make_shared<EnemyCatalogRewardVO>();
        entry->enemy_catalog_reward_code = code;
        EnemyCatalogRewardVOs::Add(entry);
    }
}

// --- registries ----------------------------------------------------------------------

UnitCatalogVOs::RowPtr UnitCatalogVOs::FindByUnitCatalogCode(int unitCatalogCode) {
    return FindFirst([&](const UnitCatalogVO& e) { return e.unit_catalog_code == unitCatalogCode; });
}

// Rows are matched by catalog code and not by id, because entries made by UnitCatalogVO::Create
// have id 0 and would not match the same unit in a later reply.
void UnitCatalogVOs::Update(const boost::json::value& json) {
    ReplaceOrAppend(
        json, [](const boost::json::value& e) { return UnitCatalogVO::CreateAndUpdate(e); },
        [](const UnitCatalogVO& e) { return e.unit_catalog_code; });
}

void UnitCatalogVOs::CreateAndAdd(const boost::json::value& json) {
    RowList<UnitCatalogVO> fresh;
    for (const auto& element : JsonRead::Array(json)) {
        const auto* flag = JsonRead::Find(element, "new_flg");
        // Only a JSON true passes: a missing flag, false or a number such as 1 skips the element
        // before its other keys are read.
        if (!flag || !flag->is_bool() || !flag->get_bool()) continue;
        if (auto [entry, catalogued] = BuildNewUnitEntry(element); catalogued) fresh.push_back(std::move(entry));
    }
    // Appending waits until the whole array has been read, so an error in a late element cannot
    // leave the earlier ones registered.
    for (auto& entry : fresh) Add(std::move(entry));
}

// The grade test is inclusive: a reward for grade 3 is claimable at grade 3 or 5 but not at 2.
// Without an entry the result is false, whatever the reward asks for.
bool UnitCatalogVOs::IsClaimable(const UnitCatalogRewardMasterVO& reward) {
    auto entry = FindByUnitCatalogCode(reward.unit_catalog_code);
    return entry && !UnitCatalogRewardVOs::FindByAchievementCode(reward.code) &&
           entry->enhancement_grade >= reward.enhancement_grade;
}

bool UnitCatalogVOs::HasClaimable() {
    return AnyClaimable<UnitCatalogVOs>(&MasterVO::GetUnitCatalogMasterVO, &UnitCatalogVO::unit_catalog_code);
}

EnemyCatalogVOs::RowPtr EnemyCatalogVOs::FindByEnemyCatalogCode(int enemyCatalogCode) {
    return FindFirst([&](const EnemyCatalogVO& e) { return e.enemy_catalog_code == enemyCatalogCode; });
}

void EnemyCatalogVOs::Update(const boost::json::value& json) {
    ReplaceOrAppend(
        json, [](const boost::json::value& e) { return EnemyCatalogVO::CreateAndUpdate(e); },
        [](const EnemyCatalogVO& e) { return e.enemy_catalog_code; });
}

// The defeat count is also inclusive: with 10 required, 10 defeats are enough and 9 are not. A
// reward already in EnemyCatalogRewardVOs is refused however high the count is.
bool EnemyCatalogVOs::IsClaimable(const EnemyCatalogRewardMasterVO& reward) {
    auto entry = FindByEnemyCatalogCode(reward.enemy_catalog_code);
    return entry && !EnemyCatalogRewardVOs::FindByRewardCode(reward.code) &&
           entry->defeat_count >= reward.defeat_count;
}

bool EnemyCatalogVOs::HasClaimable() {
    return AnyClaimable<EnemyCatalogVOs>(&MasterVO::GetEnemyCatalogMasterVO, &EnemyCatalogVO::enemy_catalog_code);
}

// The argument is the code of a unit catalog reward, as IsClaimable passes it; achievements play
// no part.
UnitCatalogRewardVOs::RowPtr UnitCatalogRewardVOs::FindByAchievementCode(int unitCatalogRewardCode) {
    return FindFirst([&](const UnitCatalogRewardVO& e) { return e.unit_catalog_reward_code == unitCatalogRewardCode; });
}

// Synchronise is used here where the entries use ReplaceOrAppend, so the reply has to be the full
// list: a reward added locally by Create or CreateAll goes away if the reply lacks it.
void UnitCatalogRewardVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& e) { return UnitCatalogRewardVO::CreateAndUpdate(e); },
        [](const UnitCatalogRewardVO& e) { return e.unit_catalog_reward_code; });
}

EnemyCatalogRewardVOs::RowPtr EnemyCatalogRewardVOs::FindByRewardCode(int enemyCatalogRewardCode) {
    return FindFirst(
        [&](const EnemyCatalogRewardVO& e) { return e.enemy_catalog_reward_code == enemyCatalogRewardCode; });
}

// Keyed by reward code, which locally created rewards have, and not by id, which is 0 for them.
void EnemyCatalogRewardVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& e) { return EnemyCatalogRewardVO::CreateAndUpdate(e); },
        [](const EnemyCatalogRewardVO& e) { return e.enemy_catalog_reward_code; });
}

}  // namespace Quillmere::Voranth2::VO
