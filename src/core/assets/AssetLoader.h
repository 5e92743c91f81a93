/*
 * Loads assets through the platform's asset system and keeps one map entry per address, so a
 * repeat is answered from the map. Single and batch loads both check the map first, then attach
 * handlers to a platform operation and park its wrapper in a pending list. Finished results pass
 * through EntryAsset, which keeps the first asset for an address and gives back a later duplicate.
 * Cancelling, which the destructor also does, detaches or disarms the handlers, since they hold a
 * raw pointer to the loader.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/LoadOperetion.h"
#include "core/assets/PathUtils.h"
#include "platform/assets/AssetSystem.h"

namespace Quillmere::Core {

// An owner's cache in front of the asset system: remembers what it loaded under the
// address asked for, answers repeats from the cache, drops pending requests on demand and
// gives everything back on ReleaseAssetAll / Dispose (and when destroyed).
class AssetLoader {
public:
    AssetLoader() = default;
    // A copy would give the same assets back a second time.
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    // Calls ReleaseAssetAll directly; an override of Dispose in a derived class does not run from
    // here.
    virtual ~AssetLoader() { ReleaseAssetAll(); }

    template <class T>
    void LoadAsset(const std::string& name, std::function<void(std::shared_ptr<T>)> callback,
                   bool cancelLoadingOperetions = false) {
        if (cancelLoadingOperetions) CancelLoadOperetions();
        if (auto it = loadedAssets.find(name); it != loadedAssets.end()) {
            // On a hit the callback runs before LoadAsset returns, and it gets null when the
            // cached asset is not a T.
            if (callback) callback(std::dynamic_pointer_cast<T>(it->second));
            return;
        }
        using Result = std::shared_ptr<T>;
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<T>(name);
        auto wrapper = std::make_shared<LoadOperetion<Result>>(op, [](const Platform::AsyncOperation<Result>& done) {
            auto* system = Platform::AssetSystem::InstanceIfAny();
            if (done.Result() && system) system->Release(done.Result());
        });
        // The handler captures a raw key, because a shared pointer to the wrapper would be stored
        // inside that same wrapper and keep it alive.
        LoadOperetionBase* key = wrapper.get();
        wrapper->OnCompleted([this, name, callback, key](const Platform::AsyncOperation<Result>& done) {
            EntryAsset(name, done.Result());
            // Read from the map, since EntryAsset may have given this result back in favour of an
            // earlier one.
            auto asset = std::dynamic_pointer_cast<T>(loadedAssets[name]);
            // Done with `this` before the callback, which may destroy the loader.
            Remove(loadAssetOperetions, key);
            if (callback) callback(asset);
        });
        loadAssetOperetions.push_back(std::move(wrapper));
    }

    template <class T>
    void LoadAssets(const std::vector<std::string>& names,
                    std::function<void(const std::map<std::string, std::shared_ptr<T>>&)> callback,
                    bool cancelLoadingOperetions = false) {
        if (cancelLoadingOperetions) CancelLoadOperetions();
        auto result = std::make_shared<std::map<std::string, std::shared_ptr<T>>>();
        std::vector<std::string> left;
        for (const auto& n : names)
            if (std::find(left.begin(), left.end(), n) == left.end()) left.push_back(n);
        // With names a, b, a and only a cached, left shrinks from a, b to b, and result starts out
        // holding a.
        for (const auto& n : names) {
            auto it = loadedAssets.find(n);
            if (it == loadedAssets.end()) continue;
            result->try_emplace(n, std::dynamic_pointer_cast<T>(it->second));
            left.erase(std::remove(left.begin(), left.end(), n), left.end());
        }
        // An empty list of names also ends here, with an empty map.
        if (left.empty()) {
            if (callback) callback(*result);
            return;
        }
        using Result = std::vector<std::shared_ptr<T>>;
        auto cancelled = std::make_shared<bool>(false);
        auto op = Platform::AssetSystem::Instance().LoadAssetsAsync<T>(
            left,
            [this, result, cancelled](const Platform::AsyncOperation<std::shared_ptr<T>>& one) {
                // An asset that failed is absent from the map the callback gets, so callers must
                // look it up rather than assume it is there.
                if (one.Status() != Platform::AsyncOperationStatus::Succeeded) return;
                // Must stay ahead of every use of the loader, which may already be destroyed once
                // the flag is set.
                if (*cancelled) {
                    if (auto* system = Platform::AssetSystem::InstanceIfAny()) system->Release(one.Result());
                    return;
                }
                // A location "Sounds/bell.ogg" is stored as "Sounds/bell", so a later lookup hits
                // only with that form.
                std::string key = PathUtils::GetPathWithoutExtension(one.Location());
                EntryAsset(key, one.Result());
                (*result)[key] = std::dynamic_pointer_cast<T>(loadedAssets[key]);
            },
            Platform::MergeMode::Union);
        // The per-asset handler learns of a cancellation through the shared flag.
        auto wrapper = std::make_shared<LoadOperetion<Result>>(op, nullptr, cancelled);
        LoadOperetionBase* key = wrapper.get();
        wrapper->OnCompleted([this, result, callback, key](const Platform::AsyncOperation<Result>&) {
            Remove(loadAssetsOperetions, key);
            if (callback) callback(*result);
        });
        loadAssetsOperetions.push_back(std::move(wrapper));
    }

    bool IsLoaded(const std::string& name) const { return loadedAssets.count(name) > 0; }
    // Stops listening to every pending load; their callbacks never run.
    void CancelLoadOperetions();
    void ReleaseAsset(const std::shared_ptr<Platform::Asset>& asset);
    // Cancels before releasing, so a late result cannot refill the emptied map.
    void ReleaseAssetAll();
    virtual void Dispose() { ReleaseAssetAll(); }

    // A batch counts as one, however many assets it covers.
    size_t pendingCount() const { return loadAssetOperetions.size() + loadAssetsOperetions.size(); }

protected:
    std::vector<std::shared_ptr<LoadOperetionBase>> loadAssetOperetions;
    std::vector<std::shared_ptr<LoadOperetionBase>> loadAssetsOperetions;
    std::map<std::string, std::shared_ptr<Platform::Asset>> loadedAssets;

private:
    void EntryAsset(const std::string& name, const std::shared_ptr<Platform::Asset>& asset);
    static void Remove(std::vector<std::shared_ptr<LoadOperetionBase>>& list, LoadOperetionBase* key);
};

}  // namespace Quillmere::Core
