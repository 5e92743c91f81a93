#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// String values by string key. Set, Delete and DeleteAll take effect at once for
// readers of this store but reach disk only at Save, which writes them all or
// nothing; changes not yet saved are lost when the process dies. Storage that
// cannot be read any more (locked or damaged under a running game) is logged once
// and left alone: from then on the store keeps everything in memory, so entries
// read as missing and nothing is written over what could not be read. Storage that
// refuses a write (a full or read-only folder) is logged once and written no more:
// the changes stay in memory for the rest of the run, over the entries saved before.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    std::optional<std::string> Get(const std::string& key) const;
    // Get with a fallback for a missing key.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool Has(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes every pending change in one step; when that fails they stay pending (and
    // readable) and no later Save writes again. Never throws.
    void Save();
    bool HasPendingChanges() const { return _clearAll || !_pending.empty(); }
    // Whether the storage behind this store failed a read and was given up.
    bool inMemoryOnly() const { return _inMemoryOnly; }
    // Whether the storage refused a write and is written no more.
    bool writesGivenUp() const { return _writesGivenUp; }

    // The process-wide store: the one opened by Open (at start-up, or on first use)
    // unless one was installed.
    static KeyValueStore& Current();
    // Opens the SQLite store in the user data folder as the current one. This is where
    // a store that cannot be opened or read is met: the failure is logged once and the
    // game goes on with an in-memory store, so every entry reads as missing and the
    // unreadable file is never written over. True when the file store is in use.
    static bool Open();
    static void SetCurrent(std::shared_ptr<KeyValueStore> store);
    // Drops the installed store; the next Current() opens the default again.
    static void ResetCurrent();
    static constexpr const char* kDefaultFileName = "store.sqlite3";

protected:
    using Changes = std::map<std::string, std::optional<std::string>>;  // nullopt = delete
    virtual std::optional<std::string> ReadSaved(const std::string& key) const = 0;
    // Applies a clear (when asked) and then `changes`, all or nothing.
    virtual void Commit(bool clearAll, const Changes& changes) = 0;

private:
    void GiveUpStorage(const std::exception& error) const;

    Changes _pending;
    bool _clearAll = false;
    mutable bool _inMemoryOnly = false;
    bool _writesGivenUp = false;
    std::map<std::string, std::string> _kept;  // saved entries once the storage is given up
};

}  // namespace Platform
