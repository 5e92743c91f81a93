#include "core/assets/AssetLoader.h"

namespace Quillmere::Core {

namespace {
// Giving back needs no system of its own: after a reset there is nothing to give back to.
void GiveBack(const std::shared_ptr<Platform::Asset>& asset) {
    if (auto* system = Platform::AssetSystem::InstanceIfAny()) system->Release(asset);
}
}  // namespace

void AssetLoader::EntryAsset(const std::string& name, const std::shared_ptr<Platform::Asset>& asset) {
    if (loadedAssets.count(name)) {
        // A duplicate of what is cached goes back at once.
        if (asset) GiveBack(asset);
        return;
    }
    loadedAssets.emplace(name, asset);
}

void AssetLoader::Remove(std::vector<std::shared_ptr<LoadOperetionBase>>& list, LoadOperetionBase* key) {
    list.erase(std::remove_if(list.begin(), list.end(), [key](const auto& w) { return w.get() == key; }), list.end());
}

void AssetLoader::CancelLoadOperetions() {
    // Swapped out first: a disposed wrapper must not be disposed twice from a callback.
    auto singles = std::move(loadAssetOperetions);
    loadAssetOperetions.clear();
    for (auto& w : singles)
        if (w) w->Dispose();
    auto batches = std::move(loadAssetsOperetions);
    loadAssetsOperetions.clear();
    for (auto& w : batches)
        if (w) w->Dispose();
}

void AssetLoader::ReleaseAsset(const std::shared_ptr<Platform::Asset>& asset) {
    if (!asset) return;
    for (auto it = loadedAssets.begin(); it != loadedAssets.end(); ++it) {
        if (it->second == asset) {
            GiveBack(asset);
            loadedAssets.erase(it);
            return;
        }
    }
}

void AssetLoader::ReleaseAssetAll() {
    CancelLoadOperetions();
    for (auto& [name, asset] : loadedAssets)
        if (asset) GiveBack(asset);
    loadedAssets.clear();
}

}  // namespace Quillmere::Core
