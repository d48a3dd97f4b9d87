/*
 * Keeps typed values in a hash map and mirrors them to a SQLite table. The SQLite store answers
 * reads from its in-memory map; its setters change that map and note the key, and `Save` turns the
 * noted keys into one transaction. Opening loads the whole table first. When that fails, the
 * connection is closed, and a null `db_` then tells every later step to work on memory alone.
 */
#include "engine/io/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/FrameProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

// ---- process-wide instance -------------------------------------------------------------------------

KeyValueStore& KeyValueStore::Instance() {
    if (KeyValueStore* store = Services::Find<KeyValueStore>()) return *store;
    return Services::Install<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
}

// Values held by the previous instance are not copied into the new one, so a store has to be
// installed before the first value that should reach it is set.
void KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    if (!store) store = std::make_unique<MemoryKeyValueStore>();
    Services::Install<KeyValueStore>(std::move(store));
}

// ---- memory ----------------------------------------------------------------------------------------

namespace {
// Null stands for both a missing key and a value of another type, as `std::get_if` converts
// nothing: an int 3 looked up as float is null, and the getter falls back to its default. The
// pointer leads into the map, so the getters copy from it at once.
template <class T, class Map>
const T* Find(const Map& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int MemoryKeyValueStore::GetInt(const std::string& key, int def) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : def;
}
float MemoryKeyValueStore::GetFloat(const std::string& key, float def) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : def;
}
std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : def;
}
// Assigning to the variant also switches its type, so a key that held a text becomes an int here;
// `operator[]` adds the key when it is new.
void MemoryKeyValueStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryKeyValueStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool MemoryKeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void MemoryKeyValueStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryKeyValueStore::DeleteAll() { values_.clear(); }

// ---- SQLite ----------------------------------------------------------------------------------------

namespace {
// The type column names the variant alternative, so a key read back has the type it was set with.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) : path_(path) {
    // `Open` returns its message as a string of its own, because SQLite's error text belongs to
    // the connection that `Close` ends.
    if (std::string failure = Open(); !failure.empty()) {
        Log::Error("KeyValueStore: cannot use '" + path_ + "' (" + failure + "); values are kept in memory only");
        Close();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Saving has to come before `Close`, since it needs the connection and both prepared
    // statements. A failure here shows only in the log.
    if (db_) Save();
    Close();
}

std::string SqliteKeyValueStore::Open() {
    // SQLite normally hands out a connection even when opening fails, so that the error can be
    // read from it; it is null only when memory for it ran out.
    const auto failure = [this] { return std::string(db_ ? sqlite3_errmsg(db_) : "out of memory"); };
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failure();
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    // This covers the statements below and later the ones of `Save`.
    sqlite3_busy_timeout(db_, 2000);
    // A file that is not a database fails on the first statement; quick_check finds damaged pages.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL")) return failure();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return failure();
    const unsigned char* verdict = sqlite3_step(check) == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    // The verdict's text belongs to the statement and is gone after the finalize, so it is copied
    // first. A sound file gives the single row "ok".
    std::string problem = verdict ? reinterpret_cast<const char*>(verdict) : failure();
    sqlite3_finalize(check);
    if (problem != "ok") {
        // Keeps a report of several lines on one log line.
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        return "damaged: " + problem;
    }
    // The table must exist before the statements naming it can be prepared. The value column has
    // no declared type, so SQLite stores what is bound without converting it: the text "12" stays
    // a text.
    if (!Exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)") ||
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert_,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK ||
        !LoadAll())
        return failure();
    return {};
}

// Fills `memory_` directly instead of through this class's setters, so loaded keys are not marked
// as changed and the next `Save` does not write them back.
bool SqliteKeyValueStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // The length comes from SQLite and not from a terminating zero, so zero bytes inside a key
        // do not cut it short.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const unsigned char* typeText = sqlite3_column_text(select, 1);
        std::string_view type = typeText ? reinterpret_cast<const char*>(typeText) : "";
        if (type == kTypeNames[0]) {
            memory_.SetInt(key, sqlite3_column_int(select, 2));
        } else if (type == kTypeNames[1]) {
            // SQLite stores a NaN as NULL.
            memory_.SetFloat(key, sqlite3_column_type(select, 2) == SQLITE_NULL
                                      ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == kTypeNames[2]) {
            const unsigned char* text = sqlite3_column_text(select, 2);
            memory_.SetString(key, text ? std::string(reinterpret_cast<const char*>(text),
                                                      static_cast<std::size_t>(sqlite3_column_bytes(select, 2)))
                                        : std::string());
        } else {
            // The row is only skipped: its key is not pending, so it stays in the table until that
            // key is set or deleted or `DeleteAll` is saved.
            Log::Warning("KeyValueStore: ignoring '" + key + "' of unknown type in '" + path_ + "'");
        }
    }
    sqlite3_finalize(select);
    // The loop ends on an error as well as after the last row; only the latter counts as loaded.
    return rc == SQLITE_DONE;
}

// Works after an `Open` that stopped at any point, as SQLite accepts null for both the statements
// and the connection.
void SqliteKeyValueStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::MarkDirty(const std::string& key) {
    // A key changed ten times between two saves is held once and written once. Without a database
    // nothing is collected, as no save would ever empty the set.
    if (db_) pending_.insert(key);
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    memory_.SetInt(key, value);
    MarkDirty(key);
}
void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    memory_.SetFloat(key, value);
    MarkDirty(key);
}
void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    memory_.SetString(key, value);
    MarkDirty(key);
}
void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    memory_.DeleteKey(key);
    // Pending but absent from `memory_` is what means "delete the row". For a key that was never
    // saved, the delete matches no row and still succeeds.
    MarkDirty(key);
}
void SqliteKeyValueStore::DeleteAll() {
    memory_.DeleteAll();
    // Emptying the table covers all earlier changes. After set a, `DeleteAll`, set b, only b is
    // pending, and `Save` clears the table and then inserts b.
    pending_.clear();
    clearAll_ = db_ != nullptr;
}

bool SqliteKeyValueStore::Save() {
    if (!db_) return false;
    if (pending_.empty() && !clearAll_) return true;
    FrameProfiler::Scope saving(FrameProfiler::Saves);
    if (WritePending()) {
        // Forgotten only once the commit has succeeded; until then these two members are the sole
        // record of what the file lacks.
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    // Logged before the rollback, which would replace the connection's error message.
    Log::Error("KeyValueStore: saving '" + path_ + "' failed: " + sqlite3_errmsg(db_));
    // Undoes the rows already written. If BEGIN itself failed there is no transaction to end, and
    // the error of this call is ignored.
    Exec(db_, "ROLLBACK");
    return false;
}

bool SqliteKeyValueStore::WritePending() {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere is met here and not
    // halfway through the rows.
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    // Has to run before the loop, or it would remove the rows just inserted.
    if (clearAll_ && !Exec(db_, "DELETE FROM kv")) return false;
    for (const std::string& key : pending_) {
        auto it = memory_.values_.find(key);
        sqlite3_stmt* stmt = it == memory_.values_.end() ? remove_ : upsert_;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // SQLITE_STATIC makes SQLite use the bytes without copying them. Key and value stay
        // unchanged in their containers until the step below is done.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (stmt == upsert_) {
            const MemoryKeyValueStore::Value& value = it->second;
            // The variant's index picks the name, so `kTypeNames` must keep the order of the
            // alternatives in `Value`: 2.5f has index 1 and is stored as "float".
            sqlite3_bind_text(stmt, 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                // A double holds every finite float exactly, so the cast in `LoadAll` gives back
                // the same number.
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(stmt);
        // Reset before the result is checked, so that a failed statement is no longer active when
        // `Save` rolls back.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) return false;
    }
    return Exec(db_, "COMMIT");
}

}  // namespace engine
