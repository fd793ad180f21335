#pragma once
// PlayedGames: the count of finished matches, over every run (the settings store's
// "NumGamePlayed") and since this run started (read by the menu's review prompt). The match
// HUD counts each game over here.
#include <cstdint>

namespace tempest::game {

class PlayedGames {
 public:
  static constexpr const char* kNumGamePlayedKey = "NumGamePlayed";

  /// Matches finished since the app started; never stored.
  inline static std::int32_t numPlayThisTurn = 0;

  /// Adds one to the stored count (which stops at INT32_MAX) and saves the store at once.
  static void IncreaseNumGamePlayed();
  /// The stored count (0 before the first game).
  static std::int32_t NumGamePlayed();
};

}  // namespace tempest::game
