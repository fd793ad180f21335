#pragma once
// Reading a record that the game stored as JSON under one settings key, without ever losing
// the stored text.
#include <string>
#include <string_view>

#include "engine/content/json_record.h"
#include "engine/storage/settings_store.h"

namespace tempest::game {

enum class StoredRecordRead { Absent, Read, Unreadable };

namespace store_detail {
/// The text under `key` (an integer in its decimal form), and whether the key is present.
bool StoredText(std::string_view key, std::string& text);
/// Copies `text` to the key's backup key (pending until the next save) and logs it.
void KeepUnreadable(std::string_view key, const std::string& text);
}  // namespace store_detail

/// Overwrites `record` from the JSON under `key`: members present and of the right kind
/// overwrite, the others keep the record's values (each is logged). A text that is no JSON
/// object leaves the record as it was and is copied to store_keys::BackupKey(key), so the next
/// save of a good value does not destroy it.
template <class R>
StoredRecordRead ReadStoredRecord(std::string_view key, R& record) {
  std::string text;
  if (!store_detail::StoredText(key, text)) return StoredRecordRead::Absent;
  if (engine::ReadJsonRecord(text, record, key)) return StoredRecordRead::Read;
  store_detail::KeepUnreadable(key, text);
  return StoredRecordRead::Unreadable;
}

/// Writes the JSON of `record` under `key` (pending until the store is saved).
template <class R>
void WriteStoredRecord(std::string_view key, const R& record) {
  engine::Settings().SetString(key, engine::WriteJsonRecord(record));
}

/// Saves the store; on failure logs `what` could not be stored (the changes stay pending and
/// the next save carries them) and returns false.
bool SaveStore(std::string_view what);

}  // namespace tempest::game
