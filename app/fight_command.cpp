#include "app/fight_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/content/asset_cache.h"
#include "engine/content/enum_names.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/input/scripted_input.h"
#include "engine/replay/input_script.h"
#include "game/debug/fight_session.h"
#include "game/match/fight_launcher.h"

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
  // A script takes over the window's input once the host is made, so the window stays live.
  options.characterArt = game::FightArt(Fight());
}

bool FightCommand::QueueScript(engine::ScriptedInput& input) const {
  std::ifstream file(script_);
  if (!file) {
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
    input.QueueAt(tick, event);
  }
  return true;
}

game::FightOptions FightCommand::Fight() const {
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
  return fight;
}

int FightCommand::Run(engine::EngineHost& host, bool headless, std::uint64_t seed,
                      engine::EngineHost::LoopOptions loop, const ReplayCommand& checks) const {
  game::FightRunOptions run;
  run.fight = Fight();
  run.seed = seed;
  run.maxSeconds = maxSeconds_;
  run.loop = std::move(loop);
  const bool jsonScript = engine::LooksLikeJsonScript(script_);
  if (jsonScript)
    run.scriptPath = script_;
  else
    run.externalInput = !script_.empty();
  checks.Apply(run);
  game::FightSession session(host);
  std::string error;
  if (!session.Open(run, error)) {
    std::fprintf(stderr, "Cannot open the fight: %s\n", error.c_str());
    return 2;
  }
  if (run.externalInput && !QueueScript(session.TakeOverInput())) return 2;
  const game::FightRunResult result = session.Run();
  if (headless) std::printf("%s\n", result.outcome.ToJson().c_str());
  checks.Report(result);
  if (result.scriptErrors > 0) {
    std::fprintf(stderr, "%d step(s) of %s could not be carried out (see the log above).\n", result.scriptErrors,
                 script_.c_str());
    return 3;
  }
  return 0;
}

}  // namespace tempest::app
