#pragma once
// AnimationEvents: how a clip reaches the components of its object beyond calling operations
// (engine/content/operations.h does that): bool fields that holds and sets write, and the
// check that every event, set and hold of a controller has a component that answers it.
//
// A component offers both in its reflection, next to the rest of its fields:
//   void VisitFields(FieldVisitor& v) override {
//     v.Field("isDefend", isDefend);                                   // clips may hold it
//     v.Operation<&PlayerController::CastAttack>("CastAttack", this);  // clips may call it
//   }
#include <string>
#include <string_view>
#include <vector>

namespace tempest::engine {

class Component;
class GameObject;
struct AnimatorController;

class AnimationEvents {
 public:
  /// The bool `field` that `component` declares (its last declaration), or null.
  static bool* FindBool(Component& component, std::string_view field);
  /// True when some component of `object` (live or template) declares the bool `field`.
  static bool HasBool(GameObject& object, std::string_view field);
  /// Appends one line per event, set or hold of `controller` that no component of `object`
  /// answers.
  static void FindUnanswered(GameObject& object, const AnimatorController& controller,
                             std::vector<std::string>& out);
  /// The same for every animator in the tree under `root` (a template or scene object),
  /// loading controllers by path from the shared library; also names controllers that do
  /// not load. The content check runs it over each template.
  static void CheckTree(GameObject& root, std::vector<std::string>& out);
};

}  // namespace tempest::engine
