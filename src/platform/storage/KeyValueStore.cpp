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

// The policy for a store that fails at opening; called with the lock held.
std::shared_ptr<KeyValueStore> OpenDefault() {
    const auto file = UserDataFolder::Path() / KeyValueStore::kDefaultFileName;
    try {
        return std::make_shared<SqliteStore>(file);
    } catch (const std::exception& e) {
        Log::Error(std::string("saved data cannot be used, nothing will be kept after this run: ") + e.what());
        return std::make_shared<MemoryStore>();
    }
}
}  // namespace

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    if (auto it = _pending.find(key); it != _pending.end()) return it->second;
    if (_clearAll) return std::nullopt;
    return ReadSaved(key);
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
    Commit(_clearAll, _pending);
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
