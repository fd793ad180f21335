/*
 * Connects the bool names in clips to component fields by running the components' own reflection,
 * and lists the names that nothing answers. FindBool sends a visitor through one component, and
 * HasBool repeats that over an object until one matches. FindUnanswered asks HasBool, or
 * AnswersOperation for calls, about the names in each state's clip. CheckTree applies it to the
 * objects that have an Animator, from the given root down.
 */
#include "engine/anim/animation_events.h"

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/content/field_visitor.h"
#include "engine/content/operations.h"
#include "engine/core/game_object.h"

namespace tempest::engine {
namespace {

// Finds one declared bool field of a component by name (the last declaration, as for
// operations).
class BoolFinder final : public FieldVisitor {
 public:
  explicit BoolFinder(std::string_view name) : name_(name) {}
  void VisitBool(const char* name, bool& value) override {
    // Overwriting an earlier match, instead of keeping the first, is what makes the last
    // declaration win.
    if (name && name_ == name) found = &value;
  }
  bool* found = nullptr;

 private:
  std::string_view name_;
};

}  // namespace

bool* AnimationEvents::FindBool(Component& component, std::string_view field) {
  BoolFinder finder(field);
  component.VisitFields(finder);
  return finder.found;
}

bool AnimationEvents::HasBool(GameObject& object, std::string_view field) {
  for (const auto& c : object.components())
    if (FindBool(*c, field)) return true;
  return false;
}

void AnimationEvents::FindUnanswered(GameObject& object, const AnimatorController& controller,
                                     std::vector<std::string>& out) {
  for (const AnimatorState& state : controller.states) {
    // Dereferenced without a check, so each state needs a clip; ReadAnimatorController sees to
    // that by giving an empty one to a state whose clip could not be read.
    const AnimationClip& clip = *state.clip;
    auto report = [&](const char* what, const std::string& name) {
      out.push_back(controller.name + ": state \"" + state.name + "\" (" + clip.name +
                    "): " + what + " \"" + name + "\": no component of \"" + object.name() +
                    "\" answers it");
    };
    for (const AnimationEvent& e : clip.events) {
      const bool call = e.kind == AnimationEvent::Kind::Call;
      if (call ? !AnswersOperation(object, e.name) : !HasBool(object, e.name))
        report(call ? "event" : "set", e.name);
    }
    for (const AnimationHold& h : clip.holds)
      if (!HasBool(object, h.field)) report("hold", h.field);
  }
}

void AnimationEvents::CheckTree(GameObject& root, std::vector<std::string>& out) {
  if (Animator* animator = root.GetComponent<Animator>()) {
    std::shared_ptr<const AnimatorController> controller;
    if (!animator->controllerPath.empty())
      controller = AnimationLibrary::Shared().LoadController(animator->controllerPath);
    // The controller loaded from the path goes first; the one the animator already holds is
    // checked when the path is empty or does not load.
    if (controller) {
      FindUnanswered(root, *controller, out);
    } else if (animator->controller()) {
      FindUnanswered(root, *animator->controller(), out);
    } else {
      out.push_back("\"" + root.name() + "\": its Animator has no controller that loads (\"" +
                    animator->controllerPath + "\")");
    }
  }
  for (int i = 0; i < root.childCount(); ++i) CheckTree(*root.GetChild(i), out);
}

}  // namespace tempest::engine
