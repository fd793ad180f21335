// A short run of the wallet kill check (tempest_wallet_kill runs it a thousand times and more):
// a child earns and spends through the game while it is killed at random moments, and the
// store must open after each kill holding every acknowledged change, no less and no more.
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/storage/scratch_dir.h"
#include "tests/support/wallet_kill.h"

namespace tempest::game {
namespace {

TEST(WalletKill, EveryKillLeavesTheAcknowledgedWalletOrTheOneInFlight) {
  engine::LogRing::SetEcho(false);
  engine::testing::ScratchDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr int kRounds = 40;
  const tempest::testing::KillLoopResult result = tempest::testing::RunWalletKills(dir.Path().string(), kRounds, seed);
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(result.rounds, kRounds);
  EXPECT_GT(result.roundsThatReported, kRounds / 4) << "the kills must land among the saves";
}

}  // namespace
}  // namespace tempest::game
