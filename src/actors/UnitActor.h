#pragma once

#include "core/assets/AssetLoader.h"

namespace Quillmere::Voranth2 {

// A unit's model in a scene. For now only the shared model cache that the login chain
// preloads into and that every unit actor reads from.
class UnitActor {
public:
    static Core::AssetLoader& assetLoader();
    // Gives back every cached model (tests, and a fresh start).
    static void ResetAssetLoader();
};

}  // namespace Quillmere::Voranth2
