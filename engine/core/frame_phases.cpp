/*
 * Gives a phase its table name; the strings must stay in the enum's order, and an out-of-range
 * value gives "?".
 */
#include "engine/core/frame_phases.h"

namespace tempest::engine {

const char* FramePhases::Name(Phase phase) {
  static constexpr const char* kNames[kCount] = {
      "input",     "first_frame", "fixed_hooks", "physics", "update",     "routines",
      "animation", "late_update", "visibility",  "draw",    "end_of_frame"};
  return phase < kCount ? kNames[phase] : "?";
}

}  // namespace tempest::engine
