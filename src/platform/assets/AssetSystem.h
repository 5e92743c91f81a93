#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/assets/Fetcher.h"

namespace Platform {

struct AssetSystemSettings {
    std::filesystem::path settingsRoot;  // one folder per asset profile, each with "catalog.json"
    std::string profile = "default";
    std::filesystem::path assetRoot;     // files of the local entries
    std::filesystem::path cacheFolder;   // downloaded files of the remote entries
    std::string remoteUrl;               // when set, replaces the catalogue's remote_url
    std::shared_ptr<Fetcher> fetcher;    // how remote files are fetched; HTTP when not set
};

// What an importer turns into an asset. `bytes` holds at least kSpareBytes of capacity
// past its end (read from disk that way), for readers that look at whole blocks.
struct AssetSource {
    static constexpr size_t kSpareBytes = 64;
    const AssetEntry& entry;
    const std::string& bytes;
    const std::filesystem::path& path;  // the file the bytes were read from
};

enum class MergeMode { Union };  // a batch delivers every asset found under any key

// The headless asset-addressing system: assets by address from a catalogue, loaded
// asynchronously (always completing on a later frame), counted by reference, and
// downloaded into a cache for the remote entries.
class AssetSystem {
public:
    using Importer = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

    static AssetSystem& Instance();
    // The current system without making one; null after Reset().
    static AssetSystem* InstanceIfAny();
    static void Reset();

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // Reads the profile's catalogue; false with `error` set when it is missing or refused.
    bool Initialize(const AssetSystemSettings& settings, std::string* error = nullptr);
    bool initialized() const { return _initialized; }
    const AssetSystemSettings& settings() const { return _settings; }

    // The catalogue's entry for `address`, answered at once; null for an unknown
    // address and for one that is not a plain relative key.
    const AssetEntry* Locate(const std::string& address) const;

    template <class T>
    void RegisterImporter(std::function<std::shared_ptr<T>(const AssetSource&)> importer) {
        _importers[std::type_index(typeid(T))] = [importer](const AssetSource& s) -> std::shared_ptr<Asset> {
            return importer(s);
        };
    }

    template <class T>
    AsyncOperation<std::shared_ptr<T>> LoadAssetAsync(const std::string& address) {
        auto op = AsyncOperation<std::shared_ptr<T>>::Make();
        LoadRaw(address, std::type_index(typeid(T)),
                [op](AsyncOperationStatus status, std::shared_ptr<Asset> asset, std::string location,
                     std::string error) mutable {
                    auto typed = std::dynamic_pointer_cast<T>(asset);
                    op.Complete(typed ? status : AsyncOperationStatus::Failed, typed, std::move(location),
                                std::move(error));
                });
        return op;
    }

    // One load per distinct catalogued key; `perAsset` runs for each as it completes
    // (failed ones included), then the batch completes with the assets that loaded.
    template <class T>
    AsyncOperation<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
        const std::vector<std::string>& keys,
        std::function<void(const AsyncOperation<std::shared_ptr<T>>&)> perAsset, MergeMode mode = MergeMode::Union) {
        auto batch = AsyncOperation<std::vector<std::shared_ptr<T>>>::Make();
        auto results = std::make_shared<std::vector<std::shared_ptr<T>>>();
        auto left = std::make_shared<size_t>(0);
        std::vector<std::string> distinct;
        for (const auto& k : keys)
            if (Locate(k) && std::find(distinct.begin(), distinct.end(), k) == distinct.end()) distinct.push_back(k);
        if (distinct.empty()) {
            Loop::Instance().Post(WhileAlive([batch]() mutable {
                batch.Complete(AsyncOperationStatus::Failed, {}, {}, "no asset under the keys");
            }));
            return batch;
        }
        *left = distinct.size();
        for (const auto& k : distinct) {
            auto one = LoadAssetAsync<T>(k);
            one.OnCompleted([batch, results, left, perAsset](const AsyncOperation<std::shared_ptr<T>>& done) mutable {
                if (done.Status() == AsyncOperationStatus::Succeeded) results->push_back(done.Result());
                if (perAsset) perAsset(done);
                if (--*left == 0) batch.Complete(AsyncOperationStatus::Succeeded, *results);
            });
        }
        return batch;
    }

    // Gives back one reference; the asset is dropped when none is left.
    void Release(const std::shared_ptr<Asset>& asset);
    int RefCount(const std::string& address) const;
    size_t loadedCount() const { return _loaded.size(); }
    int loadRequests() const { return _loadRequests; }

    // Bytes still to download for the remote entries of `keys` (0 when all are cached).
    AsyncOperation<int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    // Downloads the remote entries of `keys` into the cache; PercentComplete follows the bytes.
    AsyncOperation<bool> DownloadDependenciesAsync(const std::vector<std::string>& keys);
    AsyncOperation<bool> ClearDependencyCacheAsync(const std::vector<std::string>& keys);
    AsyncOperation<bool> ClearCacheAsync();
    bool IsCached(const AssetEntry& entry) const;

private:
    using RawDone = std::function<void(AsyncOperationStatus, std::shared_ptr<Asset>, std::string, std::string)>;
    using CacheDone = std::function<void(bool ok, std::string error)>;
    using CacheProgress = std::function<void(int64_t received)>;
    struct Loaded {
        std::string address;
        std::type_index type;
        std::shared_ptr<Asset> asset;
        int refs = 0;
    };
    struct Download {
        std::vector<CacheProgress> progress;
        std::vector<CacheDone> done;
    };

    // `f` wrapped so that it does nothing once this system is gone: for work posted to a
    // later frame and for callbacks of downloads that outlive a reset.
    template <class F>
    auto WhileAlive(F f) const {
        return [alive = std::weak_ptr<bool>(_alive), f = std::move(f)](auto&&... args) mutable {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    // Every failed load ends here with its reason; the first failure of an address is logged.
    void LoadRaw(const std::string& address, std::type_index type, RawDone loaded);
    void WarnFailedOnce(const std::string& address, const std::string& why);
    void Import(const AssetEntry& entry, std::type_index type, const RawDone& done);
    void EnsureCached(const AssetEntry& entry, CacheProgress progress, CacheDone done);
    std::vector<const AssetEntry*> RemoteEntries(const std::vector<std::string>& keys, bool onlyMissing) const;
    std::filesystem::path CachePath(const AssetEntry& entry) const;
    std::string RemoteUrl(const AssetEntry& entry) const;

    AssetSystemSettings _settings;
    AssetCatalog _catalog;
    bool _initialized = false;
    std::unordered_map<std::type_index, Importer> _importers;
    std::vector<Loaded> _loaded;
    std::map<std::string, Download> _downloads;  // by file, while in flight
    int _loadRequests = 0;
    std::set<std::string> _warnedAddresses;
    std::shared_ptr<bool> _alive;
};

}  // namespace Platform
