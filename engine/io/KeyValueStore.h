#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store of integers, floats and texts (settings, counters, flags). A key holds
/// one value of one type: setting it replaces the value and its type, and reading it as another type
/// answers the default. Used from the main thread only.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int GetInt(const std::string& key, int def = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float def = 0.f) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// True when the key holds a value of any type.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Makes every change so far durable; false when writing failed (the changes are kept for the next
    /// try).
    virtual bool Save() = 0;

    /// The process-wide store, owned by `Services`: a `MemoryKeyValueStore` until one is installed.
    static KeyValueStore& Instance();
    /// Makes store the instance (boot installs the SQLite store; tests install their own). A null store
    /// installs a fresh memory store. References to the previous instance stay valid until `Services::Reset`.
    static void Install(std::unique_ptr<KeyValueStore> store);
};

/// A store without persistence: for tests and headless runs.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    int GetInt(const std::string& key, int def = 0) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float def = 0.f) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    /// Nothing to write: answers true.
    bool Save() override { return true; }

private:
    friend class SqliteKeyValueStore;
    using Value = std::variant<int, float, std::string>;
    std::unordered_map<std::string, Value> values_;
};

/// A store in a SQLite database file (WAL journal, synchronous=NORMAL). All values are read into memory
/// when the file is opened; changes are written in one transaction by `Save`, which the destructor calls
/// too. A file that cannot be opened, or is not a sound database, is logged as an error and left
/// untouched: the store then works in memory only (`IsPersistent()` false, `Save()` false).
class SqliteKeyValueStore final : public KeyValueStore {
public:
    explicit SqliteKeyValueStore(const std::string& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int def = 0) const override { return memory_.GetInt(key, def); }
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float def = 0.f) const override { return memory_.GetFloat(key, def); }
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& def = "") const override {
        return memory_.GetString(key, def);
    }
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return memory_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    /// False when the file could not be used and changes live in memory only.
    bool IsPersistent() const { return db_ != nullptr; }

private:
    /// Empty on success, else what went wrong.
    std::string Open();
    bool LoadAll();
    bool WritePending();
    void Close();
    void MarkDirty(const std::string& key);

    std::string path_;
    MemoryKeyValueStore memory_;
    // Keys changed since the last Save (the current value, or its absence, is in memory_).
    std::unordered_set<std::string> pending_;
    bool clearAll_ = false;  // DeleteAll was called since the last Save
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
