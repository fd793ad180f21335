// The balance table's plan and tally: every ordered pair at each level for its rounds, the
// stages in turn, HARD against EASY on either side in turn; win rates with undecided matches
// as halves, by seat and over both seatings with their 95 % intervals, the marks outside
// 40-60 % and the verdict, which only a pair too far off for chance fails.
#include <gtest/gtest.h>

#include <string>

#include "game/debug/balance_table.h"

namespace tempest::game {
namespace {

BalancePlan TwoFighters() {
  BalancePlan plan;
  plan.fighters = {"Tarvo", "Semrik"};
  plan.levels = {BotLevel::NORMAL};
  plan.rounds = 4;
  plan.stages = 3;
  plan.seed = 10;
  return plan;
}

BalanceMatchResult Won(const char* winner) {
  BalanceMatchResult r;
  r.outcome.winner = winner;
  r.outcome.seconds = 30.0;
  return r;
}

TEST(BalancePlanTest, EveryOrderedPairPlaysItsRoundsOnTheStagesInTurnThenHardMeetsEasyOnBothSides) {
  const std::vector<BalanceJob> jobs = PlanBalanceMatches(TwoFighters());
  ASSERT_EQ(jobs.size(), 2u * 2u * 4u + 2u * 4u);
  EXPECT_EQ(jobs[1].setup.stage, 1);
  EXPECT_EQ(jobs[3].setup.stage, 0);
  EXPECT_EQ(jobs[5].setup.seed, 15u);
  EXPECT_EQ(jobs[4].setup.player, "Tarvo");
  EXPECT_EQ(jobs[4].setup.enemy, "Semrik");
  const BalanceJob& hard = jobs[16];
  EXPECT_EQ(hard.level, -1);
  EXPECT_EQ(hard.setup.player, hard.setup.enemy);
  EXPECT_EQ(hard.setup.playerLevel, BotLevel::HARD);
  EXPECT_EQ(jobs[17].setup.enemyLevel, BotLevel::HARD);
}

// Tarvo against Tarvo 3/8, Tarvo against Semrik 3/4, Semrik against Tarvo 1/2, Semrik against
// Semrik 1/2 (the row on the player's side), and HARD over EASY 7/8.
BalanceTable NearlyEvenTable() {
  const BalancePlan plan = TwoFighters();
  const std::vector<BalanceJob> jobs = PlanBalanceMatches(plan);
  BalanceTable table(plan);
  const char* winners[] = {"player", "enemy", "none", "enemy",    "player", "player", "player", "enemy",
                           "enemy",  "player", "none", "none",    "player", "enemy",  "player", "enemy"};
  for (std::size_t i = 0; i < 16; ++i) table.Add(jobs[i], Won(winners[i]));
  for (std::size_t i = 16; i < 24; ++i) table.Add(jobs[i], Won(i == 16 ? "enemy" : i % 2 == 0 ? "player" : "enemy"));
  return table;
}

TEST(BalanceTableTest, RatesCountDrawsAsHalvesBySeatAndOverBothSeatings) {
  const BalanceTable table = NearlyEvenTable();
  EXPECT_DOUBLE_EQ(table.WinRate(0, 0, 0), 0.375);
  EXPECT_DOUBLE_EQ(table.WinRate(0, 0, 1), 0.75);
  EXPECT_DOUBLE_EQ(table.WinRate(0, 1, 0), 0.5);
  EXPECT_DOUBLE_EQ(table.PlayerSeatRate(0), 8.5 / 16.0);
  // Tarvo: 3 wins as the player against Semrik, 1 win and 2 draws as the enemy.
  EXPECT_DOUBLE_EQ(table.BothSeats(0, 0, 1).rate, 5.0 / 8.0);
  EXPECT_DOUBLE_EQ(table.BothSeats(0, 1, 0).rate, 3.0 / 8.0);
  EXPECT_DOUBLE_EQ(table.HardOverEasyRate(), 7.0 / 8.0);
}

TEST(BalanceTableTest, WilsonIntervalsMatchTheirKnownValues) {
  struct Case {
    int wins, matches;
    double low, high;
  } cases[] = {{5, 10, 0.2366, 0.7634}, {8, 8, 0.6756, 1.0}, {0, 8, 0.0, 0.3244}, {50, 100, 0.4038, 0.5962}};
  for (const Case& c : cases) {
    BalancePlan plan = TwoFighters();
    plan.rounds = c.matches;
    const std::vector<BalanceJob> jobs = PlanBalanceMatches(plan);
    BalanceTable table(plan);
    for (int i = 0; i < c.matches; ++i)  // Tarvo on the player's side against Semrik
      table.Add(jobs[static_cast<std::size_t>(plan.rounds + i)], Won(i < c.wins ? "player" : "enemy"));
    const BalanceTable::Share share = table.BothSeats(0, 0, 1);
    EXPECT_NEAR(share.low, c.low, 1e-4) << c.wins << "/" << c.matches;
    EXPECT_NEAR(share.high, c.high, 1e-4) << c.wins << "/" << c.matches;
  }
}

TEST(BalanceTableTest, APairOutsideTheBoundsByChanceIsCountedButOnlyOneBeyondChanceUnbalances) {
  const BalanceTable even = NearlyEvenTable();
  EXPECT_EQ(even.Outside(0).byRate, 2);
  EXPECT_EQ(even.Outside(0).byInterval, 0);
  EXPECT_TRUE(even.Balanced());
  const std::string text = even.Text();
  EXPECT_NE(text.find("2 of 2 ordered pairs outside 40-60 % (marked *), 0 of them"), std::string::npos) << text;
  EXPECT_NE(text.find("Tarvo against Semrik: 62.5 % (95 % interval 31-86)"), std::string::npos) << text;
  EXPECT_NE(text.find("  75*"), std::string::npos) << text;  // the by-seat grid
  EXPECT_NE(text.find("2 of 4 by seat outside 40-60 %"), std::string::npos) << text;
  EXPECT_NE(text.find("\nbalanced"), std::string::npos) << text;
  EXPECT_NE(even.Json().find("\"winRate\":0.75"), std::string::npos);
  EXPECT_NE(even.Json().find("\"outside\":{\"byRate\":2,\"byInterval\":0}"), std::string::npos);

  const BalancePlan plan = TwoFighters();
  const std::vector<BalanceJob> jobs = PlanBalanceMatches(plan);
  BalanceTable lopsided(plan);
  for (const BalanceJob& job : jobs)  // Tarvo wins every match against Semrik, either side; HARD always wins
    lopsided.Add(job, Won(job.level < 0 ? (job.setup.playerLevel == BotLevel::HARD ? "player" : "enemy")
                          : job.player == job.enemy ? "player" : job.player == 0 ? "player" : "enemy"));
  EXPECT_TRUE(lopsided.BothSeats(0, 0, 1).SurelyOutside());
  EXPECT_EQ(lopsided.Outside(0).byInterval, 2);
  EXPECT_FALSE(lopsided.Balanced());
  const std::string lopsidedText = lopsided.Text();
  EXPECT_NE(lopsidedText.find(" 100!"), std::string::npos) << lopsidedText;
  EXPECT_NE(lopsidedText.find("not balanced"), std::string::npos) << lopsidedText;
}

}  // namespace
}  // namespace tempest::game
