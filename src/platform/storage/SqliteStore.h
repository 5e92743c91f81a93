#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/KeyValueStore.h"

namespace Platform {

// The store on disk: one table in one SQLite file, readable by the user only.
// Each Save is one transaction, so a crash mid-save keeps the previous state whole.
class SqliteStore : public KeyValueStore {
public:
    // Creates the file and its folder when missing; throws StorageError.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& file() const { return _file; }

protected:
    std::optional<std::string> ReadSaved(const std::string& key) const override;
    void Commit(bool clearAll, const Changes& changes) override;

private:
    struct Db;
    std::filesystem::path _file;
    std::unique_ptr<Db> _db;
};

}  // namespace Platform
