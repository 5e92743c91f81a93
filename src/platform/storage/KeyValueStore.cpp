#include "platform/storage/KeyValueStore.h"

#include <mutex>

#include "platform/log/Log.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/UserDataFolder.h"

namespace Platform {

namespace {
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<KeyValueStore>& CurrentHolder() {
    static std::shared_ptr<KeyValueStore> store;
    return store;
}

// The one warning for saved data the device will not keep, whichever step found it.
void WarnUnusable(const char* how, const std::exception& error) {
    Log::Error(std::string("saved data cannot be ") + how + ", nothing will be kept after this run: " + error.what());
}

// The policy for a store that fails at opening; called with the lock held.
std::shared_ptr<KeyValueStore> OpenDefault() {
    const auto file = UserDataFolder::Path() / KeyValueStore::kDefaultFileName;
    try {
        return std::make_shared<SqliteStore>(file);
    } catch (const std::exception& e) {
        WarnUnusable("used", e);
        return std::make_shared<MemoryStore>();
    }
}
}  // namespace

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    if (auto it = _pending.find(key); it != _pending.end()) return it->second;
    if (_clearAll) return std::nullopt;
    if (!_inMemoryOnly) {
        try {
            return ReadSaved(key);
        } catch (const StorageError& e) {
            GiveUpStorage(e);
        }
    }
    auto it = _kept.find(key);
    if (it == _kept.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::GiveUpStorage(const std::exception& error) const {
    _inMemoryOnly = true;
    WarnUnusable("read any more", error);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto value = Get(key);
    return value ? *value : fallback;
}

bool KeyValueStore::Has(const std::string& key) const { return Get(key).has_value(); }

void KeyValueStore::Set(const std::string& key, std::string value) { _pending[key] = std::move(value); }

void KeyValueStore::Delete(const std::string& key) {
    if (_clearAll) {
        // Nothing saved survives the pending clear, so only a pending set needs dropping.
        _pending.erase(key);
        return;
    }
    _pending[key] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    _pending.clear();
    _clearAll = true;
}

void KeyValueStore::Save() {
    if (!HasPendingChanges()) return;
    if (_inMemoryOnly) {
        if (_clearAll) _kept.clear();
        for (auto& [key, value] : _pending) {
            if (value)
                _kept[key] = std::move(*value);
            else
                _kept.erase(key);
        }
        _pending.clear();
        _clearAll = false;
        return;
    }
    // Once a write has failed the changes stay pending, where every read finds them first.
    if (_writesGivenUp) return;
    try {
        Commit(_clearAll, _pending);
    } catch (const StorageError& e) {
        // A full or read-only data folder: the game goes on with what it holds in memory,
        // and the saved entries stay readable as they were.
        _writesGivenUp = true;
        WarnUnusable("written", e);
        return;
    }
    _pending.clear();
    _clearAll = false;
}

KeyValueStore& KeyValueStore::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& store = CurrentHolder();
    if (!store) store = OpenDefault();
    return *store;
}

bool KeyValueStore::Open() {
    std::lock_guard lock(CurrentMutex());
    auto& store = CurrentHolder();
    store = OpenDefault();
    return dynamic_cast<SqliteStore*>(store.get()) != nullptr;
}

void KeyValueStore::SetCurrent(std::shared_ptr<KeyValueStore> store) {
    std::lock_guard lock(CurrentMutex());
    CurrentHolder() = std::move(store);
}

void KeyValueStore::ResetCurrent() {
    std::lock_guard lock(CurrentMutex());
    CurrentHolder().reset();
}

}  // namespace Platform
