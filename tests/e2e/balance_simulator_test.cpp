// The balance simulator through the real program: one round of every ordered pair at one level
// shared among two workers, every match counted once in the JSON table, the same table from any
// number of workers, and a bad round count refused before any match.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

TEST(BalanceSimulator, OneRoundOfEveryPairAtOneLevelCountsEachMatchOnce) {
  const e2e::ProgramResult r =
      e2e::RunProgram({"--balance", "--level", "EASY", "--rounds", "1", "--jobs", "2", "--seed", "4", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::size_t at = r.output.find("{\"rounds\":");
  ASSERT_NE(at, std::string::npos) << r.output;
  const nlohmann::json table = nlohmann::json::parse(r.output.substr(at, r.output.find('\n', at) - at));
  const std::size_t fighters = table["fighters"].size();
  EXPECT_EQ(fighters, 10u);
  ASSERT_EQ(table["levels"].size(), 1u);
  const nlohmann::json& easy = table["levels"][0];
  EXPECT_EQ(easy["level"], "EASY");
  ASSERT_EQ(easy["pairs"].size(), fighters * fighters);
  std::set<std::string> pairs;
  int casts = 0;
  for (const nlohmann::json& pair : easy["pairs"]) {
    EXPECT_EQ(pair["matches"], 1) << pair;
    pairs.insert(pair["player"].get<std::string>() + "-" + pair["enemy"].get<std::string>());
  }
  EXPECT_EQ(pairs.size(), fighters * fighters);
  for (const auto& [name, skills] : easy["skills"].items())
    for (const nlohmann::json& n : skills["cast"]) casts += n.get<int>();
  EXPECT_GT(casts, 0);
  EXPECT_EQ(table["hardOverEasy"]["matches"], static_cast<int>(fighters));
  EXPECT_GT(easy["meanSeconds"].get<double>(), 0.0);
}

// A match's result depends on its setup alone: the same table from two workers or three (each
// worker plays a different run of matches).
TEST(BalanceSimulator, TheTableIsTheSameForAnyNumberOfWorkers) {
  std::string tables[2];
  const char* jobs[2] = {"2", "3"};
  for (int i = 0; i < 2; ++i) {
    const e2e::ProgramResult r = e2e::RunProgram(
        {"--balance", "--level", "NORMAL", "--rounds", "1", "--jobs", jobs[i], "--seed", "9", "--json"}, 240);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::size_t at = r.output.find("{\"rounds\":");
    ASSERT_NE(at, std::string::npos) << r.output;
    tables[i] = r.output.substr(at, r.output.find('\n', at) - at);
  }
  EXPECT_EQ(tables[0], tables[1]);
}

TEST(BalanceSimulator, ARoundCountOutsideItsRangeIsRefused) {
  const e2e::ProgramResult r = e2e::RunProgram({"--balance", "--rounds", "0"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("--rounds"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace tempest
