#pragma once
// AnimationEvents: how a clip reaches the components of its object. A component answers an
// event by declaring the operation in its reflection, and offers a bool to holds and sets by
// declaring the field there, next to the rest of its fields:
//   void VisitFields(FieldVisitor& v) override {
//     v.Field("isDefend", isDefend);                             // a clip may hold it
//     v.Operation<&PlayerController::CastAttack>("CastAttack", this);  // a clip may call it
//   }
// A subclass that declares a name its base declared answers with its own (the later one).
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace tempest::engine {

class GameObject;
struct AnimatorController;

class AnimationEvents {
 public:
  /// Calls the operation `name` on every component of `object` that declares it; returns how
  /// many components answered.
  static int Dispatch(GameObject& object, std::string_view name, const AnimationEventArg& arg);
  /// Sets the bool `field` on every component of `object` that declares it; returns how many.
  static int SetBool(GameObject& object, std::string_view field, bool value);
  /// True when some component of `object` (live or template) declares the operation `name`.
  static bool Answers(const GameObject& object, std::string_view name);
  /// True when some component of `object` declares the bool `field`.
  static bool HasBool(const GameObject& object, std::string_view field);
  /// Appends one line per event, set or hold of `controller` that no component of `object`
  /// answers; the content check reports them.
  static void FindUnanswered(const GameObject& object, const AnimatorController& controller,
                             std::vector<std::string>& out);
};

}  // namespace tempest::engine
