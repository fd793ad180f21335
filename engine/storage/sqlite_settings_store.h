#pragma once
// The settings store kept in an SQLite file: every Save() is one transaction.
#include <memory>
#include <string>

#include "engine/storage/settings_store.h"

namespace tempest::engine {

/// Settings in an SQLite file (WAL, synchronous=FULL), so a crash at any moment leaves either
/// the last save or the one in flight, never a mix. A file that is not a sound settings store
/// is moved aside (never deleted) and the store starts with the settings of it that still
/// read (empty, as on a first run, when none do). A file that can be read but not written (a
/// read-only folder) is read, and this run's saves fail.
class SqliteSettingsStore final : public SettingsStore {
 public:
  /// Opens or creates the store at `path`; see IsDurable() for whether that worked.
  explicit SqliteSettingsStore(std::string path = DefaultPath());
  /// Saves what is still pending, then closes the file.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  /// settings.db in the user's data folder.
  static std::string DefaultPath();
  /// The store file's path.
  const std::string& Path() const { return path_; }
  /// False when the file could not be opened for writing: the store then works in memory on
  /// what it could read of the file, and every Save() fails (already logged once).
  bool IsDurable() const { return db_ != nullptr; }

 private:
  struct Db;
  bool Persist(const ValueMap& values, const PendingChanges& changes) override;

  std::string path_;
  std::unique_ptr<Db> db_;
};

}  // namespace tempest::engine
