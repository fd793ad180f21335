// Tarvo's three skills, cast from the keyboard in a headless fight: each releases its own kind
// of skill object, which the trace lists while it lives, and each takes health off the enemy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

namespace fs = std::filesystem;

TEST(TarvoSkills, SDAndFReleaseThreeKindsAndEachHurtsTheEnemy) {
  const fs::path trace = fs::temp_directory_path() / ("tempest-skills-" + std::to_string(::getpid()) + ".jsonl");
  const e2e::ProgramResult r = e2e::RunProgram(
      {"--headless", "--fight", "Tarvo", "Tarvo", "--mode", "training", "--seed", "1", "--no-record", "--script",
       TEMPEST_SOURCE_DIR "/tests/e2e/scripts/tarvo_skills.json", "--trace", trace.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Damage is laid to the objects alive on the tick it was dealt or the one before (an object
  // that bursts on its blow is gone from the tick's list).
  std::map<std::string, float> damageWhileAlive;  // by skill object type
  float lastHealth = -1.0f;
  nlohmann::json lastSkills = nlohmann::json::array();
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json tick = nlohmann::json::parse(line);
    const float health = tick["fighters"][1]["health"].get<float>();
    const nlohmann::json* both[] = {&tick["skills"], &lastSkills};
    for (const nlohmann::json* skills : both)
      for (const nlohmann::json& skill : *skills) {
        EXPECT_EQ(skill["side"], "PLAYER");
        float& dealt = damageWhileAlive[skill["type"].get<std::string>()];
        if (lastHealth >= 0.0f && health < lastHealth) dealt += lastHealth - health;
      }
    lastHealth = health;
    lastSkills = tick["skills"];
  }
  fs::remove(trace);
  for (const char* kind : {"MiniBlast", "PierceSkillObject", "SkillObjectExplosionByPosition"}) {
    ASSERT_TRUE(damageWhileAlive.contains(kind)) << kind << " never appeared";
    EXPECT_GT(damageWhileAlive[kind], 0.0f) << kind;
  }
}

}  // namespace
}  // namespace tempest
