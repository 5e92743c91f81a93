#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/ui/Text.h"
#include "windows/dialogs/SortBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The window that chooses the key by which unit lists are sorted, with the saved choice
// (SortStatus) and the sorter every unit list goes through.
class UnitSortWindow : public Platform::Cloneable<UnitSortWindow, SortBase> {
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

    UnitSortWindow() = default;
    UnitSortWindow(const UnitSortWindow& other) = default;

    // A copy of the window layer's template; null without one.
    static std::shared_ptr<UnitSortWindow> Build();
    void Initialize(std::function<void()> onDecide) override;
    void OnClickDecideButton() override;
    // Puts the window at the world origin.
    void SetCenter();
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
