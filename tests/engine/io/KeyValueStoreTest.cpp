/*
 * Holds the in-memory and the SQLite key-value store to one shared set of rules, then covers what
 * belongs to SQLite alone, such as reopening, saving on close and falling back to memory. The
 * shared cases reach both stores through the base interface. The SQLite cases write inside an
 * inner scope, so the first store is closed before the same path is opened again or its file is
 * read. The last fixture works on the process-wide instance, which stays installed between tests
 * unless the services are reset.
 */
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::KeyValueStore;
using engine::LogLevel;
using engine::MemoryKeyValueStore;
using engine::SqliteKeyValueStore;

namespace {

template <class Store>
class KeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> Make() {
        // With if constexpr the other branch is dropped for each store type, so the SQLite store
        // compiles here even without a default constructor.
        if constexpr (std::is_same_v<Store, SqliteKeyValueStore>)
            return std::make_unique<SqliteKeyValueStore>(dir / "prefs.db");
        else
            return std::make_unique<Store>();
    }
    tests::TempDir dir;
    // Members are built in order and destroyed in reverse: the folder exists before Make() puts a
    // database in it, and the store closes before the folder goes.
    std::unique_ptr<KeyValueStore> store = Make();
};

using Stores = ::testing::Types<MemoryKeyValueStore, SqliteKeyValueStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, Stores);

TYPED_TEST(KeyValueStoreTest, MissingKeysAnswerTheDefault) {
    KeyValueStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("OPTION_SOUND"));
    EXPECT_EQ(s.GetInt("OPTION_SOUND"), 0);
    EXPECT_EQ(s.GetInt("OPTION_SOUND", 1), 1);
    EXPECT_EQ(s.GetFloat("f"), 0.f);
    EXPECT_EQ(s.GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("s"), "");
    EXPECT_EQ(s.GetString("s", "none"), "none");
}

TYPED_TEST(KeyValueStoreTest, ValuesReadBackAsSet) {
    KeyValueStore& s = *this->store;
    // The length is given because the text holds a zero byte: built from the bare literal, the
    // string would end after 6 of its 11 bytes.
    const std::string text("caf\xc3\xa9 \0 end", 11);
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    s.SetFloat("pi", 3.14159f);
    s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.SetString("text", text);
    s.SetString("empty", "");
    s.SetInt("max", INT_MAX - 1);  // overwrite
    EXPECT_EQ(s.GetInt("min", 5), INT_MIN);
    EXPECT_EQ(s.GetInt("max"), INT_MAX - 1);
    EXPECT_EQ(s.GetFloat("pi"), 3.14159f);
    EXPECT_EQ(s.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetString("text"), text);
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "d"), "");
    EXPECT_TRUE(s.Save());
}

TYPED_TEST(KeyValueStoreTest, AKeyHoldsOneTypeAndOtherTypesAnswerTheDefault) {
    KeyValueStore& s = *this->store;
    s.SetInt("k", 3);
    EXPECT_EQ(s.GetFloat("k", 7.f), 7.f);
    EXPECT_EQ(s.GetString("k", "d"), "d");
    // Setting replaces the type as well as the value. The text "3" is not converted for GetInt,
    // which answers its default 9.
    s.SetString("k", "3");
    EXPECT_EQ(s.GetInt("k", 9), 9);
    EXPECT_EQ(s.GetString("k"), "3");
    s.SetFloat("k", 1.f);
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetFloat("k"), 1.f);
    EXPECT_TRUE(s.HasKey("k"));
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    KeyValueStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetString("b", "x");
    s.DeleteKey("a");
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 4), 4);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    s.SetInt("c", 2);
    EXPECT_EQ(s.GetInt("c"), 2);
    EXPECT_TRUE(s.Save());
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    tests::TempDir dir;
    const std::string path = dir / "prefs.db";
};

TEST_F(SqliteKeyValueStoreTest, SavedValuesSurviveReopenWithTheirTypes) {
    {
        SqliteKeyValueStore s(path);
        ASSERT_TRUE(s.IsPersistent());
        s.SetInt("OPTION_SOUND", 0);
        s.SetFloat("volume", 0.25f);
        // SQLite turns a NaN bound as a real into NULL, so it takes care in the store to get one
        // back.
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("currentDay", "2024-05-01");
        s.SetInt("gone", 1);
        ASSERT_TRUE(s.Save());
        // The key is already in the file here, so the second save has to remove it there and not
        // merely skip an unsaved one.
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
        EXPECT_TRUE(engine::Files::Exists(path + "-wal"));  // WAL journal in use while open
    }
    SqliteKeyValueStore s(path);
    ASSERT_TRUE(s.IsPersistent());
    EXPECT_EQ(s.GetInt("OPTION_SOUND", 1), 0);
    EXPECT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
    EXPECT_EQ(s.GetString("currentDay"), "2024-05-01");
    EXPECT_EQ(s.GetString("OPTION_SOUND", "d"), "d");
    EXPECT_EQ(s.GetInt("volume", 8), 8);
    EXPECT_FALSE(s.HasKey("gone"));
}

TEST_F(SqliteKeyValueStoreTest, DestructorSavesPendingChanges) {
    {
        SqliteKeyValueStore s(path);
        s.SetInt("newRunTime", 42);
    }
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("newRunTime"), 42);
}

TEST_F(SqliteKeyValueStoreTest, DeleteAllReachesTheFile) {
    {
        SqliteKeyValueStore s(path);
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        ASSERT_TRUE(s.Save());
        // Clearing and setting before one save checks the order: "after" must survive the wipe
        // that comes ahead of it.
        s.DeleteAll();
        s.SetInt("after", 3);
        ASSERT_TRUE(s.Save());
    }
    SqliteKeyValueStore s(path);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("after"), 3);
}

TEST_F(SqliteKeyValueStoreTest, UnusableFileFallsBackToMemoryAndStaysUntouched) {
    const std::string garbage = std::string(4096, '\x5a') + "not a database";
    ASSERT_TRUE(engine::Files::WriteAll(dir / "corrupt.db", garbage));
    ASSERT_TRUE(engine::Files::CreateFolder(dir / "folder.db"));
    {
        SqliteKeyValueStore damaged(dir / "damaged.db");
        // The values alone take 2000 * 40 = 80000 bytes, over 19 blocks of 4096, so the file is
        // long enough for the damage below.
        for (int i = 0; i < 2000; ++i) damaged.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string pages = engine::Files::ReadAll(dir / "damaged.db").value();
    ASSERT_GT(pages.size(), 3 * 4096u);
    pages.replace(2 * 4096, 4096, 4096, '\x5a');  // a page in the middle, the header intact
    ASSERT_TRUE(engine::Files::WriteAll(dir / "damaged.db", pages));

    for (const std::string& bad :
         {dir / "corrupt.db", dir / "damaged.db", dir / "folder.db", dir / "missing/prefs.db"}) {
        // A fresh capture for each path keeps the count at one error per store; the second count,
        // after the scope, shows that the failed save and the destructor add none.
        tests::LogCapture log;
        {
            SqliteKeyValueStore s(bad);
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << bad;
            EXPECT_TRUE(log.Has(LogLevel::Error, bad));
            EXPECT_FALSE(s.IsPersistent());
            s.SetInt("k", 5);
            EXPECT_EQ(s.GetInt("k"), 5);
            EXPECT_FALSE(s.Save());
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << bad;
    }
    EXPECT_EQ(engine::Files::ReadAll(dir / "corrupt.db"), garbage);
    EXPECT_EQ(engine::Files::ReadAll(dir / "damaged.db"), pages);
    EXPECT_FALSE(engine::Files::Exists(dir / "missing"));
}

class KeyValueStoreInstanceTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Services::Reset(); }
};

TEST_F(KeyValueStoreInstanceTest, DefaultsToMemoryUntilAStoreIsInstalled) {
    engine::Services::Reset();
    KeyValueStore& first = KeyValueStore::Instance();
    EXPECT_NE(dynamic_cast<MemoryKeyValueStore*>(&first), nullptr);
    EXPECT_EQ(&KeyValueStore::Instance(), &first);

    // Locals are destroyed before TearDown() runs, so this folder would go first; hence the reset
    // at the end of the body.
    tests::TempDir dir;
    KeyValueStore::Install(std::make_unique<SqliteKeyValueStore>(dir / "prefs.db"));
    EXPECT_NE(dynamic_cast<SqliteKeyValueStore*>(&KeyValueStore::Instance()), nullptr);
    KeyValueStore::Instance().SetInt("x", 1);

    KeyValueStore::Install(nullptr);
    EXPECT_NE(dynamic_cast<MemoryKeyValueStore*>(&KeyValueStore::Instance()), nullptr);
    // The key went into the SQLite store, so the memory store that takes over must not know it.
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("x"));
    engine::Services::Reset();  // closes the SQLite store before its folder goes
}

}  // namespace
