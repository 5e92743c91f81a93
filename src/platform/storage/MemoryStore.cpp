#include "platform/storage/MemoryStore.h"

#include "platform/storage/StorageError.h"

namespace Platform {

int MemoryStore::savesOf(const std::string& key) const {
    auto it = _savesByKey.find(key);
    return it == _savesByKey.end() ? 0 : it->second;
}

std::optional<std::string> MemoryStore::ReadSaved(const std::string& key) const {
    auto it = _saved.find(key);
    if (it == _saved.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Commit(bool clearAll, const Changes& changes) {
    if (_failNext) {
        _failNext = false;
        throw StorageError("memory store: save failed");
    }
    if (clearAll) _saved.clear();
    for (const auto& [key, value] : changes) {
        if (value)
            _saved[key] = *value;
        else
            _saved.erase(key);
        ++_savesByKey[key];
    }
    ++_saveCount;
}

}  // namespace Platform
