// The stored count of finished games: counted and saved at once, and never wrapping round.
#include "game/match/played_games.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/settings_store.h"

namespace tempest::game {
namespace {

TEST(PlayedGames, CountsEachGameAndStopsAtTheLargestCount) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t stored;
    std::int32_t after;
  };
  for (const Case c : {Case{0, 1}, Case{41, 42}, Case{kMax - 1, kMax}, Case{kMax, kMax}}) {
    engine::Settings().DeleteAll();
    engine::Settings().SetInt(PlayedGames::kNumGamePlayedKey, c.stored);
    PlayedGames::IncreaseNumGamePlayed();
    EXPECT_EQ(PlayedGames::NumGamePlayed(), c.after) << "stored " << c.stored;
  }
  engine::Settings().DeleteAll();
}

}  // namespace
}  // namespace tempest::game
