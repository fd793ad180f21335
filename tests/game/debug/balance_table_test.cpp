// The balance table's plan and tally: every ordered pair at each level for its rounds, the
// stages in turn, HARD against EASY on either side in turn; win rates with undecided matches
// as halves, the marks outside 40-60 % and the verdict.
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

TEST(BalanceTableTest, WinRatesCountDrawsAsHalvesMarkPairsOutsideTheBoundsAndJudgeTheWhole) {
  const BalancePlan plan = TwoFighters();
  const std::vector<BalanceJob> jobs = PlanBalanceMatches(plan);
  BalanceTable table(plan);
  const char* winners[] = {"player", "enemy", "none", "enemy",     // Tarvo against Tarvo: 3/8
                           "player", "player", "player", "enemy",  // Tarvo against Semrik: 3/4
                           "enemy", "player", "none", "none",      // Semrik against Tarvo: 1/2
                           "player", "enemy", "player", "enemy"};  // Semrik against Semrik: 1/2
  for (std::size_t i = 0; i < 16; ++i) table.Add(jobs[i], Won(winners[i]));
  EXPECT_DOUBLE_EQ(table.WinRate(0, 0, 0), 0.375);
  EXPECT_DOUBLE_EQ(table.WinRate(0, 0, 1), 0.75);
  EXPECT_DOUBLE_EQ(table.WinRate(0, 1, 0), 0.5);
  EXPECT_DOUBLE_EQ(table.HardOverEasyRate(), -1.0);
  // HARD wins whichever side it plays, but one of eight goes to EASY.
  for (std::size_t i = 16; i < 24; ++i) table.Add(jobs[i], Won(i == 16 ? "enemy" : i % 2 == 0 ? "player" : "enemy"));
  EXPECT_DOUBLE_EQ(table.HardOverEasyRate(), 7.0 / 8.0);
  EXPECT_FALSE(table.Balanced());
  const std::string text = table.Text();
  EXPECT_NE(text.find("  75*"), std::string::npos) << text;
  EXPECT_NE(text.find("2 pair(s) outside 40-60 %"), std::string::npos) << text;
  EXPECT_NE(text.find("not balanced"), std::string::npos) << text;
  EXPECT_NE(table.Json().find("\"winRate\":0.75"), std::string::npos);
}

}  // namespace
}  // namespace tempest::game
