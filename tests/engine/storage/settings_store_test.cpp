/*
 * Runs one table of store behaviours against both the memory store and the SQLite store, so the
 * two must stay interchangeable. Each case writes through act and reads through check, and the
 * SQLite run repeats check after Save and again on a reopened file. The separate tests cover what
 * the table cannot: saving on close, scratch copies, the default path and the process-wide store.
 * Files live in a ScratchDir, declared before the stores that use it so that they close first.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/scratch_dir.h"

namespace tempest::engine {
namespace {

using testing::ScratchDir;

// One behaviour of the store: what the game does, then what it must read back.
struct StoreCase {
  const char* name;
  std::function<void(SettingsStore&)> act;
  // Runs several times for one act, before and after Save and on a reopened store, so it takes a
  // const store and must hold at each of those points.
  std::function<void(const SettingsStore&)> check;
};

const std::string kLongText(100000, 'x');
// The quote would end an SQL string literal if the text were pasted into a statement. It serves
// below both as a value and as a key.
const std::string kHostileText = "'); DROP TABLE settings; --";

// Each name becomes part of a test name, so it must be unique and use only letters, digits and
// underscores.
const StoreCase kCases[] = {
    {"AbsentKeysReadAsTheDefault", [](SettingsStore&) {},
     [](const SettingsStore& s) {
       EXPECT_FALSE(s.HasKey("Day"));
       EXPECT_EQ(s.GetInt("Day"), 0);
       EXPECT_EQ(s.GetInt("Sound", 1), 1);
       EXPECT_EQ(s.GetString("Level"), "");
       EXPECT_EQ(s.GetString("Level", "EASY"), "EASY");
     }},
    {"WritesReadBackBeforeAnySave",
     [](SettingsStore& s) {
       s.SetInt("Sound", 0);
       s.SetString("Level", "HARD");
     },
     [](const SettingsStore& s) {
       EXPECT_EQ(s.GetInt("Sound", 1), 0);
       EXPECT_EQ(s.GetString("Level"), "HARD");
       EXPECT_TRUE(s.HasKey("Sound"));
     }},
    {"ExtremeAndOddValuesRoundTrip",
     [](SettingsStore& s) {
       s.SetInt("min", std::numeric_limits<std::int32_t>::min());
       s.SetInt("max", std::numeric_limits<std::int32_t>::max());
       s.SetString("empty", "");
       s.SetString("unicode", "Tarvo \u00fc\u2713");
       s.SetString("hostile", kHostileText);
       s.SetString(kHostileText, "as a key too");
       s.SetString("long", kLongText);
       // The explicit lengths keep the embedded zero byte: 3 + 1 + 6 = 10 for the key and 3 for
       // the value. Built from the bare literals, both strings would stop at the zero.
       s.SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
       s.SetInt("", 5);
     },
     [](const SettingsStore& s) {
       EXPECT_EQ(s.GetInt("min"), std::numeric_limits<std::int32_t>::min());
       EXPECT_EQ(s.GetInt("max"), std::numeric_limits<std::int32_t>::max());
       EXPECT_TRUE(s.HasKey("empty"));
       // A stored empty string is a value, not an absence, so the default must not replace it.
       EXPECT_EQ(s.GetString("empty", "default"), "");
       EXPECT_EQ(s.GetString("unicode"), "Tarvo \u00fc\u2713");
       EXPECT_EQ(s.GetString("hostile"), kHostileText);
       EXPECT_EQ(s.GetString(kHostileText), "as a key too");
       EXPECT_EQ(s.GetString("long"), kLongText);
       EXPECT_EQ(s.GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
       // A store that cut the key at its zero byte would have filed the value under this shorter
       // name.
       EXPECT_FALSE(s.HasKey("nul"));
       EXPECT_EQ(s.GetInt(""), 5);
     }},
    {"KeysAreCaseSensitive", [](SettingsStore& s) { s.SetInt("sound", 0); },
     [](const SettingsStore& s) {
       EXPECT_EQ(s.GetInt("Sound", 1), 1);
       EXPECT_FALSE(s.HasKey("SOUND"));
       EXPECT_EQ(s.GetInt("sound", 1), 0);
     }},
    {"WrongKindReadsAsTheDefault",
     [](SettingsStore& s) {
       s.SetString("coin", "12");
       s.SetInt("Level", 2);
     },
     [](const SettingsStore& s) {
       // Kinds are not converted: the text "12" does not read as the number 12 but gives the
       // default 7. HasKey ignores the kind and still reports the key.
       EXPECT_EQ(s.GetInt("coin", 7), 7);
       EXPECT_EQ(s.GetString("Level", "EASY"), "EASY");
       EXPECT_TRUE(s.HasKey("coin"));
       EXPECT_TRUE(s.HasKey("Level"));
     }},
    {"LastWriteWinsAndMayChangeKind",
     [](SettingsStore& s) {
       s.SetInt("k", 1);
       s.SetString("k", "two");
       s.SetString("j", "one");
       // The save in between makes j change kind over a value already saved, whereas k changes
       // kind while both writes are still pending.
       EXPECT_TRUE(s.Save());
       s.SetInt("j", 3);
     },
     [](const SettingsStore& s) {
       EXPECT_EQ(s.GetString("k"), "two");
       EXPECT_EQ(s.GetInt("k", -1), -1);
       EXPECT_EQ(s.GetInt("j"), 3);
       EXPECT_EQ(s.GetString("j", "none"), "none");
     }},
    {"DeleteKeyRemovesOnlyThatKey",
     [](SettingsStore& s) {
       s.SetInt("a", 1);
       s.SetInt("b", 2);
       EXPECT_TRUE(s.Save());
       s.DeleteKey("a");
       // Deleting an absent key must be harmless and must not disturb b.
       s.DeleteKey("never-there");
     },
     [](const SettingsStore& s) {
       EXPECT_FALSE(s.HasKey("a"));
       EXPECT_EQ(s.GetInt("a", 9), 9);
       EXPECT_EQ(s.GetInt("b"), 2);
     }},
    {"DeleteAllThenWriteKeepsOnlyTheNewKeys",
     [](SettingsStore& s) {
       s.SetInt("IsInitialize", 1);
       s.SetString("PlayerData", "{}");
       EXPECT_TRUE(s.Save());
       // Still pending when DeleteAll runs, so the deletion has to drop unsaved writes as well as
       // saved rows. Day is written afterwards and must survive.
       s.SetInt("unsaved", 1);
       s.DeleteAll();
       s.SetInt("Day", 3);
     },
     [](const SettingsStore& s) {
       EXPECT_FALSE(s.HasKey("IsInitialize"));
       EXPECT_FALSE(s.HasKey("PlayerData"));
       EXPECT_FALSE(s.HasKey("unsaved"));
       EXPECT_EQ(s.GetInt("Day"), 3);
     }},
    {"DeletedThenRewrittenKeyHoldsTheNewValue",
     [](SettingsStore& s) {
       s.SetInt("coin", 10);
       EXPECT_TRUE(s.Save());
       // Delete and rewrite fall between the same two saves. If the deletion were applied after
       // the write, the reopened store would read 0 instead of 20.
       s.DeleteKey("coin");
       s.SetInt("coin", 20);
     },
     [](const SettingsStore& s) { EXPECT_EQ(s.GetInt("coin"), 20); }},
};

class StoreCases : public ::testing::TestWithParam<StoreCase> {};

// The second check shows that Save on a memory store reports success and leaves the values as they
// were.
TEST_P(StoreCases, MemoryStore) {
  MemorySettingsStore store;
  GetParam().act(store);
  GetParam().check(store);
  EXPECT_TRUE(store.Save());
  GetParam().check(store);
}

// The same reads hold at once, after Save, and in a new store opened on the same file.
TEST_P(StoreCases, SqliteStoreBeforeAndAfterReopening) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  {
    // The inner scope closes this store before the file is opened again, so the last check reads
    // what reached the disk and not this object's memory.
    SqliteSettingsStore store(path);
    ASSERT_TRUE(store.IsDurable());
    GetParam().act(store);
    GetParam().check(store);
    EXPECT_TRUE(store.Save());
    GetParam().check(store);
  }
  SqliteSettingsStore reopened(path);
  ASSERT_TRUE(reopened.IsDurable());
  GetParam().check(reopened);
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, StoreCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, ClosingSavesWhatIsPending) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  {
    SqliteSettingsStore store(path);
    // No Save follows; the value reaches the file only because the store's destructor writes
    // pending changes.
    store.SetInt("NumGamePlayed", 4);
  }
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("NumGamePlayed"), 4);
}

TEST(SettingsStore, AScratchCopyReadsTheStoreButSavesNothingToIt) {
  ScratchDir dir;
  const std::string path = dir.File("settings.db");
  {
    SqliteSettingsStore store(path);
    store.SetInt("NumGamePlayed", 4);
    store.SetString("Level", "HARD");
    ASSERT_TRUE(store.Save());
    std::unique_ptr<SettingsStore> scratch = store.ScratchCopy();
    EXPECT_EQ(scratch->GetInt("NumGamePlayed"), 4);
    EXPECT_EQ(scratch->GetString("Level"), "HARD");
    // From here the copy and the store differ. The copy's Save succeeds, yet the store still reads
    // 4, and so does the file once reopened.
    scratch->SetInt("NumGamePlayed", 5);
    scratch->DeleteKey("Level");
    EXPECT_TRUE(scratch->Save());
    EXPECT_EQ(store.GetInt("NumGamePlayed"), 4);
  }
  SqliteSettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("NumGamePlayed"), 4);
  EXPECT_EQ(reopened.GetString("Level"), "HARD");
}

TEST(SettingsStore, DefaultFileLivesInTheUserDataFolder) {
  ScratchDir dir;
  // Declared after the folder, so the old variable is restored before the folder is removed.
  testing::ScopedEnv env("TEMPEST_DATA_DIR", dir.Path().string());
  EXPECT_EQ(SqliteSettingsStore::DefaultPath(), dir.File("settings.db"));
}

TEST(SettingsStore, ProcessWideStoreIsMemoryUntilReplaced) {
  // Passing null installs an empty memory store, which also discards whatever an earlier test in
  // the same process left behind.
  SetSettings(nullptr);
  Settings().SetInt("Sound", 0);
  EXPECT_EQ(Settings().GetInt("Sound", 1), 0);
  EXPECT_NE(dynamic_cast<MemorySettingsStore*>(&Settings()), nullptr);

  ScratchDir dir;
  SetSettings(std::make_unique<SqliteSettingsStore>(dir.File("settings.db")));
  // Replacing the store carries nothing over: the Sound value stays behind in the memory store
  // that was dropped.
  EXPECT_FALSE(Settings().HasKey("Sound"));
  Settings().SetString("Level", "HARD");
  EXPECT_TRUE(Settings().Save());
  SetSettings(nullptr);  // closes the file before the folder goes
  // Null gives a new memory store once more, so Level is absent here although the closed file
  // still holds it, as the next line shows.
  EXPECT_FALSE(Settings().HasKey("Level"));
  EXPECT_EQ(SqliteSettingsStore(dir.File("settings.db")).GetString("Level"), "HARD");
}

}  // namespace
}  // namespace tempest::engine
