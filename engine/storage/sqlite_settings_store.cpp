#include "engine/storage/sqlite_settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/storage/log_excerpt.h"

namespace tempest::engine {
namespace {

// Long enough to ride out another copy of the game saving; short enough not to freeze a frame
// for long when something else holds the file.
constexpr int kBusyTimeoutMs = 1000;
// Bumped when the table changes shape; a file with another version is set aside, not guessed at.
constexpr int kSchemaVersion = 1;
// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal", "-shm"};

enum class Outcome { Ok, Damaged, Unavailable };

struct OpenResult {
  Outcome outcome = Outcome::Ok;
  std::string why;
};

// Only these codes say the file itself is bad; anything else (busy, I/O, permissions) is a
// problem of the moment and must never cost the player their file.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Failure(sqlite3* db, int rc, std::string_view during) {
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable,
          std::string(during) + ": " + message};
}

// The check reports one problem per line, possibly many: the log gets the start, on one line.
OpenResult Damaged(std::string_view why) { return {Outcome::Damaged, LogExcerpt(why)}; }

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Renames `from` to `to` but never over an existing file: returns 0, EEXIST or another errno.
int MoveNoReplace(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : errno;
  if (errno == EEXIST) return EEXIST;
  // File systems without hard links: check, then rename (we are the only writer here).
  if (Exists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves the store file and its companions to the first free "<path>.damaged-N".
bool MoveAside(const std::string& path, std::string& target, std::string& why) {
  for (int n = 1; n < 100000; ++n) {
    target = path + ".damaged-" + std::to_string(n);
    bool taken = Exists(target);
    for (const char* suffix : kCompanionSuffixes) taken = taken || Exists(target + suffix);
    if (taken) continue;
    int err = MoveNoReplace(path, target);
    if (err == EEXIST) continue;
    if (err != 0) {
      why = std::strerror(err);
      return false;
    }
    // A journal left beside a fresh file would be replayed into it: it must go too.
    for (const char* suffix : kCompanionSuffixes) {
      if (!Exists(path + suffix)) continue;
      err = MoveNoReplace(path + suffix, target + suffix);
      if (err != 0) {
        why = path + suffix + ": " + std::strerror(err);
        return false;
      }
    }
    return true;
  }
  why = "no free name";
  return false;
}

// Steps a statement that returns no rows and makes it ready for the next use.
int Run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

// A statement owned for one scope (open-time queries).
class Query {
 public:
  Query(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Query() { sqlite3_finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  int prepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

}  // namespace

// The open connection and the statements every save reuses.
struct SqliteSettingsStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  ~Db() {
    for (sqlite3_stmt* stmt : {begin, commit, rollback, upsert, erase, eraseAll})
      sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
  }

  OpenResult Open(const std::string& path, ValueMap& values, std::vector<std::string>& skipped);
  static OpenResult ReadRowsReadOnly(const std::string& path, bool immutable, bool salvaging, ValueMap& values,
                                     std::vector<std::string>& skipped);

 private:
  OpenResult Exec(const char* sql, std::string_view during) {
    int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? OpenResult{} : Failure(handle, rc, during);
  }
  OpenResult CheckIntegrity(const std::string& path);
  OpenResult CheckSchema(bool& empty);
  static OpenResult LoadRows(sqlite3* db, ValueMap& values, std::vector<std::string>& skipped, bool salvaging);
  OpenResult Prepare(sqlite3_stmt*& stmt, const char* sql);
};

OpenResult SqliteSettingsStore::Db::Open(const std::string& path, ValueMap& values,
                                         std::vector<std::string>& skipped) {
  int rc =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failure(handle, rc, "open");
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // Only reads until the file has proved to be ours, and no checkpoint when we close a file
  // we are about to set aside: it leaves with the bytes (and journal) it came with.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (OpenResult r = CheckIntegrity(path); r.outcome != Outcome::Ok) return r;
  bool empty = false;
  if (OpenResult r = CheckSchema(empty); r.outcome != Outcome::Ok) return r;
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (OpenResult r = Exec("PRAGMA journal_mode=WAL", "journal mode"); r.outcome != Outcome::Ok)
    return r;
  if (OpenResult r = Exec("PRAGMA synchronous=FULL", "synchronous"); r.outcome != Outcome::Ok)
    return r;
  if (empty) {
    // A brand-new (or never finished) file: one transaction, so a crash here leaves it empty.
    const std::string create =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) + ";COMMIT;";
    OpenResult r = Exec(create.c_str(), "create");
    if (r.outcome != Outcome::Ok) {
      if (!sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
  }
  if (OpenResult r = LoadRows(handle, values, skipped, false); r.outcome != Outcome::Ok) return r;
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin, "BEGIN IMMEDIATE"},
      {&commit, "COMMIT"},
      {&rollback, "ROLLBACK"},
      {&upsert, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)"},
      {&erase, "DELETE FROM settings WHERE key = ?1"},
      {&eraseAll, "DELETE FROM settings"},
  };
  for (const auto& [stmt, sql] : statements)
    if (OpenResult r = Prepare(*stmt, sql); r.outcome != Outcome::Ok) return r;
  return {};
}

OpenResult SqliteSettingsStore::Db::CheckIntegrity(const std::string& path) {
  // The first statement reads the header, so a file that is no database shows up here.
  Query check(handle, "PRAGMA quick_check");
  if (check.prepareCode() != SQLITE_OK) return Failure(handle, check.prepareCode(), "check");
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Failure(handle, rc, "check");
  std::string verdict = ColumnText(check.get(), 0);
  if (verdict != "ok") return Damaged("check: " + verdict);
  // SQLite reads a short last page as zeros and the check cannot tell; a cut file shows in its
  // size, which is always whole pages.
  Query pageSize(handle, "PRAGMA page_size");
  rc = pageSize.prepareCode() == SQLITE_OK ? sqlite3_step(pageSize.get()) : pageSize.prepareCode();
  if (rc != SQLITE_ROW) return Failure(handle, rc, "check");
  std::error_code ec;
  std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  std::uintmax_t page = static_cast<std::uintmax_t>(sqlite3_column_int64(pageSize.get(), 0));
  if (!ec && page > 0 && bytes % page != 0)
    return Damaged("check: " + std::to_string(bytes) + " bytes is no whole number of pages");
  return {};
}

OpenResult SqliteSettingsStore::Db::CheckSchema(bool& empty) {
  Query objects(handle, "SELECT count(*) FROM sqlite_master");
  int rc = objects.prepareCode() == SQLITE_OK ? sqlite3_step(objects.get()) : objects.prepareCode();
  if (rc != SQLITE_ROW) return Failure(handle, rc, "schema");
  empty = sqlite3_column_int64(objects.get(), 0) == 0;
  if (empty) return {};
  Query columns(handle, "PRAGMA table_info(settings)");
  if (columns.prepareCode() != SQLITE_OK) return Failure(handle, columns.prepareCode(), "schema");
  std::string shape;  // "name:pk" per column, e.g. "key:1 value:0"
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    if (!shape.empty()) shape += ' ';
    shape +=
        ColumnText(columns.get(), 1) + ":" + std::to_string(sqlite3_column_int(columns.get(), 5));
  }
  if (rc != SQLITE_DONE) return Failure(handle, rc, "schema");
  if (shape != "key:1 value:0")
    return Damaged(shape.empty() ? "no settings table" : "settings table is " + shape);
  Query version(handle, "PRAGMA user_version");
  rc = version.prepareCode() == SQLITE_OK ? sqlite3_step(version.get()) : version.prepareCode();
  if (rc != SQLITE_ROW) return Failure(handle, rc, "schema");
  if (int v = sqlite3_column_int(version.get(), 0); v != kSchemaVersion)
    return Damaged("schema version " + std::to_string(v) + ", expected " +
                   std::to_string(kSchemaVersion));
  return {};
}

// Reads the settings table's rows into `values` (rows of another kind into `skipped`); on an
// error the rows read before it stay in `values`. `salvaging` a damaged file also skips texts
// holding a zero byte: SQLite reads the missing end of a cut file as zeros, so such a text
// ran into the part that is gone (the game writes none).
OpenResult SqliteSettingsStore::Db::LoadRows(sqlite3* db, ValueMap& values, std::vector<std::string>& skipped,
                                             bool salvaging) {
  Query rows(db, "SELECT key, value FROM settings");
  if (rows.prepareCode() != SQLITE_OK) return Failure(db, rows.prepareCode(), "load");
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = ColumnText(rows.get(), 0);
    int type = sqlite3_column_type(rows.get(), 1);
    sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
    std::string text = type == SQLITE_TEXT ? ColumnText(rows.get(), 1) : std::string();
    if (type == SQLITE_TEXT && !(salvaging && text.find('\0') != std::string::npos)) {
      values.emplace(std::move(key), std::move(text));
    } else if (type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max()) {
      values.emplace(std::move(key), static_cast<std::int32_t>(number));
    } else {
      skipped.push_back(std::move(key));
    }
  }
  return rc == SQLITE_DONE ? OpenResult{} : Failure(db, rc, "load");
}

// Opens `path` for reading only and reads what rows of our settings table still read: the good
// settings of a damaged file, or those of a file in a folder we may not write. `immutable`
// reads the main file alone (a read-only folder where SQLite cannot make its shared-memory
// file). Another program's file, or one of another version, gives nothing.
OpenResult SqliteSettingsStore::Db::ReadRowsReadOnly(const std::string& path, bool immutable, bool salvaging,
                                                     ValueMap& values, std::vector<std::string>& skipped) {
  const std::string uri = "file:" + path + (immutable ? "?immutable=1" : "");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  OpenResult result;
  if (rc != SQLITE_OK) {
    result = Failure(db, rc, "open for reading");
  } else {
    Query version(db, "PRAGMA user_version");
    rc = version.prepareCode() == SQLITE_OK ? sqlite3_step(version.get()) : version.prepareCode();
    if (rc != SQLITE_ROW)
      result = Failure(db, rc, "schema");
    else if (sqlite3_column_int(version.get(), 0) != kSchemaVersion)
      result = {Outcome::Damaged, "not a settings store of this version"};
    else
      result = LoadRows(db, values, skipped, salvaging);
  }
  sqlite3_close_v2(db);
  return result;
}

OpenResult SqliteSettingsStore::Db::Prepare(sqlite3_stmt*& stmt, const char* sql) {
  int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  return rc == SQLITE_OK ? OpenResult{} : Failure(handle, rc, "prepare");
}

std::string SqliteSettingsStore::DefaultPath() { return UserDataDir() + "/settings.db"; }

SqliteSettingsStore::SqliteSettingsStore(std::string path) : path_(std::move(path)) {
  ValueMap values;
  std::vector<std::string> skipped;
  ValueMap salvaged;  // the settings of a damaged file that still read, for the fresh file
  auto db = std::make_unique<Db>();
  OpenResult result = db->Open(path_, values, skipped);
  if (result.outcome == Outcome::Damaged) {
    db.reset();  // the file must be closed before it moves
    std::string target;
    std::string why;
    if (MoveAside(path_, target, why)) {
      values.clear();
      skipped.clear();
      Db::ReadRowsReadOnly(target, false, true, salvaged, skipped);
      Log("Settings store: " + path_ + " is damaged (" + result.why + "); moved it to " + target +
          (salvaged.empty() ? " and started empty"
                            : " and kept the " + std::to_string(salvaged.size()) + " settings that still read"));
      db = std::make_unique<Db>();
      result = db->Open(path_, values, skipped);
    } else {
      result.why += "; could not move it aside: " + why;
    }
  }
  if (result.outcome != Outcome::Ok) {
    db.reset();
    values.clear();
    skipped.clear();
    salvaged.clear();
    // Reading may work where writing does not (a read-only folder): the player's settings show
    // this run, and nothing of theirs is written over. Without SQLite's shared-memory file the
    // main file is read alone.
    if (Db::ReadRowsReadOnly(path_, false, false, values, skipped).outcome != Outcome::Ok && values.empty()) {
      skipped.clear();
      Db::ReadRowsReadOnly(path_, true, false, values, skipped);
    }
    Log("Settings store: cannot use " + path_ + " (" + result.why + "); " +
        (values.empty() ? std::string() : "read " + std::to_string(values.size()) + " settings from it; ") +
        "settings will not be saved this run");
  }
  for (const std::string& key : skipped)
    Log("Settings store: " + path_ + ": key \"" + LogExcerpt(key) +
        "\" holds no integer or string, ignored");
  db_ = std::move(db);
  ResetView(std::move(values));
  for (const auto& [key, value] : salvaged) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
      SetInt(key, *number);
    else
      SetString(key, std::get<std::string>(value));
  }
  if (!salvaged.empty()) Save();
}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (db_ && HasPendingChanges()) Save();
}

bool SqliteSettingsStore::Persist(const ValueMap& values, const PendingChanges& changes) {
  if (!db_) return false;
  int rc = Run(db_->begin);
  if (rc == SQLITE_DONE && changes.deleteAll) rc = Run(db_->eraseAll);
  for (auto key = changes.keys.begin(); rc == SQLITE_DONE && key != changes.keys.end(); ++key) {
    auto value = values.find(*key);
    sqlite3_stmt* stmt = value == values.end() ? db_->erase : db_->upsert;
    sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    if (value != values.end()) {
      if (const auto* number = std::get_if<std::int32_t>(&value->second)) {
        sqlite3_bind_int(stmt, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(value->second);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    rc = Run(stmt);
  }
  if (rc == SQLITE_DONE) rc = Run(db_->commit);
  if (rc == SQLITE_DONE) return true;
  Log("Settings store: saving " + path_ + " failed (" + sqlite3_errmsg(db_->handle) +
      "); the changes stay pending");
  if (!sqlite3_get_autocommit(db_->handle)) Run(db_->rollback);
  return false;
}

}  // namespace tempest::engine
