#pragma once

#include <map>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace Platform {

// A store that keeps its saved entries in memory: for tests, and the fallback when the
// file store cannot be used. It counts what reaches
// it so tests can tell how often a caller wrote and saved.
class MemoryStore : public KeyValueStore {
public:
    // What a reopened store would see: the entries as of the last Save.
    const std::map<std::string, std::string>& saved() const { return _saved; }
    int saveCount() const { return _saveCount; }
    // Saves that carried a change of `key`.
    int savesOf(const std::string& key) const;
    // Makes the next Save fail, as a full disk would.
    void FailNextSave() { _failNext = true; }

protected:
    std::optional<std::string> ReadSaved(const std::string& key) const override;
    void Commit(bool clearAll, const Changes& changes) override;

private:
    std::map<std::string, std::string> _saved;
    std::map<std::string, int> _savesByKey;
    int _saveCount = 0;
    bool _failNext = false;
};

}  // namespace Platform
