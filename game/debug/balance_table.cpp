/*
 * Plans the simulator's matches, sums their results and turns the sums into rates, a verdict and
 * two reports. PlanBalanceMatches gives each job its indices, and BalanceTable::Add uses them to
 * find the tally to raise, so jobs must come from the same plan the table was built with. Only raw
 * sums are stored; rates and intervals are worked out anew on each query, so results may be added
 * in any order. A rate of -1 means no matches and passes through the queries as such until the
 * text report replaces it.
 */
#include "game/debug/balance_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/enum_names.h"

namespace tempest::game {
namespace {

std::string Percent(double rate) {
  // A negative rate means no matches; the dash sits in the same four columns as a number, so 0.5
  // gives two spaces and 50.
  if (rate < 0.0) return "   -";
  char text[16];
  std::snprintf(text, sizeof text, "%4.0f", rate * 100.0);
  return text;
}

// Text already at or over the width comes back whole; callers that need a fixed column cut it
// first.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// Pairs include a fighter against itself. Two fighters, one level and 50 rounds give 2 * 2 * 50 =
// 200 level matches, then 2 * 50 = 100 of HARD against EASY, 300 in all.
std::vector<BalanceJob> PlanBalanceMatches(const BalancePlan& plan) {
  std::vector<BalanceJob> jobs;
  const int count = static_cast<int>(plan.fighters.size());
  auto add = [&](int level, int player, int enemy, BotLevel playerLevel, BotLevel enemyLevel, int round) {
    BalanceJob job;
    job.level = level;
    job.player = player;
    job.enemy = enemy;
    job.setup.player = plan.fighters[static_cast<std::size_t>(player)];
    job.setup.enemy = plan.fighters[static_cast<std::size_t>(enemy)];
    job.setup.playerLevel = playerLevel;
    job.setup.enemyLevel = enemyLevel;
    // With three stages, rounds 0 to 3 use stages 0, 1, 2, 0; the lower limit of 1 keeps the
    // remainder from dividing by zero.
    job.setup.stage = round % std::max(plan.stages, 1);
    // The size is read before the push, so the first job gets the plan's seed itself.
    job.setup.seed = plan.seed + jobs.size();
    jobs.push_back(std::move(job));
  };
  for (int l = 0; l < static_cast<int>(plan.levels.size()); ++l) {
    const BotLevel level = plan.levels[static_cast<std::size_t>(l)];
    for (int p = 0; p < count; ++p)
      for (int e = 0; e < count; ++e)
        for (int r = 0; r < plan.rounds; ++r) add(l, p, e, level, level, r);
  }
  // HARD takes either side in turn, so neither side's start decides it.
  for (int f = 0; f < count; ++f)
    for (int r = 0; r < plan.rounds; ++r) {
      // HARD has the player's side in even rounds, so an odd number of rounds gives it that side
      // once more than the other.
      const bool hardPlays = r % 2 == 0;
      add(-1, f, f, hardPlays ? BotLevel::HARD : BotLevel::EASY, hardPlays ? BotLevel::EASY : BotLevel::HARD, r);
    }
  return jobs;
}

// The parameter has been moved from by the time the body runs, so sizes are taken from plan_.
BalanceTable::BalanceTable(BalancePlan plan) : plan_(std::move(plan)) {
  const std::size_t count = plan_.fighters.size();
  levels_.resize(plan_.levels.size());
  for (LevelTally& l : levels_) {
    l.pairs.resize(count * count);
    l.skills.resize(count);
  }
}

// Any winner other than "player" or "none" is stored only as a match that is neither won nor
// drawn, from which BothSeats later works out the enemy's wins. The job's indices are used
// unchecked.
void BalanceTable::Add(const BalanceJob& job, const BalanceMatchResult& result) {
  const std::string& winner = result.outcome.winner;
  if (job.level < 0) {
    const bool hardIsPlayer = job.setup.playerLevel == BotLevel::HARD;
    ++hardOverEasy_.matches;
    hardOverEasy_.seconds += result.outcome.seconds;
    if (winner == "none") ++hardOverEasy_.draws;
    else if ((winner == "player") == hardIsPlayer) ++hardOverEasy_.wins;
    return;
  }
  LevelTally& level = levels_[static_cast<std::size_t>(job.level)];
  // Row by player, column by enemy: with four fighters, player 1 against enemy 2 is entry 1 * 4 +
  // 2 = 6.
  PairTally& pair = level.pairs[static_cast<std::size_t>(job.player) * plan_.fighters.size() +
                                static_cast<std::size_t>(job.enemy)];
  ++pair.matches;
  pair.seconds += result.outcome.seconds;
  if (winner == "player") ++pair.wins;
  else if (winner == "none") ++pair.draws;
  // When a fighter meets itself, both sides add to the same skill entry, so its sums cover both
  // seats.
  const std::pair<int, const SkillTally*> sides[] = {{job.player, &result.skills[0]}, {job.enemy, &result.skills[1]}};
  for (const auto& [fighter, tally] : sides) {
    SkillTally& sum = level.skills[static_cast<std::size_t>(fighter)];
    for (std::size_t s = 0; s < sum.cast.size(); ++s) {
      sum.cast[s] += tally->cast[s];
      sum.landed[s] += tally->landed[s];
    }
  }
}

const BalanceTable::PairTally& BalanceTable::Pair(int level, int player, int enemy) const {
  return levels_[static_cast<std::size_t>(level)]
      .pairs[static_cast<std::size_t>(player) * plan_.fighters.size() + static_cast<std::size_t>(enemy)];
}

// Six wins and two draws in ten matches give (6 + 1) / 10 = 0.7.
double BalanceTable::Rate(const PairTally& t) {
  return t.matches == 0 ? -1.0 : (t.wins + 0.5 * t.draws) / t.matches;
}

BalanceTable::Share BalanceTable::ShareOf(const PairTally& t) {
  Share share;
  // The default share has rate -1 and the interval 0 to 1, which counts as outside nowhere.
  if (t.matches == 0) return share;
  // Wilson's score interval: sound near 0 and 1 and at few matches, where the normal one is not.
  constexpr double z = 1.96;
  const double n = t.matches, p = Rate(t);
  // At 100 matches, a rate of 0.65 gives about 0.55 to 0.74, which reaches inside the bounds,
  // while 0.70 gives about 0.604 to 0.781, wholly above 0.60.
  const double centre = (p + z * z / (2.0 * n)) / (1.0 + z * z / n);
  const double half = z * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n)) / (1.0 + z * z / n);
  share.rate = p;
  // The limits keep rounding from pushing an end just past 0 or 1.
  share.low = std::max(0.0, centre - half);
  share.high = std::min(1.0, centre + half);
  return share;
}

// The bounds themselves are inside, so exactly 0.40 or 0.60 passes, and the -1 of an unplayed pair
// is not counted.
bool BalanceTable::OutsideBounds(double rate) { return rate >= 0.0 && (rate < kLowestWinRate || rate > kHighestWinRate); }

bool BalanceTable::Share::Outside() const { return OutsideBounds(rate); }

bool BalanceTable::Share::SurelyOutside() const { return rate >= 0.0 && (high < kLowestWinRate || low > kHighestWinRate); }

double BalanceTable::WinRate(int level, int player, int enemy) const { return Rate(Pair(level, player, enemy)); }

BalanceTable::Share BalanceTable::BothSeats(int level, int fighter, int rival) const {
  const PairTally& asPlayer = Pair(level, fighter, rival);
  const PairTally& asEnemy = Pair(level, rival, fighter);
  PairTally sum;
  sum.matches = asPlayer.matches + asEnemy.matches;
  sum.draws = asPlayer.draws + asEnemy.draws;
  // The second tally counts the rival's wins, so the fighter's are what remains after those and
  // the draws. With 6 wins and 1 draw in 10 as player, and 3 rival wins and 2 draws in 10 as
  // enemy, the sum is 6 + 5 = 11 wins and 3 draws in 20, a rate of 0.625.
  sum.wins = asPlayer.wins + (asEnemy.matches - asEnemy.wins - asEnemy.draws);
  return ShareOf(sum);
}

double BalanceTable::PlayerSeatRate(int level) const {
  PairTally sum;
  for (const PairTally& t : levels_[static_cast<std::size_t>(level)].pairs) {
    sum.matches += t.matches;
    sum.wins += t.wins;
    sum.draws += t.draws;
  }
  return Rate(sum);
}

BalanceTable::OutsideCount BalanceTable::Outside(int level) const {
  const int count = static_cast<int>(plan_.fighters.size());
  OutsideCount outside;
  for (int f = 0; f < count; ++f)
    for (int r = 0; r < count; ++r) {
      // A fighter against itself adds the same tally from both sides and comes to 0.5 whatever
      // happened, so it says nothing about balance.
      if (f == r) continue;
      const Share share = BothSeats(level, f, r);
      outside.byRate += share.Outside() ? 1 : 0;
      outside.byInterval += share.SurelyOutside() ? 1 : 0;
    }
  return outside;
}

double BalanceTable::HardOverEasyRate() const { return Rate(hardOverEasy_); }

double BalanceTable::MeanSeconds(int level) const {
  double seconds = 0.0;
  int matches = 0;
  for (const PairTally& t : levels_[static_cast<std::size_t>(level)].pairs) {
    seconds += t.seconds;
    matches += t.matches;
  }
  // Total time over total matches, so a pair with more matches weighs more.
  return matches == 0 ? 0.0 : seconds / matches;
}

bool BalanceTable::Balanced() const {
  for (int l = 0; l < static_cast<int>(levels_.size()); ++l)
    if (Outside(l).byInterval > 0) return false;
  // With no HARD-against-EASY matches the rate is -1 and the table is not balanced. Here the plain
  // rate decides, whereas pairs are judged by their interval.
  return HardOverEasyRate() >= kHardOverEasy;
}

std::string BalanceTable::LevelText(int l) const {
  const int count = static_cast<int>(plan_.fighters.size());
  const std::string_view level = engine::EnumToString(plan_.levels[static_cast<std::size_t>(l)]);
  const int low = static_cast<int>(kLowestWinRate * 100.0), high = static_cast<int>(kHighestWinRate * 100.0);
  std::string out;
  char line[200];
  auto header = [&] {
    out += Padded("", 9);
    // Names are cut to seven characters to match the width of the cells below.
    for (const std::string& f : plan_.fighters) out += " " + Padded(f.substr(0, 7), 7);
    out += "\n";
  };
  std::snprintf(line, sizeof line,
                "%.*s: the row's win rate %% against the column over both seatings (%d matches a pair, half with "
                "the row on the player's side)\n",
                static_cast<int>(level.size()), level.data(), 2 * plan_.rounds);
  out += line;
  header();
  std::string offPairs;
  for (int f = 0; f < count; ++f) {
    out += Padded(plan_.fighters[static_cast<std::size_t>(f)].substr(0, 9), 9);
    for (int r = 0; r < count; ++r) {
      const Share share = BothSeats(l, f, r);
      // The stronger mark is tested first, since a pair whose whole interval is outside has its
      // rate outside too.
      const char* mark = share.SurelyOutside() ? "!" : share.Outside() ? "*" : "";
      out += " " + Padded(f == r ? "   -" : Percent(share.rate) + mark, 7);
      // The grid shows each pair from both sides; taking only f < r lists it once, from the
      // earlier fighter's side.
      if (f < r && share.Outside()) {
        std::snprintf(line, sizeof line, "  %s against %s: %.1f %% (95 %% interval %.0f-%.0f)\n",
                      plan_.fighters[static_cast<std::size_t>(f)].c_str(), plan_.fighters[static_cast<std::size_t>(r)].c_str(),
                      share.rate * 100.0, share.low * 100.0, share.high * 100.0);
        offPairs += line;
      }
    }
    out += "\n";
  }
  const OutsideCount outside = Outside(l);
  std::snprintf(line, sizeof line,
                "%d of %d ordered pairs outside %d-%d %% (marked *), %d of them with the whole 95 %% interval "
                "outside (marked !); each pair shows twice, once from either side:\n",
                outside.byRate, count * (count - 1), low, high, outside.byInterval);
  out += line + offPairs;

  std::snprintf(line, sizeof line,
                "by seat: the row on the player's side against the column, %d matches a pair; the player's seat "
                "wins %.0f %% of all\n",
                plan_.rounds, std::max(PlayerSeatRate(l), 0.0) * 100.0);
  out += line;
  header();
  int bySeat = 0;
  for (int p = 0; p < count; ++p) {
    out += Padded(plan_.fighters[static_cast<std::size_t>(p)].substr(0, 9), 9);
    for (int e = 0; e < count; ++e) {
      const double rate = WinRate(l, p, e);
      const bool off = OutsideBounds(rate);
      // Unlike the grid above, this count takes in the diagonal, because one seat's rate can be
      // off even between equal fighters; hence count * count in the total below.
      bySeat += off ? 1 : 0;
      out += " " + Padded(Percent(rate) + (off ? "*" : ""), 7);
    }
    out += "\n";
  }
  std::snprintf(line, sizeof line, "%d of %d by seat outside %d-%d %% (marked *); mean match %.1f s\n", bySeat,
                count * count, low, high, MeanSeconds(l));
  out += line;
  out += "skills cast/landed (slots 1, 2, 3):\n";
  for (int f = 0; f < count; ++f) {
    const SkillTally& t = levels_[static_cast<std::size_t>(l)].skills[static_cast<std::size_t>(f)];
    std::snprintf(line, sizeof line, "  %-9s %5d/%-5d %5d/%-5d %5d/%-5d\n", plan_.fighters[static_cast<std::size_t>(f)].c_str(),
                  t.cast[0], t.landed[0], t.cast[1], t.landed[1], t.cast[2], t.landed[2]);
    out += line;
  }
  return out + "\n";
}

std::string BalanceTable::Text() const {
  std::string out;
  for (int l = 0; l < static_cast<int>(levels_.size()); ++l) out += LevelText(l);
  const Share hard = ShareOf(hardOverEasy_);
  char line[200];
  std::snprintf(line, sizeof line, "HARD beats EASY (same fighter both sides): %.0f %% of %d matches (95 %% interval %.0f-%.0f)\n",
                std::max(hard.rate, 0.0) * 100.0, hardOverEasy_.matches, hard.low * 100.0, hard.high * 100.0);
  out += line;
  out += Balanced() ? "balanced\n" : "not balanced\n";
  return out;
}

// The ordered type keeps keys in the order they are added. Unlike the text report, rates without
// matches are written as -1, so a reader must check for it.
std::string BalanceTable::Json() const {
  const int count = static_cast<int>(plan_.fighters.size());
  nlohmann::ordered_json root;
  root["rounds"] = plan_.rounds;
  root["seed"] = plan_.seed;
  root["fighters"] = plan_.fighters;
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (int l = 0; l < static_cast<int>(levels_.size()); ++l) {
    nlohmann::ordered_json level;
    level["level"] = std::string(engine::EnumToString(plan_.levels[static_cast<std::size_t>(l)]));
    level["meanSeconds"] = MeanSeconds(l);
    level["playerSeatRate"] = PlayerSeatRate(l);
    const OutsideCount outside = Outside(l);
    level["outside"] = {{"byRate", outside.byRate}, {"byInterval", outside.byInterval}};
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (int p = 0; p < count; ++p)
      for (int e = 0; e < count; ++e) {
        const PairTally& t = Pair(l, p, e);
        const Share both = BothSeats(l, p, e);
        pairs.push_back({{"player", plan_.fighters[static_cast<std::size_t>(p)]},
                         {"enemy", plan_.fighters[static_cast<std::size_t>(e)]},
                         {"matches", t.matches},
                         {"wins", t.wins},
                         {"draws", t.draws},
                         {"winRate", Rate(t)},
                         {"meanSeconds", t.matches == 0 ? 0.0 : t.seconds / t.matches},
                         {"bothSeats", {{"winRate", both.rate}, {"low", both.low}, {"high", both.high}}}});
      }
    level["pairs"] = std::move(pairs);
    nlohmann::ordered_json skills = nlohmann::ordered_json::object();
    for (int f = 0; f < count; ++f) {
      const SkillTally& t = levels_[static_cast<std::size_t>(l)].skills[static_cast<std::size_t>(f)];
      // Skills are keyed by fighter name, so names in the plan must differ for each to keep its
      // own entry.
      skills[plan_.fighters[static_cast<std::size_t>(f)]] = {{"cast", t.cast}, {"landed", t.landed}};
    }
    level["skills"] = std::move(skills);
    levels.push_back(std::move(level));
  }
  root["levels"] = std::move(levels);
  const Share hard = ShareOf(hardOverEasy_);
  root["hardOverEasy"] = {{"matches", hardOverEasy_.matches}, {"rate", hard.rate}, {"low", hard.low}, {"high", hard.high}};
  root["balanced"] = Balanced();
  return root.dump();
}

}  // namespace tempest::game
