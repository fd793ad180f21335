/*
 * Checks what SqliteSettingsStore does with files that are damaged, foreign, cut short, locked,
 * read-only or impossible to open. Each test prepares a path with raw bytes, raw SQL or a real
 * store, opens a store there, and then compares the files on disk, the log lines and the values
 * the store gives back. A file judged damaged must turn up under a ".damaged-N" name while a fresh
 * store takes over the path. LogRing is shared by the whole process, so the tests that read it
 * clear it first.
 */
#include "engine/storage/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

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
  // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The bytes of a real, closed store holding many keys, so it spans many pages.
std::string RealStoreBytes(const ScratchDir& dir) {
  const std::string path = dir.File("model.db");
  {
    // The inner scope destroys the store before ReadFile runs, so the bytes are those of a closed
    // file.
    SqliteSettingsStore store(path);
    // 400 values of 100 bytes are 40000 bytes before any overhead, so the file has at least ten
    // pages of 4096. The tests that cut at 8192 or overwrite page 3 rely on that size.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(store.Save());
  }
  return ReadFile(path);
}

// The same seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// After a set-aside the store must be a working first-run store at the same path.
void ExpectFreshAndWorking(SqliteSettingsStore& store) {
  ASSERT_TRUE(store.IsDurable());
  // No input uses this key: the model store holds only key0 to key399. The check therefore also
  // fits a store that kept old rows.
  EXPECT_FALSE(store.HasKey("IsInitialize"));
  store.SetInt("IsInitialize", 1);
  EXPECT_TRUE(store.Save());
  // A second store on the same path has to read the file, so this proves the value left the first
  // store's memory.
  EXPECT_EQ(SqliteSettingsStore(store.Path()).GetInt("IsInitialize"), 1);
}

// The name becomes part of the gtest test name, so it must be unique and made of letters and
// digits. The maker fills the path and may use the folder to build a model store beside it.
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
       // The explicit length 16 keeps the NUL that ends SQLite's header string; built from the
       // pointer alone, the string would stop after 15 characters.
       WriteFile(p, std::string("SQLite format 3\0", 16) + RandomBytes(8000, 3));
     }},
    {"OtherProgramsDatabase",
     [](const ScratchDir&, const std::string& p) {
       // This is a sound SQLite file, so being readable is not enough: without a settings table it
       // is set aside too.
       MakeDatabase(p, "CREATE TABLE scores(name TEXT, points INTEGER);");
     }},
    {"SettingsTableOfAnotherShape",
     [](const ScratchDir&, const std::string& p) {
       MakeDatabase(p, "CREATE TABLE settings(name TEXT, number INTEGER); PRAGMA user_version=1;");
     }},
    {"UnknownSchemaVersion",
     [](const ScratchDir&, const std::string& p) {
       // The table is empty, so this case does not show whether rows under an unknown version
       // would be kept.
       MakeDatabase(p,
                    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                    "WITHOUT ROWID; PRAGMA user_version=7;");
     }},
    {"TruncatedStore",
     [](const ScratchDir& d, const std::string& p) {
       std::string bytes = RealStoreBytes(d);
       // The first half still begins with a valid SQLite header, so the loss shows only further
       // in.
       WriteFile(p, bytes.substr(0, bytes.size() / 2));
     }},
    {"StoreWithAPageOverwritten",
     [](const ScratchDir& d, const std::string& p) {
       std::string bytes = RealStoreBytes(d);
       // Overwrites bytes 12288 to 16383, page 3 counted from zero. The length stays the same and
       // the first page, with the header and schema, stays intact.
       bytes.replace(4096 * 3, 4096, RandomBytes(4096, 11));
       WriteFile(p, bytes);
     }},
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsMovedAsideIntactAndTheStoreStartsFreshWithWhatStillReads) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  GetParam().make(dir, path);
  // Read before the store opens the path, because opening may move this file away and put a new
  // one in its place.
  const std::string original = ReadFile(path);
  LogRing::Clear();

  SqliteSettingsStore store(path);

  const std::string aside = path + ".damaged-1";
  // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
  EXPECT_TRUE(ReadFile(aside) == original) << "the set-aside file differs from the original";
  int lines = 0;
  for (const std::string& line : LogRing::Lines())
    if (line.find(path + " is damaged") != std::string::npos) {
      ++lines;
      EXPECT_NE(line.find(aside), std::string::npos) << line;
    }
  EXPECT_EQ(lines, 1);
  // There is no lower bound on the keys kept, since several cases never held one. What is required
  // is that a key which is present has its right value.
  for (int i = 0; i < 400; ++i) {
    if (store.HasKey("key" + std::to_string(i))) {
      EXPECT_EQ(store.GetString("key" + std::to_string(i)), std::string(100, 'v'));
    }
  }
  ExpectFreshAndWorking(store);
}

INSTANTIATE_TEST_SUITE_P(SqliteSettingsStore, DamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's database in WAL mode, with rows still only in its journal: it must leave
// whole, journal included, under the first free name.
TEST(SqliteSettingsStore, SetAsideTakesAFreeNameAndTheJournalAlong) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  // Number 1 is taken by a file and number 2 only by a journal. Moving the database to number 2
  // would pair it with a stranger's "-wal" file, so the first free name is number 3.
  WriteFile(path + ".damaged-1", "older damage");
  WriteFile(path + ".damaged-2-wal", "older journal");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The last connection to close a WAL database normally copies the journal into it and deletes
    // the journal. This option stops that, so the row with 42 stays in the "-wal" file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER);"
                           "INSERT INTO scores VALUES(42);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // Without a journal on disk the rest of the test would prove nothing about moving it.
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));

  SqliteSettingsStore store(path);

  EXPECT_EQ(ReadFile(path + ".damaged-1"), "older damage");
  EXPECT_EQ(ReadFile(path + ".damaged-2-wal"), "older journal");
  sqlite3* aside = nullptr;
  // sqlite3_open creates a missing file, so success here proves little. SQLite looks for the
  // journal under the database's own name plus "-wal", so 42 can be read only if both files moved
  // together.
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
  // The lengths cover an empty file, a cut inside the 100-byte header and just after it, both
  // sides of the first page's end, two whole pages, a missing last page and a single missing byte.
  for (std::size_t length :
       {std::size_t{0}, std::size_t{10}, std::size_t{100}, std::size_t{4095}, std::size_t{4096},
        std::size_t{4097}, std::size_t{8192}, bytes.size() - 4096, bytes.size() - 1}) {
    SCOPED_TRACE("length " + std::to_string(length));
    // Clears the previous round's files so that numbering starts at ".damaged-1" again.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      if (entry.path().filename() != "model.db") std::filesystem::remove(entry.path());
    WriteFile(path, bytes.substr(0, length));
    SqliteSettingsStore store(path);
    ASSERT_TRUE(store.IsDurable());
    // A set-aside is not demanded, because a file of length 0 counts as a first run. Where there
    // is one, it must hold exactly the cut bytes.
    if (std::filesystem::exists(path + ".damaged-1")) {
      EXPECT_TRUE(ReadFile(path + ".damaged-1") == bytes.substr(0, length));
    }
    // Whatever was kept of a cut file is what the file held.
    for (int i = 0; i < 400; ++i) {
      std::string key = "key" + std::to_string(i);
      if (store.HasKey(key)) {
        EXPECT_EQ(store.GetString(key), std::string(100, 'v'));
      }
    }
    ExpectFreshAndWorking(store);
  }
}

// A store with a page lost in the middle keeps the settings that still read, written into the
// fresh file, so they are there on the next start too; none of them is wrong.
TEST(SqliteSettingsStore, ADamagedStoreKeepsTheSettingsThatStillRead) {
  ScratchDir dir;
  std::string bytes = RealStoreBytes(dir);
  const std::string path = dir.File("settings.db");
  // Tries the last page, the middle one and page 3, counted from zero. Page 0 is spared because it
  // holds the header and the schema.
  for (std::size_t page : {bytes.size() / 4096 - 1, bytes.size() / 4096 / 2, std::size_t{3}}) {
    SCOPED_TRACE("page " + std::to_string(page));
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      if (entry.path().filename() != "model.db") std::filesystem::remove(entry.path());
    std::string damaged = bytes;
    // Zeros of the same length keep the file size right, so only the page's content is wrong.
    damaged.replace(4096 * page, 4096, std::string(4096, '\0'));
    WriteFile(path, damaged);
    LogRing::Clear();
    int kept = 0;
    {
      // This store is closed before the reopening below, which must then find the kept settings in
      // the file.
      SqliteSettingsStore store(path);
      ASSERT_TRUE(store.IsDurable());
      for (int i = 0; i < 400; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (!store.HasKey(key)) continue;
        ++kept;
        EXPECT_EQ(store.GetString(key), std::string(100, 'v')) << key;
      }
    }
    // The rows before the lost page in key order still read.
    EXPECT_GT(kept, 0);
    EXPECT_TRUE(LogRing::Contains("and kept the " + std::to_string(kept) + " settings that still read"));
    SqliteSettingsStore reopened(path);
    int again = 0;
    // Counts right values and not just present keys, so a lost setting and a wrong one both lower
    // the sum.
    for (int i = 0; i < 400; ++i) again += reopened.GetString("key" + std::to_string(i)) == std::string(100, 'v') ? 1 : 0;
    EXPECT_EQ(again, kept);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2")) << "the fresh file is sound";
  }
}

// What a store in a folder it may read but not write shows and does: empty when all is well.
std::string ReadOnlyFolderProblems(const std::string& path) {
  // Problems are returned as text and not reported with EXPECT, because this may run in a forked
  // child whose gtest failures would not reach the parent.
  LogRing::Clear();
  SqliteSettingsStore store(path);
  if (store.IsDurable()) return "the store says it can write";
  if (store.GetInt("coin") != 250 || store.GetString("Level") != "HARD") return "the settings did not load";
  if (!LogRing::Contains("read 2 settings from it; settings will not be saved this run")) return "no clear log line";
  store.SetInt("coin", 300);
  if (store.Save()) return "a save said it worked";
  return {};
}

// A folder the game may read but not write: the settings show, saves fail and say so, and the
// file is left as it was. Root writes anywhere, so as root the check runs as nobody.
TEST(SqliteSettingsStore, AReadOnlyFolderIsReadAndNeverWritten) {
  ScratchDir dir;
  const std::filesystem::path folder = dir.Path() / "ro";
  std::filesystem::create_directory(folder);
  const std::string path = (folder / "settings.db").string();
  {
    SqliteSettingsStore store(path);
    // ReadOnlyFolderProblems looks for these two settings, and the 2 in its expected log line
    // counts them.
    store.SetInt("coin", 250);
    store.SetString("Level", "HARD");
    ASSERT_TRUE(store.Save());
  }
  const std::string before = ReadFile(path);
  namespace fs = std::filesystem;
  // The execute bits allow passing through a folder; without them the file could not be reached at
  // all. The bits for others matter when the check runs as nobody, who must get through the outer
  // folder too.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.Path(), readOnly);
  fs::permissions(folder, readOnly);
  // The owner may still write the file itself, so for a normal user it is the folder that stops
  // the save.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  std::string problems;
  if (::geteuid() != 0) {
    problems = ReadOnlyFolderProblems(path);
  } else {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // The group must change first: once the process has given up root it may no longer switch
      // groups.
      const std::string found = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? ReadOnlyFolderProblems(path) : "no nobody";
      // The child then leaves through _exit, which runs no destructors, so it does not clean up
      // objects such as the ScratchDir that the parent still uses.
      const ssize_t written = ::write(fds[1], found.data(), found.size());
      ::_exit(written < 0 ? 1 : 0);
    }
    ::close(fds[1]);
    char text[256];
    // read returns 0 only when no write end is open, so the parent had to close its own copy first
    // or this loop would wait forever.
    ssize_t n;
    while ((n = ::read(fds[0], text, sizeof text)) > 0) problems.append(text, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed would send no text, which looks like success, so its exit status is
    // checked as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Write permission comes back before the checks, so that the scratch folder can be emptied
  // afterwards.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(problems, "");
  EXPECT_TRUE(ReadFile(path) == before);
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coin"), 250);
}

TEST(SqliteSettingsStore, EmptyFileIsAFirstRunNotDamage) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  // SQLite itself takes a file of zero bytes for a new, empty database.
  WriteFile(path, "");
  SqliteSettingsStore store(path);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
  ExpectFreshAndWorking(store);
}

TEST(SqliteSettingsStore, RowsOfAnotherKindAreIgnoredAndTheRestLoads) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  { SqliteSettingsStore(path).SetInt("Day", 4); }
  // The rows hold a fraction, a blob and 2^32, an integer one bit too wide for 32 bits.
  MakeDatabase(path,
               "INSERT INTO settings VALUES('ratio', 0.5), ('blob', x'00ff'), "
               "('huge', 4294967296);");
  LogRing::Clear();

  SqliteSettingsStore store(path);

  // Day was set without a call to Save, so the store has to write it when it is destroyed.
  EXPECT_EQ(store.GetInt("Day"), 4);
  for (const char* key : {"ratio", "blob", "huge"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(LogRing::Contains(std::string("key \"") + key + "\" holds no integer or string"));
  }
  // An ignored row must not block its key: the new value replaces it in the file.
  store.SetInt("huge", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("huge"), 1);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

// A path the store cannot open is no proof of damage: nothing is moved, the run goes on in memory.
TEST(SqliteSettingsStore, UnopenablePathRunsInMemoryAndTouchesNothing) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  // A folder in the file's place cannot be opened as a database, even by root.
  std::filesystem::create_directory(path);
  LogRing::Clear();

  SqliteSettingsStore store(path);

  EXPECT_FALSE(store.IsDurable());
  EXPECT_TRUE(LogRing::Contains("cannot use " + path));
  store.SetInt("Sound", 0);
  // The default is 1, so a 0 can come only from the value held in memory.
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
  // BEGIN IMMEDIATE takes the write lock at once, so the store can still read but cannot write
  // until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("coin", 20);
  store.DeleteKey("Day");
  LogRing::Clear();
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(LogRing::Contains("saving " + path + " failed"));
  EXPECT_EQ(store.GetInt("coin"), 20);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again before this save, so the 20 read back below comes from the changes the
  // failed save left pending.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coin"), 20);
}

}  // namespace
}  // namespace tempest::engine
