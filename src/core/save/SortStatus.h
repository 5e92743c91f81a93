/*
 * Holds a sort type and a direction for each of three lists as one saved record, so all three are
 * stored together under one key.
 */
#pragma once

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

// Sort orders of the unit and key-ring lists; false is descending.
struct SortStatus : SavableSingleton<SortStatus> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.SortStatus";

    int unit_sort_type = 0;
    bool unit_sort_is_ascending = false;
    // Starts at 1, while the other two sort types start at 0.
    int keyRing_sort_type = 1;
    bool keyRing_sort_is_ascending = false;
    int revive_unit_sort_type = 0;
    bool revive_unit_sort_is_ascending = false;

    bool operator==(const SortStatus&) const = default;
};

// Boost.Describe reports just the members named here, so a new field must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(SortStatus, (),
                      (unit_sort_type, unit_sort_is_ascending, keyRing_sort_type, keyRing_sort_is_ascending,
                       revive_unit_sort_type, revive_unit_sort_is_ascending))

}  // namespace Quillmere::Core::LocalSaveData
