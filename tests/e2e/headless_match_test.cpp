// The real program plays a whole match headless: the player's side by its bot, the enemy by
// its AI. Every difficulty ends with a winner inside two minutes, and a seed replays the same
// match to the frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

// The program's result line, or "" when it printed none.
std::string ResultLine(const std::string& output) {
  const std::size_t at = output.find("{\"winner\":");
  if (at == std::string::npos) return {};
  return output.substr(at, output.find('\n', at) - at);
}

std::string PlayMatch(const char* level, const char* seed) {
  const e2e::ProgramResult r = e2e::RunProgram(
      {"--headless", "--fight", "Tarvo", "Tarvo", "--level", level, "--seed", seed, "--max-seconds", "120"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return ResultLine(r.output);
}

TEST(HeadlessMatch, EveryDifficultyEndsWithAWinnerWithinTwoMinutes) {
  for (const char* level : {"EASY", "NORMAL", "HARD"}) {
    SCOPED_TRACE(level);
    const std::string line = PlayMatch(level, "3");
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find("\"winner\":\"none\""), std::string::npos) << line;
    for (const char* field : {"\"playerHealth\":", "\"enemyHealth\":", "\"seconds\":", "\"frames\":"})
      EXPECT_NE(line.find(field), std::string::npos) << line;
  }
}

TEST(HeadlessMatch, TheSameSeedPlaysTheSameMatch) {
  const std::string first = PlayMatch("NORMAL", "11");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(PlayMatch("NORMAL", "11"), first);
}

TEST(HeadlessMatch, AnUnknownCharacterIsAClearError) {
  const e2e::ProgramResult r = e2e::RunProgram({"--headless", "--fight", "Nobody", "Tarvo"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("no character \"Nobody\""), std::string::npos) << r.output;
}

}  // namespace
}  // namespace tempest
