#pragma once

namespace Quillmere::Voranth2::Scenes {

// The unit menu's icon list. Only the party slot kinds live here so far: the unit list
// cells grey out units that do not suit the slot being filled.
class UnitListController {
public:
    enum class Position { FRONT = 1, MIDDLE = 2, BACK = 3, ALL = 4 };
};

}  // namespace Quillmere::Voranth2::Scenes
