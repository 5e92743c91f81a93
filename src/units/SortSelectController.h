#pragma once

namespace Quillmere::Voranth2::Scenes {

// The unit menu's sort-key picker. Only its keys live here so far: the unit list cells
// choose their information line by them.
class SortSelectController {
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
};

}  // namespace Quillmere::Voranth2::Scenes
