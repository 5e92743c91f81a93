#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes {

// The unit lists' key picker: a panel of one button per sort key. It holds the chosen key,
// remembers a choice in the saved sort record, and performs the key sort that every unit
// list's refresh runs first.
class SortSelectController : public Platform::Component {
public:
    enum class UNIT_SORT_STATUS {
        RARITY = 0,
        LEVEL = 1,
        GRADE = 2,
        ENHANCEMENT = 3,
        COST = 4,
        AWAKE_POINT = 5,
        POWER = 6,
        HIT_POINT = 7,
        MAGIC_POINT = 8,
        ATTACK = 9,
        MAGIC_ATTACK = 10,
        DEFENSE = 11,
        MAGIC_DEFENSE = 12,
        MIND = 13,
        AGILITY = 14,
        CONSECUTIVE = 15,
        COUNTER_ATTACK = 16,
        CRITICAL = 17,
        CUT_PHYSICS = 18,
        CUT_FIRE = 19,
        CUT_WATER = 20,
        CUT_WIND = 21,
        CUT_HOLY = 22,
        CUT_DARK = 23,
    };
    static constexpr int kKeyCount = 24;
    using UnitList = std::vector<std::shared_ptr<VO::UnitVO>>;

    // The key buttons, indexed by key; each has a text child whose caption names the key.
    std::array<std::shared_ptr<Platform::Button>, kKeyCount> _sortButtons{};

    const std::string& ButtonLabel() const { return _buttonLabel; }
    void ButtonLabel(std::string label) { _buttonLabel = std::move(label); }
    UNIT_SORT_STATUS UnitSortStatus() const { return _unitSortStatus; }
    void UnitSortStatus(UNIT_SORT_STATUS status) { _unitSortStatus = status; }
    void SetAction(std::function<void()> action) { _action = std::move(action); }

    // A new list ordered by id, then by the chosen key's value (both stable, both in the
    // direction); for a key outside the table the given list itself. Never reorders `list`.
    UnitList SortUnitList(const UnitList& list, bool ascending);
    // The value a key compares; 0 for a unit whose master rows are missing.
    static long long KeyValue(const VO::UnitVO& unit, UNIT_SORT_STATUS key);
    // A key button's handler: choose, save, refresh through the action, close.
    void OnClickUnitSortList(int key);
    // The caption of a key's button; empty when it has none.
    std::string Caption(int key) const;

protected:
    // A shown picker reacts to its buttons; a hidden one to nothing.
    void OnEnable() override;
    void OnDisable() override { _bindings.clear(); }

private:
    std::string _buttonLabel;
    UNIT_SORT_STATUS _unitSortStatus = UNIT_SORT_STATUS::RARITY;
    std::function<void()> _action;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes
