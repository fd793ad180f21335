#include "game/match/played_games.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace tempest::game {

void PlayedGames::IncreaseNumGamePlayed() {
  engine::SettingsStore& store = engine::Settings();
  // The stored count may have been edited to anything: it stops at the largest count it holds.
  const std::int32_t played = store.GetInt(kNumGamePlayedKey, 0);
  store.SetInt(kNumGamePlayedKey, played == std::numeric_limits<std::int32_t>::max() ? played : played + 1);
  // A store that cannot save keeps the change pending; the next save carries it.
  if (!store.Save()) engine::Log("Could not save the number of games played");
}

std::int32_t PlayedGames::NumGamePlayed() { return engine::Settings().GetInt(kNumGamePlayedKey, 0); }

}  // namespace tempest::game
