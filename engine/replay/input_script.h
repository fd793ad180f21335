#pragma once
// InputScript: a human-written JSON list of timed steps that drive a run as a player would:
// keys, taps and holds on named UI controls or screen points, the on-screen stick held at a
// value, screenshots, and a stop. Steps are checked once at load; a bad file is refused with
// its name, the JSON pointer and the problem.
//
//   {"steps": [
//     {"at": 0.5, "do": "hold", "key": "D", "for": 1.0},
//     {"at": 2.0, "do": "tap", "control": "AttackButton"},
//     {"tick": 150, "do": "joystick", "value": -0.8, "for": 0.5},
//     {"at": 3.0, "do": "press", "point": [0.9, 0.2]},
//     {"at": 3.5, "do": "release", "point": [0.9, 0.2]},
//     {"at": 4.0, "do": "screenshot", "file": "combo.png"},
//     {"at": 5.0, "do": "stop"}]}
//
// Times: "at" in seconds of real play (1/60 s ticks, so "at": 1 is tick 60) or "tick", the
// ticks run before the step's input is read (0: the first frame's input). Steps may come in
// any order; steps on the same tick keep theirs.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/key.h"

namespace tempest::engine {

enum class ScriptAction : std::uint8_t { Press, Hold, Release, Tap, Joystick, Screenshot, Stop };
enum class ScriptTarget : std::uint8_t { None, Key, Control, Point };

struct ScriptStep {
  std::uint32_t tick = 0;
  ScriptAction action = ScriptAction::Stop;
  ScriptTarget target = ScriptTarget::None;
  Key key = Key::None;
  /// A UI object's path from its root ("HUD/Buttons/Attack") or its name ("Attack"); for the
  /// joystick, empty means the scene's active stick.
  std::string control;
  /// A point as a fraction of the picture, bottom-left origin, y up.
  glm::vec2 point{0.0f};
  /// Joystick: the horizontal value to hold, -1 to 1.
  float value = 0.0f;
  /// Joystick: let go instead of holding.
  bool release = false;
  /// Hold (and a joystick step with "for"): ticks until the release; 0 for none.
  std::uint32_t durationTicks = 0;
  /// Screenshot: the PNG to write.
  std::string file;
  /// Where the step is in its file ("/steps/3"), for messages while it runs.
  std::string pointer;
};

struct InputScript {
  std::string path;
  /// Sorted by tick, file order within a tick.
  std::vector<ScriptStep> steps;
};

/// Ticks per second of script time.
inline constexpr double kScriptTicksPerSecond = 60.0;

/// Parses a script's text; `name` is the file named in errors ("file /pointer: problem").
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& out, std::string& error);
/// Reads and parses a script file.
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error);

}  // namespace tempest::engine
