/*
 * Keeps settings in an in-memory map and, beside it, the set of keys touched since the last
 * successful save. Setters and DeleteKey change the map and then mark the key; Save hands both to
 * the virtual Persist, which finds each key's current value in the map. One process-wide store
 * sits in a function-local static, reached through Settings and replaced through SetSettings.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"

namespace tempest::engine {

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::int32_t* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
  Touch(key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
  Touch(key);
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Touched even when absent from the view: the backing file may hold a row we skipped on load.
  Touch(key);
}

void SettingsStore::DeleteAll() {
  values_.clear();
  // The wipe covers earlier marks, so they can go. Keys set later are marked again: DeleteAll then
  // SetInt("a", 1) leaves deleteAll true and keys {"a"}.
  pending_.keys.clear();
  pending_.deleteAll = true;
}

bool SettingsStore::Save() {
  if (pending_.Empty()) return true;
  if (!Persist(values_, pending_)) return false;
  pending_ = PendingChanges{};
  return true;
}

std::unique_ptr<SettingsStore> SettingsStore::ScratchCopy() const {
  std::unique_ptr<SettingsStore> copy = std::make_unique<MemorySettingsStore>();
  // The map is copied into the parameter, so later writes to either store don't reach the other;
  // pending marks are not carried over.
  copy->ResetView(values_);
  return copy;
}

void SettingsStore::ResetView(ValueMap values) {
  values_ = std::move(values);
  pending_ = PendingChanges{};
}

void SettingsStore::Touch(std::string_view key) {
  // Looking up by view first means a string is built only for a key not yet marked.
  if (pending_.keys.find(key) == pending_.keys.end()) pending_.keys.emplace(key);
}

namespace {

std::unique_ptr<SettingsStore>& CurrentStore() {
  // A store may log while it closes at exit, so the log ring is built first and outlives it.
  static const bool logReady = (LogRing::Contains({}), true);
  static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
  (void)logReady;
  return store;
}

}  // namespace

SettingsStore& Settings() { return *CurrentStore(); }

void SetSettings(std::unique_ptr<SettingsStore> store) {
  // Assigning destroys the previous store, so a reference obtained from Settings() must not be
  // used after this call.
  CurrentStore() = store ? std::move(store) : std::make_unique<MemorySettingsStore>();
}

}  // namespace tempest::engine
