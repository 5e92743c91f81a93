#pragma once

#include <memory>

#include "model/player/MyPlayerVO.h"

namespace Quillmere::Voranth2::VO {

// The signed-in player's state held for the whole process.
struct PlayerState {
    // The one own-player object: made empty on first use and never replaced.
    static const std::shared_ptr<MyPlayerVO>& MyPlayer();
};

// Forgets everything the previous player owned: empties every player-side registry and
// resets the own-player object, the badge flags and the login-bonus flag in place
// (holders keep the same objects). Called when another player signs in within the same
// process.
void ResetPlayerState();

}  // namespace Quillmere::Voranth2::VO
