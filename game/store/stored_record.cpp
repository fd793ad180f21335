#include "game/store/stored_record.h"

#include "engine/core/log.h"
#include "engine/storage/log_excerpt.h"
#include "game/store/store_keys.h"

namespace tempest::game {
namespace store_detail {

bool StoredText(std::string_view key, std::string& text) {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key)) return false;
  // A key that holds an integer (its reads ignore the default) holds no record: its digits are
  // what gets kept aside.
  const bool holdsInteger = store.GetInt(key, 0) == store.GetInt(key, 1);
  text = holdsInteger ? std::to_string(store.GetInt(key)) : store.GetString(key);
  return true;
}

void KeepUnreadable(std::string_view key, const std::string& text) {
  const std::string backup = store_keys::BackupKey(std::string(key));
  engine::Settings().SetString(backup, text);
  engine::Log("Stored \"" + std::string(key) + "\" could not be read (" + engine::LogExcerpt(text) +
              "); kept it under \"" + backup + "\" and went on with the rest");
}

}  // namespace store_detail

bool SaveStore(std::string_view what) {
  if (engine::Settings().Save()) return true;
  engine::Log("Could not store " + std::string(what) + "; it will be saved with the next change");
  return false;
}

}  // namespace tempest::game
