/*
 * Decides from the player's records and the master rows which collection rewards can be received,
 * and counts them for boxes and badges. The check for a single reward feeds one counting template,
 * which the unit and enemy totals run over the player's entries. Yes-or-no questions use the same
 * count with an early stop, so a badge and a number follow one rule.
 */
#include "units/CatalogRewards.h"

#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// A receipt record under the reward's code is enough; its contents are not read.
bool CatalogRewards::Received(const VO::UnitCatalogRewardMasterVO& reward) {
    return VO::UnitCatalogRewardVOs::FindByAchievementCode(reward.code) != nullptr;
}

bool CatalogRewards::Received(const VO::EnemyCatalogRewardMasterVO& reward) {
    return VO::EnemyCatalogRewardVOs::FindByRewardCode(reward.code) != nullptr;
}

// The threshold itself counts: a reward for grade 3 is reached at 3 but not at 2.
bool CatalogRewards::Reached(const VO::UnitCatalogRewardMasterVO& reward, const VO::UnitCatalogVO* entry) {
    return entry && entry->enhancement_grade >= reward.enhancement_grade;
}

bool CatalogRewards::Reached(const VO::EnemyCatalogRewardMasterVO& reward, const VO::EnemyCatalogVO* entry) {
    return entry && entry->defeat_count >= reward.defeat_count;
}

namespace {
// One body serves both kinds, as the argument types pick the Receivable overload. With stopAtFirst
// the result is 0 or 1 and tells whether, not how many.
template <class Row, class Entry>
int CountOf(const Row& row, const Entry* entry, bool stopAtFirst) {
    int count = 0;
    for (const auto& reward : row.reward_masters()) {
        if (!reward || !CatalogRewards::Receivable(*reward, entry)) continue;
        ++count;
        if (stopAtFirst) break;
    }
    return count;
}

int UnitCount(bool stopAtFirst) {
    int count = 0;
    for (const auto& entry : VO::UnitCatalogVOs::List()) {
        auto row = entry ? VO::MasterVO::GetUnitCatalogMasterVO(entry->unit_catalog_code) : nullptr;
        if (!row) continue;
        count += CountOf(*row, entry.get(), stopAtFirst);
        // CountOf stops within one entry; this ends the walk over the entries as well.
        if (stopAtFirst && count > 0) break;
    }
    return count;
}

int EnemyCount(bool stopAtFirst) {
    int count = 0;
    for (const auto& entry : VO::EnemyCatalogVOs::List()) {
        auto row = entry ? VO::MasterVO::GetEnemyCatalogMasterVO(entry->enemy_catalog_code) : nullptr;
        if (!row) continue;
        count += CountOf(*row, entry.get(), stopAtFirst);
        if (stopAtFirst && count > 0) break;
    }
    return count;
}
}  // namespace

bool CatalogRewards::AnyReceivable(const VO::UnitCatalogMasterVO& row, const VO::UnitCatalogVO* entry) {
    return CountOf(row, entry, true) > 0;
}

bool CatalogRewards::AnyReceivable(const VO::EnemyCatalogMasterVO& row, const VO::EnemyCatalogVO* entry) {
    return CountOf(row, entry, true) > 0;
}

bool CatalogRewards::AnyUnit() { return UnitCount(true) > 0; }
bool CatalogRewards::AnyEnemy() { return EnemyCount(true) > 0; }
int CatalogRewards::CountUnit() { return UnitCount(false); }
int CatalogRewards::CountEnemy() { return EnemyCount(false); }

std::string CatalogRewards::CountText(int count) { return count >= 100 ? "99+" : std::to_string(count); }

}  // namespace Quillmere::Voranth2::Scenes::Catalog
