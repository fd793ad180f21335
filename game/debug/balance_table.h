#pragma once
// BalanceTable: the balance simulator's plan and tally. The plan is every ordered pair of
// fighters at each difficulty for a number of rounds (the stages in turn), then each fighter
// against itself with HARD on one side and EASY on the other; the tally gives each pair's win
// rate by seat and over both seatings (with its 95 % interval), the mean match length and the
// skills each fighter cast and landed, as text or JSON.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/bot_level.h"
#include "game/debug/balance_match.h"

namespace tempest::game {

struct BalancePlan {
  std::vector<std::string> fighters;
  std::vector<BotLevel> levels;
  int rounds = 50;
  int stages = 1;
  std::uint64_t seed = 1;
};

/// One match of the plan: its set-up and where it counts.
struct BalanceJob {
  BalanceMatchSetup setup;
  /// The pair's entry: index into the plan's levels, then the two fighters; a HARD-against-EASY
  /// match has level -1 and the same fighter twice.
  int level = 0;
  int player = 0;
  int enemy = 0;
};

/// Every match of the plan, in a fixed order (the n-th match's seed is the plan's plus n).
std::vector<BalanceJob> PlanBalanceMatches(const BalancePlan& plan);

class BalanceTable {
 public:
  /// A pair's share of wins lies within these bounds when balanced; HARD beats EASY at least
  /// kHardOverEasy of the time.
  static constexpr double kLowestWinRate = 0.40, kHighestWinRate = 0.60, kHardOverEasy = 0.80;

  explicit BalanceTable(BalancePlan plan);

  void Add(const BalanceJob& job, const BalanceMatchResult& result);

  /// A share of matches and its 95 % Wilson interval.
  struct Share {
    double rate = -1.0, low = 0.0, high = 1.0;
    /// The rate lies outside the bounds.
    bool Outside() const;
    /// The whole interval lies outside the bounds: too far off for chance at this many matches.
    bool SurelyOutside() const;
  };
  /// How many ordered pairs of two fighters at a level lie outside the bounds over both seatings.
  struct OutsideCount {
    int byRate = 0, byInterval = 0;
  };

  /// The player's side's share of a pair's matches (an undecided one counts half), or -1
  /// before any.
  double WinRate(int level, int player, int enemy) const;
  /// `fighter`'s share against `rival` over both seatings (on the player's side, then on the
  /// enemy's), which cancels whatever the seat itself is worth.
  Share BothSeats(int level, int fighter, int rival) const;
  /// The player's side's share of every match at the level: what the seat is worth.
  double PlayerSeatRate(int level) const;
  OutsideCount Outside(int level) const;
  /// HARD's share over the HARD-against-EASY matches, or -1 before any.
  double HardOverEasyRate() const;
  /// No pair of two fighters whose interval over both seatings lies outside the bounds at any
  /// level, and HARD over EASY often enough.
  bool Balanced() const;

  /// Per level a grid of win rates over both seatings with the pairs outside the bounds and
  /// their intervals, the grid by seat (rows the player's side), the mean match length, then
  /// the skills each fighter cast and landed; then HARD against EASY.
  std::string Text() const;
  std::string Json() const;

 private:
  struct PairTally {
    int matches = 0, wins = 0, draws = 0;
    double seconds = 0.0;
  };
  struct LevelTally {
    std::vector<PairTally> pairs;          // player * fighters + enemy
    std::vector<SkillTally> skills;        // per fighter
  };
  const PairTally& Pair(int level, int player, int enemy) const;
  static double Rate(const PairTally& t);
  /// A rate (of any matches at all) outside the bounds.
  static bool OutsideBounds(double rate);
  static Share ShareOf(const PairTally& t);
  std::string LevelText(int level) const;
  double MeanSeconds(int level) const;

  BalancePlan plan_;
  std::vector<LevelTally> levels_;
  PairTally hardOverEasy_;  // wins counts HARD's
};

}  // namespace tempest::game
