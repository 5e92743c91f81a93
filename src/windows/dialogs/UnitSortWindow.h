#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The unit sort keys, their labels and the order the saved choice gives a unit list. The
// sort window offers the keys; every unit list sorts through here.
class UnitSortWindow {
public:
    enum class TYPE {
        LEVEL = 0,
        POWER = 1,
        RARITY = 2,
        SOUL = 3,
        HP = 4,
        MP = 5,
        ATK = 6,
        MAG_ATK = 7,
        DEF = 8,
        MAG_DEF = 9,
        HEAL = 10,
        AGI = 11,
    };
    static constexpr int kTypeCount = 12;
    static const std::array<std::string, kTypeCount>& LABEL();

    // The label of a saved key; empty (logged) for a value that is no key.
    static std::string Label(int type);
    // The saved key's label (one character per line when `vertical`) and "▲" or "▼".
    static void SetSortText(Platform::Text& sortText, Platform::Text& ascendingText, bool vertical = false);
    // Flips the saved direction and saves it at once.
    static void SortAcsendingChange();
    // A new list in the saved order: the key as saved, then power descending (none after
    // power itself), stable. A saved value that is no key gives the input back as it is.
    static std::vector<std::shared_ptr<VO::UnitVO>> GetSortedList(const std::vector<std::shared_ptr<VO::UnitVO>>& units);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
