#include "actors/UnitActor.h"

#include <memory>

namespace Quillmere::Voranth2 {

namespace {
std::unique_ptr<Core::AssetLoader>& Slot() {
    static std::unique_ptr<Core::AssetLoader> loader;
    return loader;
}
}  // namespace

Core::AssetLoader& UnitActor::assetLoader() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Core::AssetLoader>();
    return *slot;
}

void UnitActor::ResetAssetLoader() { Slot().reset(); }

}  // namespace Quillmere::Voranth2
