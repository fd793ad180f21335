#include "engine/storage/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "tests/engine/storage/scratch_dir.h"

namespace tempest::engine {
namespace {

using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

// Builds a database file with raw SQL, as some other program (or an older game) might have.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The bytes of a real, closed store holding many keys, so it spans many pages.
std::string RealStoreBytes(const ScratchDir& dir) {
  const std::string path = dir.File("model.db");
  {
    SqliteSettingsStore store(path);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    EXPECT_TRUE(store.Save());
  }
  return ReadFile(path);
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// After a set-aside the store must be a working first-run store at the same path.
void ExpectFreshAndWorking(SqliteSettingsStore& store) {
  ASSERT_TRUE(store.IsDurable());
  EXPECT_FALSE(store.HasKey("IsInitialize"));
  store.SetInt("IsInitialize", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SqliteSettingsStore(store.Path()).GetInt("IsInitialize"), 1);
}

struct DamagedCase {
  const char* name;
  std::function<void(const ScratchDir&, const std::string& path)> make;
};

const DamagedCase kDamaged[] = {
    {"TextFile",
     [](const ScratchDir&, const std::string& p) { WriteFile(p, "Sound=1\nMusic=0\n"); }},
    {"RandomBytes",
     [](const ScratchDir&, const std::string& p) { WriteFile(p, RandomBytes(10000, 7)); }},
    {"SqliteHeaderThenGarbage",
     [](const ScratchDir&, const std::string& p) {
       WriteFile(p, std::string("SQLite format 3\0", 16) + RandomBytes(8000, 3));
     }},
    {"OtherProgramsDatabase",
     [](const ScratchDir&, const std::string& p) {
       MakeDatabase(p, "CREATE TABLE scores(name TEXT, points INTEGER);");
     }},
    {"SettingsTableOfAnotherShape",
     [](const ScratchDir&, const std::string& p) {
       MakeDatabase(p, "CREATE TABLE settings(name TEXT, number INTEGER); PRAGMA user_version=1;");
     }},
    {"UnknownSchemaVersion",
     [](const ScratchDir&, const std::string& p) {
       MakeDatabase(p,
                    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                    "WITHOUT ROWID; PRAGMA user_version=7;");
     }},
    {"TruncatedStore",
     [](const ScratchDir& d, const std::string& p) {
       std::string bytes = RealStoreBytes(d);
       WriteFile(p, bytes.substr(0, bytes.size() / 2));
     }},
    {"StoreWithAPageOverwritten",
     [](const ScratchDir& d, const std::string& p) {
       std::string bytes = RealStoreBytes(d);
       bytes.replace(4096 * 3, 4096, RandomBytes(4096, 11));
       WriteFile(p, bytes);
     }},
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsMovedAsideIntactAndTheStoreStartsEmpty) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  GetParam().make(dir, path);
  const std::string original = ReadFile(path);
  LogRing::Clear();

  SqliteSettingsStore store(path);

  const std::string aside = path + ".damaged-1";
  EXPECT_TRUE(ReadFile(aside) == original) << "the set-aside file differs from the original";
  int lines = 0;
  for (const std::string& line : LogRing::Lines())
    if (line.find(path + " is damaged") != std::string::npos) {
      ++lines;
      EXPECT_NE(line.find(aside), std::string::npos) << line;
    }
  EXPECT_EQ(lines, 1);
  ExpectFreshAndWorking(store);
}

INSTANTIATE_TEST_SUITE_P(SqliteSettingsStore, DamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's database in WAL mode, with rows still only in its journal: it must leave
// whole, journal included, under the first free name.
TEST(SqliteSettingsStore, SetAsideTakesAFreeNameAndTheJournalAlong) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  WriteFile(path + ".damaged-1", "older damage");
  WriteFile(path + ".damaged-2-wal", "older journal");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER);"
                           "INSERT INTO scores VALUES(42);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));

  SqliteSettingsStore store(path);

  EXPECT_EQ(ReadFile(path + ".damaged-1"), "older damage");
  EXPECT_EQ(ReadFile(path + ".damaged-2-wal"), "older journal");
  sqlite3* aside = nullptr;
  ASSERT_EQ(sqlite3_open((path + ".damaged-3").c_str(), &aside), SQLITE_OK);
  int points = 0;
  sqlite3_exec(
      aside, "SELECT points FROM scores",
      [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = std::atoi(values[0]);
        return 0;
      },
      &points, nullptr);
  sqlite3_close(aside);
  EXPECT_EQ(points, 42);
  ExpectFreshAndWorking(store);
}

TEST(SqliteSettingsStore, TruncationAtAnyLengthNeverLosesTheFileOrShowsWrongValues) {
  ScratchDir dir;
  const std::string bytes = RealStoreBytes(dir);
  const std::string path = dir.File("settings.db");
  for (std::size_t length :
       {std::size_t{0}, std::size_t{10}, std::size_t{100}, std::size_t{4095}, std::size_t{4096},
        std::size_t{4097}, std::size_t{8192}, bytes.size() - 4096, bytes.size() - 1}) {
    SCOPED_TRACE("length " + std::to_string(length));
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      if (entry.path().filename() != "model.db") std::filesystem::remove(entry.path());
    WriteFile(path, bytes.substr(0, length));
    SqliteSettingsStore store(path);
    ASSERT_TRUE(store.IsDurable());
    if (std::filesystem::exists(path + ".damaged-1")) {
      EXPECT_TRUE(ReadFile(path + ".damaged-1") == bytes.substr(0, length));
      EXPECT_FALSE(store.HasKey("key0"));
    } else {
      for (int i = 0; i < 400; ++i) {
        std::string key = "key" + std::to_string(i);
        if (store.HasKey(key)) {
          EXPECT_EQ(store.GetString(key), std::string(100, 'v'));
        }
      }
    }
    ExpectFreshAndWorking(store);
  }
}

TEST(SqliteSettingsStore, EmptyFileIsAFirstRunNotDamage) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  WriteFile(path, "");
  SqliteSettingsStore store(path);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
  ExpectFreshAndWorking(store);
}

TEST(SqliteSettingsStore, RowsOfAnotherKindAreIgnoredAndTheRestLoads) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  { SqliteSettingsStore(path).SetInt("Day", 4); }
  MakeDatabase(path,
               "INSERT INTO settings VALUES('ratio', 0.5), ('blob', x'00ff'), "
               "('huge', 4294967296);");
  LogRing::Clear();

  SqliteSettingsStore store(path);

  EXPECT_EQ(store.GetInt("Day"), 4);
  for (const char* key : {"ratio", "blob", "huge"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(LogRing::Contains(std::string("key \"") + key + "\" holds no integer or string"));
  }
  store.SetInt("huge", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("huge"), 1);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

// A path the store cannot open is no proof of damage: nothing is moved, the run goes on in memory.
TEST(SqliteSettingsStore, UnopenablePathRunsInMemoryAndTouchesNothing) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  std::filesystem::create_directory(path);
  LogRing::Clear();

  SqliteSettingsStore store(path);

  EXPECT_FALSE(store.IsDurable());
  EXPECT_TRUE(LogRing::Contains("cannot use " + path));
  store.SetInt("Sound", 0);
  EXPECT_EQ(store.GetInt("Sound", 1), 0);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

// Another writer holding the file makes a save fail; nothing is lost and the next save lands.
TEST(SqliteSettingsStore, FailedSaveKeepsTheChangesForTheNextSave) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  SqliteSettingsStore store(path);
  store.SetInt("coin", 10);
  ASSERT_TRUE(store.Save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("coin", 20);
  store.DeleteKey("Day");
  LogRing::Clear();
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(LogRing::Contains("saving " + path + " failed"));
  EXPECT_EQ(store.GetInt("coin"), 20);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coin"), 20);
}

}  // namespace
}  // namespace tempest::engine
