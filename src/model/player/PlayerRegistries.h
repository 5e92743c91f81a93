#pragma once

namespace Quillmere::Voranth2::VO {

// Every player-side registry enlists here when its list is first made, so that one call
// empties them all when another player signs in (and between tests).
class PlayerRegistries {
public:
    static void Enlist(void (*clear)());
    static void ClearAll();
};

}  // namespace Quillmere::Voranth2::VO
