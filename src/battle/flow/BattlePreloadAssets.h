#pragma once

#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's shared assets, loaded before the units are made. Nothing is listed yet, so
// the load ends at once.
class BattlePreloadAssets {
public:
    Platform::Promise<void> LoadAssets() { return Platform::Promise<void>::Resolved(); }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
