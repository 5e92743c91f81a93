#include "platform/storage/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/storage/StorageError.h"

namespace Platform {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// Makes sure the file exists with owner-only access before SQLite opens it; SQLite
// gives its journal the same mode.
void PrepareFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) throw StorageError("cannot create the folder " + file.parent_path().string() + ": " + ec.message());
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw StorageError("cannot open " + file.string() + ": " + std::generic_category().message(errno));
    int rc = ::fchmod(fd, 0600);
    int err = errno;
    ::close(fd);
    if (rc != 0) throw StorageError("cannot restrict " + file.string() + ": " + std::generic_category().message(err));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK)
            throw StorageError(std::string("store: cannot prepare a statement: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            throw StorageError(std::string("store: cannot bind: ") + sqlite3_errmsg(_db));
    }
    // True while a row is available.
    bool Step() {
        int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StorageError(std::string("store: ") + sqlite3_errmsg(_db));
    }
    std::string Column(int index) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
        int size = sqlite3_column_bytes(_stmt, index);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw StorageError("store: " + message);
    }
}

}  // namespace

struct SqliteStore::Db {
    sqlite3* handle = nullptr;
    ~Db() {
        if (handle) sqlite3_close_v2(handle);
    }
};

SqliteStore::SqliteStore(const std::filesystem::path& file) : _file(file), _db(std::make_unique<Db>()) {
    PrepareFile(file);
    int rc = sqlite3_open_v2(file.c_str(), &_db->handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = _db->handle ? sqlite3_errmsg(_db->handle) : sqlite3_errstr(rc);
        throw StorageError("cannot open the store " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db->handle, 2000);
    Exec(_db->handle, "PRAGMA synchronous = FULL");
    Exec(_db->handle, kCreateTable);
    // A damaged file can open and fail only at its first read; find that out here.
    Statement check(_db->handle, "PRAGMA quick_check");
    if (!check.Step() || check.Column(0) != "ok")
        throw StorageError("the store " + file.string() + " is damaged: " + check.Column(0));
}

SqliteStore::~SqliteStore() = default;

std::optional<std::string> SqliteStore::ReadSaved(const std::string& key) const {
    Statement select(_db->handle, "SELECT value FROM entries WHERE key = ?1");
    select.Bind(1, key);
    if (!select.Step()) return std::nullopt;
    return select.Column(0);
}

void SqliteStore::Commit(bool clearAll, const Changes& changes) {
    sqlite3* db = _db->handle;
    Exec(db, "BEGIN IMMEDIATE");
    try {
        if (clearAll) Exec(db, "DELETE FROM entries");
        for (const auto& [key, value] : changes) {
            if (value) {
                Statement write(db, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
                write.Bind(1, key);
                write.Bind(2, *value);
                write.Step();
            } else {
                Statement erase(db, "DELETE FROM entries WHERE key = ?1");
                erase.Bind(1, key);
                erase.Step();
            }
        }
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Platform
