#pragma once

#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::Development {

// A battle against a chosen enemy group, outside every product flow.
struct DebugBattle {
    // Marks the battle as a debug one at once. With the replay mode on, the recording of that group answers (rejecting with
    // "NoBattleData" when there is none); otherwise the server's development encounter. The
    // battle scene loads once the battle is current; on a rejection nothing loads.
    static Platform::Promise<void> LoadDebug(int enemy_group_code);
};

}  // namespace Quillmere::Voranth2::Development
