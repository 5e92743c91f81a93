#pragma once

#include <functional>
#include <string>

#include "core/assets/AssetLoader.h"

namespace Quillmere::Voranth2::VO {

// The start-up chain's master-data step: from the server (through GameProxy.Masters,
// once per process until FirstDownload clears the mark) or from the packaged asset.
class MasterDataLoader {
public:
    static constexpr int kLoadFromAsset = 0;
    static constexpr int kLoadFromServer = 1;

    // `loadMasterMethod` is the server configuration's value: 0 or 1, anything else
    // raises std::invalid_argument. `completed` runs when the store is loaded.
    static void GameMasters(int loadMasterMethod, Core::AssetLoader& loader, std::function<void()> completed);
    // Loads the asset at MasterVO::ASSET_ADDRESS; when it completes with a store that
    // initialises, that store becomes MasterVO::Instance() and `callback` runs. A missing
    // or broken asset leaves the store as it was, reports through `failed` (when given)
    // and the log, and does not call `callback`.
    static void LoadMasterFromAsset(Core::AssetLoader& loader, std::function<void()> callback,
                                    std::function<void(const std::string&)> failed = nullptr);
    // The player-creation chain's step: the next server-side step downloads again.
    static void FirstDownload();
    static bool loadedFromServer();
    static void Reset();
};

}  // namespace Quillmere::Voranth2::VO
