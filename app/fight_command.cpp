#include "app/fight_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/content/asset_cache.h"
#include "engine/content/enum_names.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/input/scripted_input.h"
#include "game/match/fight_launcher.h"
#include "game/match/headless_match.h"

namespace tempest::app {
namespace {

// A script line: "TICK down|move|up FINGER X Y" (a touch in the 1920×1080 reference space,
// origin bottom-left) or "TICK key NAME down|up"; '#' starts a comment.
bool ParseScriptLine(const std::string& line, std::uint64_t& tick, engine::InputEvent& event) {
  std::istringstream in(line);
  std::string what;
  if (!(in >> tick >> what)) return false;
  if (what == "key") {
    std::string name, edge;
    if (!(in >> name >> edge)) return false;
    const engine::Key key = engine::KeyFromName(name.c_str());
    if (key == engine::Key::None || (edge != "down" && edge != "up")) return false;
    event = edge == "down" ? engine::InputEvent::KeyDown(key) : engine::InputEvent::KeyUp(key);
    return true;
  }
  engine::InputEventType type;
  if (what == "down") type = engine::InputEventType::PointerDown;
  else if (what == "move") type = engine::InputEventType::PointerMove;
  else if (what == "up") type = engine::InputEventType::PointerUp;
  else return false;
  engine::PointerId finger = 0;
  float x = 0.0f, y = 0.0f;
  if (!(in >> finger >> x >> y) || finger < 0) return false;
  event = engine::InputEvent::Pointer(type, finger, glm::vec2(x / 1920.0f, y / 1080.0f));
  return true;
}

}  // namespace

FightCommand::FightCommand(CLI::App& app) {
  app.add_option("--fight", fight_, "Open a fight between two characters (ids as the character list names them)")
      ->expected(2)
      ->type_name("PLAYER ENEMY");
  app.add_option("--stage", stage_, "Stage of the fight, its position in the stage list")->check(CLI::NonNegativeNumber);
  app.add_option("--level", level_, "Difficulty of the computer's fighter")
      ->check(CLI::IsMember({"EASY", "NORMAL", "HARD"}, CLI::ignore_case));
  app.add_option("--mode", mode_, "solo, or training (health refills, the enemy stands)")
      ->check(CLI::IsMember({"solo", "training"}, CLI::ignore_case));
  app.add_option("--max-seconds", maxSeconds_, "Headless fight: stop after this many seconds")->check(CLI::PositiveNumber);
  app.add_option("--script", script_, "Drive the fight from this file of timed touches and keys");
}

bool FightCommand::Wanted(bool headless) const { return !fight_.empty() || !headless; }

void FightCommand::Configure(engine::EngineHostOptions& options) const {
  game::FightOptions fight;
  if (fight_.size() == 2) {
    fight.player = fight_[0];
    fight.enemy = fight_[1];
  }
  options.characterArt = game::FightArt(fight);
  options.scriptedInput = !script_.empty();
}

bool FightCommand::QueueScript(engine::EngineHost& host) const {
  if (script_.empty()) return true;
  engine::ScriptedInput* input = host.input().scripted();
  std::ifstream file(script_);
  if (!input || !file) {
    std::fprintf(stderr, "Cannot read the script %s\n", script_.c_str());
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::uint64_t tick = 0;
    engine::InputEvent event;
    if (!ParseScriptLine(line, tick, event)) {
      std::fprintf(stderr, "%s:%d: expected \"TICK down|move|up FINGER X Y\" or \"TICK key NAME down|up\"\n",
                   script_.c_str(), number);
      return false;
    }
    input->QueueAt(tick, event);
  }
  return true;
}

int FightCommand::Run(engine::EngineHost& host, bool headless, std::uint64_t seed,
                      engine::EngineHost::LoopOptions loop) const {
  game::FightOptions fight;
  if (fight_.size() == 2) {
    fight.player = fight_[0];
    fight.enemy = fight_[1];
  }
  fight.stage = stage_;
  if (!level_.empty())
    if (auto level = engine::EnumValueOf(EnumNames(game::BotLevel{}), level_, true))
      fight.level = static_cast<game::BotLevel>(*level);
  fight.mode = engine::EnumValueOf(EnumNames(game::GameMode{}), mode_, true) == static_cast<int>(game::GameMode::TRAINING)
                   ? game::GameMode::TRAINING
                   : game::GameMode::SOLO;
  std::string error;
  if (!game::OpenFight(fight, host, error)) {
    std::fprintf(stderr, "Cannot open the fight: %s\n", error.c_str());
    return 2;
  }
  if (!QueueScript(host)) return 2;
  if (headless && script_.empty()) {
    std::printf("%s\n", game::PlayHeadlessMatch(host, maxSeconds_, seed).ToJson().c_str());
    return 0;
  }
  game::RunFight(host, std::move(loop));
  return 0;
}

}  // namespace tempest::app
