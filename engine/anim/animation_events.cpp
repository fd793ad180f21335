#include "engine/anim/animation_events.h"

#include "engine/anim/animator_controller.h"
#include "engine/content/field_visitor.h"
#include "engine/core/game_object.h"

namespace tempest::engine {
namespace {

// Finds one declared operation of a component by name; the last declaration wins, so a
// subclass that declares after its base overrides it.
class OperationFinder final : public FieldVisitor {
 public:
  explicit OperationFinder(std::string_view name) : name_(name) {}
  void VisitOperation(const char* name, const OperationBinding& binding) override {
    if (name && name_ == name) found = binding, any = true;
  }
  OperationBinding found{};
  bool any = false;

 private:
  std::string_view name_;
};

// Finds one declared bool field of a component by name.
class BoolFinder final : public FieldVisitor {
 public:
  explicit BoolFinder(std::string_view name) : name_(name) {}
  void VisitBool(const char* name, bool& value) override {
    if (name && name_ == name) found = &value;
  }
  bool* found = nullptr;

 private:
  std::string_view name_;
};

// Reflection walks take a mutable component; asking a template's is still read-only.
Component& Walkable(const Component& c) { return const_cast<Component&>(c); }

}  // namespace

int AnimationEvents::Dispatch(GameObject& object, std::string_view name,
                              const AnimationEventArg& arg) {
  const OperationArg callArg{arg.intParameter, arg.floatParameter, arg.stringParameter};
  int answered = 0;
  // By index: an operation may add components to the object while we walk it.
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    OperationFinder finder(name);
    components[i]->VisitFields(finder);
    if (!finder.any) continue;
    ++answered;
    finder.found.call(finder.found.self, callArg);
  }
  return answered;
}

int AnimationEvents::SetBool(GameObject& object, std::string_view field, bool value) {
  int set = 0;
  for (const auto& c : object.components()) {
    BoolFinder finder(field);
    c->VisitFields(finder);
    if (!finder.found) continue;
    *finder.found = value;
    ++set;
  }
  return set;
}

bool AnimationEvents::Answers(const GameObject& object, std::string_view name) {
  for (const auto& c : object.components()) {
    OperationFinder finder(name);
    Walkable(*c).VisitFields(finder);
    if (finder.any) return true;
  }
  return false;
}

bool AnimationEvents::HasBool(const GameObject& object, std::string_view field) {
  for (const auto& c : object.components()) {
    BoolFinder finder(field);
    Walkable(*c).VisitFields(finder);
    if (finder.found) return true;
  }
  return false;
}

void AnimationEvents::FindUnanswered(const GameObject& object, const AnimatorController& controller,
                                     std::vector<std::string>& out) {
  for (const AnimatorState& state : controller.states) {
    const AnimationClip& clip = *state.clip;
    auto report = [&](const char* what, const std::string& name) {
      out.push_back(controller.name + ": state \"" + state.name + "\" (" + clip.name +
                    "): " + what + " \"" + name + "\": no component of \"" + object.name() +
                    "\" answers it");
    };
    for (const AnimationEvent& e : clip.events) {
      const bool call = e.kind == AnimationEvent::Kind::Call;
      if (call ? !Answers(object, e.name) : !HasBool(object, e.name))
        report(call ? "event" : "set", e.name);
    }
    for (const AnimationHold& h : clip.holds)
      if (!HasBool(object, h.field)) report("hold", h.field);
  }
}

}  // namespace tempest::engine
