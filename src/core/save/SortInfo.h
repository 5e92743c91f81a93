#pragma once

#include "core/save/SavableSingleton.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The unit lists' remembered sort bar: bookmark-first, party-first and the key last
// chosen in the key picker (a UNIT_SORT_STATUS value).
struct SortInfo : Core::LocalSaveData::SavableSingleton<SortInfo> {
    static constexpr const char* kSaveKey = "Quillmere.Voranth2.Scenes.UnitMenu.SortInfo";

    bool is_default_sort = true;
    bool is_bookmark_sort = true;
    bool is_filter_party = true;
    int current_sort = 0;

    bool operator==(const SortInfo&) const = default;
};

BOOST_DESCRIBE_STRUCT(SortInfo, (), (is_default_sort, is_bookmark_sort, is_filter_party, current_sort))

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
