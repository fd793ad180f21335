// Every fighter's three skills, cast from the keyboard in a headless fight against a standing
// enemy: each shows in the trace, as the skill object it releases, as the fighter's own run or
// blink, or as the barrier's guard; and a window painted for a fight of fighters who borrow
// skills made for others asks for no picture it did not paint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

// How a cast shows: a skill object of this type in skills[], or else the caster's run or blink
// ("moves": it travels more than half a unit) or its barrier's guard ("guards": it cannot be
// hurt while the barrier stands).
using CastSign = const char*;
constexpr CastSign kCastMoves = "moves";
constexpr CastSign kCastGuards = "guards";

struct RosterEntry {
  const char* name;
  CastSign skills[3];
};

// The script taps S, D and F at these seconds; each sign must show within 3 s of its tap.
constexpr double kRosterTaps[3] = {7.0, 11.0, 16.0};

bool CastShows(const std::vector<nlohmann::json>& ticks, int slot, CastSign sign) {
  const std::size_t from = static_cast<std::size_t>(kRosterTaps[slot] * 60.0);
  const std::size_t to = std::min(ticks.size(), from + 180);
  if (from >= to) return false;
  auto player = [](const nlohmann::json& tick) -> const nlohmann::json& {
    for (const nlohmann::json& f : tick["fighters"])
      if (f["side"] == "PLAYER") return f;
    return tick["fighters"][0];
  };
  const double startX = player(ticks[from])["position"][0].get<double>();
  for (std::size_t i = from; i < to; ++i) {
    const nlohmann::json& me = player(ticks[i]);
    if (sign == kCastMoves && std::abs(me["position"][0].get<double>() - startX) > 0.5) return true;
    if (sign == kCastGuards && me["protections"]["isImmortal"].get<bool>()) return true;
    for (const nlohmann::json& skill : ticks[i]["skills"])
      if (skill["type"] == sign && skill["side"] == "PLAYER") return true;
  }
  return false;
}

TEST(FighterSkills, EachFightersThreeSkillsShowInTheTraceWhenCast) {
  const RosterEntry roster[] = {
      {"Tarvo", {"MiniBlast", "PierceSkillObject", "SkillObjectExplosionByPosition"}},
      {"Semrik", {"KelmoSkillObject", "LaserSkill", "SkillObjectExplosionByPosition"}},
      {"Ormund", {"OrmundBigbangBall", kCastGuards, "ZorvathDeathBall"}},
      {"Bruzek", {kCastMoves, kCastMoves, "MiniBlast"}},
      {"Quillan", {kCastMoves, "AutoFollowTargetSkillObject", "ZorvathDeathBall"}},
      {"Vaskra", {"SkillObjectMarethOneHit", "AutoFollowTargetSkillObject", "KelmoSkillObject"}},
      {"Zhorel", {kCastMoves, "LaserSkill", "AutoFollowTargetSkillObject"}},
      {"Maelis", {"PierceSkillObject", kCastMoves, "AutoFollowTargetSkillObject"}},
      {"Hobran", {"OrmundBigbangBall", kCastGuards, kCastMoves}},
      {"Sefka", {"MiniBlast", "SkillObjectMareth", "ZorvathDeathBall"}},
  };
  for (const RosterEntry& f : roster) {
    SCOPED_TRACE(f.name);
    const fs::path trace =
        fs::temp_directory_path() / ("tempest-roster-" + std::string(f.name) + std::to_string(::getpid()) + ".jsonl");
    const e2e::ProgramResult r = e2e::RunProgram(
        {"--headless", "--fight", f.name, "Tarvo", "--mode", "training", "--seed", "1", "--no-record", "--script",
         TEMPEST_SOURCE_DIR "/tests/e2e/scripts/three_skills.json", "--trace", trace.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<nlohmann::json> ticks;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) ticks.push_back(nlohmann::json::parse(line));
    fs::remove(trace);
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_TRUE(CastShows(ticks, slot, f.skills[slot])) << "skill " << slot + 1 << " never showed as " << f.skills[slot];
  }
}

// Semrik borrows Tarvo's thunderfall without Tarvo in the fight, and Vaskra casts the beam made
// for Semrik without him: both wear their own colours, so nothing unpainted is asked for.
TEST(FighterSkills, AWindowOfFightersWithBorrowedSkillsAsksForNoUnpaintedPicture) {
  for (const char* pair : {"Semrik Ormund", "Vaskra Ormund"}) {
    SCOPED_TRACE(pair);
    const std::string names(pair);
    const std::string player = names.substr(0, names.find(' ')), enemy = names.substr(names.find(' ') + 1);
    const fs::path dir = fs::temp_directory_path() / ("tempest-roster-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    bool xvfb = false;
    const e2e::ProgramResult r = e2e::RunProgramUnderXvfb(
        {"--fight", player, enemy, "--data-dir", dir.string(), "--no-record", "--screenshot",
         (dir / "shot.png").string(), "--frames", "30"},
        xvfb);
    fs::remove_all(dir);
    if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed";
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("no sprite named"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Content error"), std::string::npos) << r.output;
  }
}

}  // namespace
}  // namespace tempest
