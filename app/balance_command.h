#pragma once
// BalanceCommand: `--balance [--level L] [--rounds N] [--seed S] [--jobs J] [--json]` plays
// every ordered pair of fighters headless with the computer on both sides, N rounds each (at L,
// or at every level), then each fighter against itself HARD against EASY, and prints the
// balance table (game::BalanceTable) or its JSON. The matches are shared among J worker
// processes (all cores by default), each playing its share on its own copy of the host.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>

#include "game/data/bot_level.h"

namespace tempest::app {

class BalanceCommand {
 public:
  explicit BalanceCommand(CLI::App& app);

  bool Wanted() const { return wanted_; }
  /// Plays the plan and prints the table; 0 when every match was played, 1 otherwise. The
  /// player's stored data is never touched (the settings stay in memory).
  int Run(std::uint64_t seed, std::optional<game::BotLevel> level) const;

 private:
  bool wanted_ = false;
  bool json_ = false;
  int rounds_ = 50;
  int jobs_ = 0;
};

}  // namespace tempest::app
