/*
 * Loads assets by address from a catalogue, shares them by reference count and keeps remote files
 * in a cache folder. Initialize must succeed before an address can be located. A load goes from
 * LoadRaw, which posts it to the loop, through EnsureCached when a remote file is missing, to
 * Import, which reads the bytes, runs the importer for the asked type and records the result in
 * _loaded. Requests for a file already being downloaded join that fetch through _downloads. Posted
 * work and fetch callbacks are wrapped by WhileAlive, so they do nothing once the system is gone.
 */
#include "platform/assets/AssetSystem.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/assets/AssetPathRules.h"
#include "platform/assets/HttpFetcher.h"
#include "platform/assets/TextureAsset.h"
#include "platform/assets/VideoClipAsset.h"
#include "platform/log/Log.h"
#include "platform/video/VideoPlayer.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {
// Never destroyed at exit, so owners destroyed late (other singletons' loaders) still
// find a valid holder; Reset() empties it.
std::unique_ptr<AssetSystem>& Holder() {
    static auto* system = new std::unique_ptr<AssetSystem>();
    return *system;
}

bool ReadFile(const fs::path& path, std::string& out) {
    // Opening at the end lets tellg give the file's size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0) return false;
    in.seekg(0);
    // Read in one piece, with spare room past the end: readers that scan in wide blocks
    // (the master-data reader) can then work on the bytes in place instead of a copy.
    out.clear();
    // Reserving before the resize leaves the spare room in the same allocation: a file of 1000
    // bytes gets a size of 1000 and a capacity of at least 1064.
    out.reserve(static_cast<size_t>(size) + AssetSource::kSpareBytes);
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), size);
    return in.gcount() == size;
}
}  // namespace

AssetSystem& AssetSystem::Instance() {
    auto& s = Holder();
    if (!s) s = std::make_unique<AssetSystem>();
    return *s;
}

// The holder's pointer becomes null before the old system is destroyed, so a lease given up during
// that destruction finds no system and releases nothing.
void AssetSystem::Reset() { Holder().reset(); }

AssetSystem* AssetSystem::InstanceIfAny() { return Holder().get(); }

AssetSystem::AssetSystem() : _alive(std::make_shared<bool>(true)) {
    RegisterImporter<TextAsset>([](const AssetSource& s) {
        auto text = std::make_shared<TextAsset>();
        text->text = s.bytes;
        return text;
    });
    RegisterImporter<TextureAsset>([](const AssetSource& s) {
        // The bytes are not decoded here; the texture only takes the address as its name. A file
        // that cannot be read still fails the load, because Import reads it before calling any
        // importer.
        auto texture = std::make_shared<TextureAsset>();
        texture->texture.name = s.entry.address;
        return texture;
    });
    // A file without a readable movie header is not a clip: the load fails.
    RegisterImporter<VideoClipAsset>([](const AssetSource& s) {
        const auto seconds = VideoPlayer::Mp4Duration(s.bytes);
        // Import catches this and puts the text into the error of the failed load.
        if (!seconds) throw std::runtime_error("no readable movie header");
        auto clip = std::make_shared<VideoClipAsset>();
        clip->originalPath = s.path;
        clip->length = *seconds;
        return clip;
    });
}

AssetSystem::~AssetSystem() = default;

bool AssetSystem::Initialize(const AssetSystemSettings& settings, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (!AssetPathRules::IsSafeFolderName(settings.profile)) return fail("asset profile refused: " + settings.profile);
    std::string text;
    fs::path catalogPath = settings.settingsRoot / settings.profile / "catalog.json";
    if (!ReadFile(catalogPath, text)) return fail("no catalogue at " + catalogPath.string());
    AssetCatalog catalog;
    std::string parseError;
    if (!AssetCatalog::Parse(text, catalog, parseError)) return fail(parseError);
    // Settings and catalogue are replaced only after every check has passed, so a failed call
    // leaves an earlier successful setup in use.
    _settings = settings;
    if (!_settings.fetcher) _settings.fetcher = std::make_shared<HttpFetcher>();
    _catalog = std::move(catalog);
    _initialized = true;
    return true;
}

// The result points into the catalogue held by this system, so it must not be kept across a later
// successful Initialize, which replaces that catalogue.
const AssetEntry* AssetSystem::Locate(const std::string& address) const {
    if (!_initialized || !AssetPathRules::IsSafeRelative(address)) return nullptr;
    return _catalog.Find(address);
}

void AssetSystem::WarnFailedOnce(const std::string& address, const std::string& why) {
    // A screen asks for the same missing picture on every row: one line per address is enough.
    if (!_warnedAddresses.insert(address).second) return;
    Log::Warning("[assets] cannot load " + address + ": " + why);
}

void AssetSystem::LoadRaw(const std::string& address, std::type_index type, RawDone loaded) {
    ++_loadRequests;
    // Wraps the caller's callback so that each failing path below is logged in one place, before
    // the error text is moved away.
    RawDone done = [this, address, loaded = std::move(loaded)](AsyncOperationStatus status, std::shared_ptr<Asset> asset,
                                                                std::string location, std::string error) {
        if (status != AsyncOperationStatus::Succeeded) WarnFailedOnce(address, error);
        loaded(status, std::move(asset), std::move(location), std::move(error));
    };
    Loop::Instance().Post(WhileAlive([this, address, type, done] {
        // The lookup waits until the posted work runs, so a load asked for before Initialize can
        // still succeed if the catalogue has been read by then.
        const AssetEntry* entry = Locate(address);
        if (!entry) {
            done(AsyncOperationStatus::Failed, nullptr, {}, _initialized ? "not in the catalogue" : "no catalogue read yet");
            return;
        }
        if (entry->remote && !IsCached(*entry)) {
            // The download may end much later, when a pointer into the catalogue could have gone
            // stale, so the callback carries its own copy.
            AssetEntry copy = *entry;
            EnsureCached(copy, nullptr, WhileAlive([this, copy, type, done](bool ok, std::string error) {
                if (!ok) {
                    done(AsyncOperationStatus::Failed, nullptr, copy.file, std::move(error));
                    return;
                }
                Import(copy, type, done);
            }));
            return;
        }
        Import(*entry, type, done);
    }));
}

void AssetSystem::Import(const AssetEntry& entry, std::type_index type, const RawDone& done) {
    // A record is identified by address and type together, so one address loaded as two types has
    // two assets with separate counts. A hit adds a reference without reading the file again.
    for (auto& l : _loaded) {
        if (l.address == entry.address && l.type == type) {
            ++l.refs;
            done(AsyncOperationStatus::Succeeded, l.asset, entry.file, {});
            return;
        }
    }
    auto importer = _importers.find(type);
    if (importer == _importers.end()) {
        done(AsyncOperationStatus::Failed, nullptr, entry.file, "no importer for the asked kind");
        return;
    }
    fs::path path = entry.remote ? CachePath(entry) : _settings.assetRoot / entry.file;
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        done(AsyncOperationStatus::Failed, nullptr, entry.file, "cannot read " + entry.file);
        return;
    }
    std::shared_ptr<Asset> asset;
    std::string error;
    try {
        // The source only refers to local variables of this call, so an importer must copy
        // whatever it wants to keep. A null result and a standard exception both end as a failed
        // load.
        asset = importer->second(AssetSource{entry, bytes, path});
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!asset) {
        std::string message = error.empty() ? "cannot import " + entry.file : "cannot import " + entry.file + ": " + error;
        done(AsyncOperationStatus::Failed, nullptr, entry.file, std::move(message));
        return;
    }
    asset->name = entry.address;
    // The new record starts with the one reference owned by the caller of this load, who gives it
    // back through Release.
    _loaded.push_back(Loaded{entry.address, type, asset, 1});
    done(AsyncOperationStatus::Succeeded, asset, entry.file, {});
}

void AssetSystem::Release(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    for (auto it = _loaded.begin(); it != _loaded.end(); ++it) {
        if (it->asset == asset) {
            // Erasing drops only this system's hold. Other shared pointers keep the object alive,
            // but the next load of the address imports a new one. An asset that is not in the list
            // is ignored.
            if (--it->refs <= 0) _loaded.erase(it);
            return;
        }
    }
}

// Adds up the records of every type under the address: two references as text and one as a texture
// give 3.
int AssetSystem::RefCount(const std::string& address) const {
    int refs = 0;
    for (const auto& l : _loaded)
        if (l.address == address) refs += l.refs;
    return refs;
}

fs::path AssetSystem::CachePath(const AssetEntry& entry) const { return _settings.cacheFolder / entry.file; }

std::string AssetSystem::RemoteUrl(const AssetEntry& entry) const {
    // A base given in the settings wins over the catalogue's. Trailing slashes are cut so that
    // exactly one joins the parts: "base//" and "a b.bin" give "base/a%20b.bin".
    std::string base = _settings.remoteUrl.empty() ? _catalog.remoteUrl() : _settings.remoteUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + AssetPathRules::PercentEncodePath(entry.file);
}

bool AssetSystem::IsCached(const AssetEntry& entry) const {
    if (!entry.remote) return true;
    std::error_code ec;
    fs::path path = CachePath(entry);
    if (!fs::is_regular_file(path, ec)) return false;
    // With a known size, a file of another length counts as missing and is downloaded again. With
    // size 0 the file's presence is enough. ec is tested last because file_size sets it.
    if (entry.size > 0) return static_cast<int64_t>(fs::file_size(path, ec)) == entry.size && !ec;
    return true;
}

void AssetSystem::EnsureCached(const AssetEntry& entry, CacheProgress progress, CacheDone done) {
    // Downloads are keyed by file, not address. The first request creates the record and starts
    // the fetch; later ones only add their callbacks and get the same outcome.
    auto [it, fresh] = _downloads.try_emplace(entry.file);
    if (progress) it->second.progress.push_back(std::move(progress));
    it->second.done.push_back(std::move(done));
    if (!fresh) return;
    if (!_settings.fetcher) {
        std::string file = entry.file;
        // Even this failure is posted, so the callbacks run after EnsureCached has returned.
        Loop::Instance().Post(WhileAlive([this, file] {
            auto node = _downloads.extract(file);
            for (auto& d : node.mapped().done) d(false, "no fetcher for remote assets");
        }));
        return;
    }
    AssetEntry copy = entry;
    _settings.fetcher->Fetch(
        RemoteUrl(entry),
        WhileAlive([this, file = entry.file](int64_t received, int64_t) {
            auto d = _downloads.find(file);
            if (d == _downloads.end()) return;
            for (auto& p : d->second.progress) p(received);
        }),
        WhileAlive([this, copy](FetchResult result) {
            std::string error;
            if (!result.ok) {
                // An empty error text means success further down, so a failure without a reason
                // must be given one.
                error = result.error.empty() ? "download failed" : result.error;
            } else if (copy.size > 0 && static_cast<int64_t>(result.body.size()) != copy.size) {
                error = "downloaded size differs from the catalogue: " + copy.file;
            } else {
                // Written beside and renamed, so a cut download never reads as cached.
                std::error_code ec;
                fs::path target = CachePath(copy);
                fs::create_directories(target.parent_path(), ec);
                // The partial file sits in the target's own folder, which lets the rename put the
                // finished file in place without copying it.
                fs::path part = target;
                part += ".part";
                {
                    std::ofstream out(part, std::ios::binary | std::ios::trunc);
                    out.write(result.body.data(), static_cast<std::streamsize>(result.body.size()));
                    if (!out) error = "cannot write the cache: " + copy.file;
                }
                if (error.empty()) {
                    fs::rename(part, target, ec);
                    if (ec) error = "cannot write the cache: " + copy.file;
                }
                if (!error.empty()) fs::remove(part, ec);
            }
            // The record leaves the map before its callbacks run, so one that asks for the same
            // file again starts a new download instead of joining a finished one.
            auto node = _downloads.extract(copy.file);
            if (node.empty()) return;
            for (auto& d : node.mapped().done) d(error.empty(), error);
        }));
}

std::vector<const AssetEntry*> AssetSystem::RemoteEntries(const std::vector<std::string>& keys,
                                                          bool onlyMissing) const {
    std::vector<const AssetEntry*> entries;
    std::set<std::string> seen;
    for (const auto& k : keys) {
        const AssetEntry* e = Locate(k);
        // Unknown and local keys are skipped without an error. Two addresses that share a file
        // yield one entry, so its bytes are counted and fetched once.
        if (!e || !e->remote || !seen.insert(e->file).second) continue;
        if (onlyMissing && IsCached(*e)) continue;
        entries.push_back(e);
    }
    return entries;
}

AsyncOperation<int64_t> AssetSystem::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    auto op = AsyncOperation<int64_t>::Make();
    Loop::Instance().Post(WhileAlive([this, keys, op]() mutable {
        int64_t total = 0;
        // An entry without a size in the catalogue adds 0, so a total of 0 does not prove that
        // everything is cached.
        for (const auto* e : RemoteEntries(keys, true)) total += e->size;
        op.Complete(AsyncOperationStatus::Succeeded, total);
    }));
    return op;
}

AsyncOperation<bool> AssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys) {
    auto op = AsyncOperation<bool>::Make();
    Loop::Instance().Post(WhileAlive([this, keys, op]() mutable {
        auto entries = RemoteEntries(keys, true);
        // Nothing to fetch counts as success, also when the keys are unknown or local.
        if (entries.empty()) {
            op.Complete(AsyncOperationStatus::Succeeded, true);
            return;
        }
        struct Progress {
            std::map<std::string, int64_t> received;
            int64_t total = 0;
            size_t left = 0;
            std::string error;
        };
        auto state = std::make_shared<Progress>();
        for (const auto* e : entries) state->total += e->size;
        // Set to the full count before the first download starts, so that one finishing inside the
        // loop cannot complete the operation early.
        state->left = entries.size();
        for (const auto* e : entries) {
            std::string file = e->file;
            EnsureCached(
                *e,
                [state, op, file](int64_t received) mutable {
                    // The figure is a running total for its file, so it replaces the previous one.
                    // With files of 100 and 300 bytes, 100 received of each gives 200 / 400, or
                    // 0.5.
                    state->received[file] = received;
                    if (state->total <= 0) return;
                    int64_t sum = 0;
                    for (auto& [f, r] : state->received) sum += r;
                    op.SetPercent(std::min(1.0f, static_cast<float>(sum) / static_cast<float>(state->total)));
                },
                [state, op](bool ok, std::string error) mutable {
                    if (!ok && state->error.empty()) state->error = error;
                    // The operation completes only after the last file has ended, even when an
                    // earlier one failed; the first error is the one reported.
                    if (--state->left > 0) return;
                    if (state->error.empty())
                        op.Complete(AsyncOperationStatus::Succeeded, true);
                    else
                        op.Complete(AsyncOperationStatus::Failed, false, {}, state->error);
                });
        }
    }));
    return op;
}

AsyncOperation<bool> AssetSystem::ClearDependencyCacheAsync(const std::vector<std::string>& keys) {
    auto op = AsyncOperation<bool>::Make();
    Loop::Instance().Post(WhileAlive([this, keys, op]() mutable {
        bool ok = true;
        // Cached entries are wanted here, so the missing-only filter is off. Removing a file that
        // does not exist sets no error and still counts as success.
        for (const auto* e : RemoteEntries(keys, false)) {
            std::error_code ec;
            fs::remove(CachePath(*e), ec);
            if (ec) ok = false;
        }
        op.Complete(ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed, ok);
    }));
    return op;
}

AsyncOperation<bool> AssetSystem::ClearCacheAsync() {
    auto op = AsyncOperation<bool>::Make();
    Loop::Instance().Post(WhileAlive([this, op]() mutable {
        bool ok = true;
        std::error_code ec;
        // An unset or absent cache folder means there is nothing to clear, which is a success. The
        // folder itself stays; only its contents go, and a child that cannot be removed does not
        // stop the rest.
        if (!_settings.cacheFolder.empty() && fs::exists(_settings.cacheFolder, ec)) {
            for (const auto& child : fs::directory_iterator(_settings.cacheFolder, ec)) {
                std::error_code rc;
                fs::remove_all(child.path(), rc);
                if (rc) ok = false;
            }
            if (ec) ok = false;
        }
        op.Complete(ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed, ok);
    }));
    return op;
}

}  // namespace Platform
