// tempest_wallet_kill: the wallet kill check at length. A child earns and spends through the
// game on a real settings file while this program kills it with SIGKILL at random moments;
// after every kill the store must open and hold exactly the acknowledged wallet (or the one
// whose save was in flight). Prints one summary line; exits 1 on the first wrong store.
//
//   build/tempest_wallet_kill [ROUNDS (default 1000)] [SEED]
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "tests/support/wallet_kill.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: tempest_wallet_kill [ROUNDS > 0] [SEED]\n");
    return 2;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "tempest-wallet-kill-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    std::fprintf(stderr, "no temp folder\n");
    return 2;
  }
  tempest::engine::LogRing::SetEcho(false);
  const auto start = std::chrono::steady_clock::now();
  const tempest::testing::KillLoopResult result = tempest::testing::RunWalletKills(folder, rounds, seed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::printf("{\"rounds\":%d,\"killedMidPlay\":%d,\"seed\":%u,\"seconds\":%.1f,\"result\":\"%s\"}\n", result.rounds,
              result.roundsThatReported, seed, seconds, result.failure.empty() ? "ok" : result.failure.c_str());
  return result.failure.empty() ? 0 : 1;
}
