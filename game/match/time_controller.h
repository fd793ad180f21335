#pragma once
// TimeController: two static switches of the global time scale, kept for scene controls that
// freeze the fight for a special skill and bring it back.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class TimeController : public engine::ComponentOf<TimeController> {
 public:
  static constexpr const char* kTypeName = "TimeController";

  /// Stops game time (time scale 0).
  static void FreezeTimeWhenUseSpecialSkill();
  /// Normal game time (time scale 1).
  static void NormalTime();
};

}  // namespace tempest::game
