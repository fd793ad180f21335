#pragma once
// The wallet as a run left it in the data folder's store ("{}" when none is stored).
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/storage/sqlite_settings_store.h"

namespace tempest::e2e {

inline nlohmann::json StoredWallet(const std::filesystem::path& dataDir) {
  engine::SqliteSettingsStore store((dataDir / "settings.db").string());
  return nlohmann::json::parse(store.GetString("PlayerData", "{}"));
}

}  // namespace tempest::e2e
