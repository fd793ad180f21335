#pragma once
// The fight's fields in every trace line (engine::TraceWriter), documented in the README:
//
//   "state": the match's GameState ("Playing"), "NullState" outside a fight;
//   "fighters": [{"side", "name", "position": [x, y], "facing": 1 | -1, "layer", "currentState",
//                 "animation", "health", "stamina", "isJumping", "isDefend",
//                 "protections": {"isImmortal", "unShockable", "unGetDamageWhileLying"},
//                 "cooldowns": [slot 1, 2, 3 seconds left], "ai": type_behaviour or null}];
//   "skills": [{"type", "side", "position": [x, y]}] for every live skill object;
//   "effects": [{"type", "position": [x, y]}]: each running ghost trail ("ghostTrail") and every
//              live particle system, named by its object;
//   "camera": {"position": [x, y], "size", "closeUp", "shaking"} or null;
//   "hud": {"bars": [{"side", "health", "stamina" (the fills shown, 0 to 1), "skillsReady": [3]}],
//           "damageCounters": [{"side" (whose damage), "shown", "text"}],
//           "panels": {name: shown}, "buttons": {name: shown},
//           "result": {"title", "stars"} or null} or null outside the fight scene;
//   "sounds": [names of the sounds asked for during this tick].
namespace tempest::game {

/// Adds the fight's fields to trace lines; calling it again changes nothing.
void RegisterFightTrace();

}  // namespace tempest::game
