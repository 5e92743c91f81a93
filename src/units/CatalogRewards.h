#pragma once

#include <memory>
#include <string>

#include "model/master/CatalogMasterRows.h"
#include "model/player/CatalogVOs.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// When a collection reward counts as received, reached and receivable; every pane, row,
// badge and box of the catalog asks here.
struct CatalogRewards {
    static bool Received(const VO::UnitCatalogRewardMasterVO& reward);
    static bool Received(const VO::EnemyCatalogRewardMasterVO& reward);
    // The entry exists and its value is at least the row's threshold.
    static bool Reached(const VO::UnitCatalogRewardMasterVO& reward, const VO::UnitCatalogVO* entry);
    static bool Reached(const VO::EnemyCatalogRewardMasterVO& reward, const VO::EnemyCatalogVO* entry);
    static bool Receivable(const VO::UnitCatalogRewardMasterVO& reward, const VO::UnitCatalogVO* entry) {
        return Reached(reward, entry) && !Received(reward);
    }
    static bool Receivable(const VO::EnemyCatalogRewardMasterVO& reward, const VO::EnemyCatalogVO* entry) {
        return Reached(reward, entry) && !Received(reward);
    }
    // Whether some reward of one entry's catalog row is receivable.
    static bool AnyReceivable(const VO::UnitCatalogMasterVO& row, const VO::UnitCatalogVO* entry);
    static bool AnyReceivable(const VO::EnemyCatalogMasterVO& row, const VO::EnemyCatalogVO* entry);

    // Over the player's entries in registry order (an entry without a catalog row skipped).
    static bool AnyUnit();
    static bool AnyEnemy();
    static int CountUnit();
    static int CountEnemy();
    // As a receive-all box shows a count: "99+" from 100 on.
    static std::string CountText(int count);
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
