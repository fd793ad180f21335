#pragma once
// The fight's fields in every trace line (engine::TraceWriter), documented in the README:
//
//   "state": the match's GameState ("Playing"), "NullState" outside a fight;
//   "fighters": [{"side", "name", "position": [x, y], "facing": 1 | -1, "currentState",
//                 "animation", "health", "stamina", "isJumping", "isDefend",
//                 "protections": {"isImmortal", "unShockable", "unGetDamageWhileLying"},
//                 "cooldowns": [slot 1, 2, 3 seconds left], "ai": type_behaviour or null}];
//   "skills": [{"type", "side", "position": [x, y]}] for every live skill object.
namespace tempest::game {

/// Adds the fight's fields to trace lines; calling it again changes nothing.
void RegisterFightTrace();

}  // namespace tempest::game
