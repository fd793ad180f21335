#pragma once
// The game's persistent key-value store: 32-bit integers and strings under case-sensitive keys.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tempest::engine {

/// Integers and strings under string keys, read back at once and made durable by Save().
/// Reads and writes work on an in-memory view; an implementation decides what Save() persists.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The integer under `key`, or `defaultValue` when the key is absent or holds a string.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  /// Stores an integer under `key`, replacing whatever the key held.
  void SetInt(std::string_view key, std::int32_t value);
  /// The string under `key`, or `defaultValue` when the key is absent or holds an integer.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  /// Stores a string under `key`, replacing whatever the key held.
  void SetString(std::string_view key, std::string_view value);
  /// True when `key` holds a value of either kind.
  bool HasKey(std::string_view key) const;
  /// Removes `key` (nothing happens when it is absent).
  void DeleteKey(std::string_view key);
  /// Removes every key.
  void DeleteAll();
  /// Makes every change since the last successful save durable, all or none; true on success.
  /// On failure the changes stay pending and the next Save() tries them again.
  bool Save();
  /// A store in memory that starts with this one's values and saves nowhere: for a run that
  /// reads the player's settings but must leave them as they were (a replay's playback).
  std::unique_ptr<SettingsStore> ScratchCopy() const;

 protected:
  using Value = std::variant<std::int32_t, std::string>;
  using ValueMap = std::map<std::string, Value, std::less<>>;

  // What Save() must write: a wipe first (when asked), then every touched key's current value
  // (a touched key missing from `values` was deleted).
  struct PendingChanges {
    bool deleteAll = false;
    std::set<std::string, std::less<>> keys;
    bool Empty() const { return !deleteAll && keys.empty(); }
  };

  /// Writes `changes` atomically; true when they are durable.
  virtual bool Persist(const ValueMap& values, const PendingChanges& changes) = 0;

  /// Replaces the view with what the backing storage holds, dropping pending changes.
  void ResetView(ValueMap values);
  bool HasPendingChanges() const { return !pending_.Empty(); }

 private:
  void Touch(std::string_view key);

  ValueMap values_;
  PendingChanges pending_;
};

/// A store that lives only as long as the process: tests and headless runs.
class MemorySettingsStore final : public SettingsStore {
 private:
  bool Persist(const ValueMap&, const PendingChanges&) override { return true; }
};

/// The store game code reads and writes; a MemorySettingsStore until the app installs another.
SettingsStore& Settings();

/// Installs `store` as the process-wide store (null puts back a fresh memory store).
void SetSettings(std::unique_ptr<SettingsStore> store);

}  // namespace tempest::engine
