/*
 * Turns the operation and bool field names used by animation clips into direct bindings on an
 * object's components, so that firing an event need not search them again. Prepare binds a clip's
 * names ahead; Call and SetBool bind a name on first use if it is not there yet. All three first
 * drop the cache if the component list has changed. Bindings of one name lie next to each other in
 * a flat list, so the index of the first is enough to visit them all.
 */
#include "engine/anim/animation_bindings.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_events.h"
#include "engine/content/operations.h"
#include "engine/core/game_object.h"

namespace tempest::engine {
namespace {

// Index of the first entry bound under `name`, or the list's size.
template <class List>
std::size_t FindName(const List& list, std::string_view name) {
  std::size_t i = 0;
  while (i < list.size() && list[i].name != name) ++i;
  return i;
}

}  // namespace

void AnimationBindings::Revalidate(const GameObject& object) {
  const auto& components = object.components();
  const ObjectId last = components.empty() ? ObjectId{} : components.back()->id();
  // Comparing the last id as well as the count catches a last component swapped for another, where
  // the count stays the same.
  if (components.size() == componentCount_ && last == lastComponent_) return;
  Clear();
  // Recorded after Clear, which resets both values.
  componentCount_ = components.size();
  lastComponent_ = last;
}

std::size_t AnimationBindings::BindOperation(GameObject& object, std::string_view name) {
  std::size_t first = FindName(operations_, name);
  if (first == operations_.size()) {
    for (const auto& c : object.components())
      if (auto op = FindOperation(*c, name)) operations_.push_back({name, c.get(), *op});
    // An entry without an owner remembers that nothing answers this name, which spares the next
    // lookup a search; Call skips it.
    if (first == operations_.size()) operations_.push_back({name, nullptr, {}});
  }
  return first;
}

std::size_t AnimationBindings::BindBool(GameObject& object, std::string_view field) {
  std::size_t first = FindName(bools_, field);
  if (first == bools_.size()) {
    for (const auto& c : object.components())
      if (bool* b = AnimationEvents::FindBool(*c, field)) bools_.push_back({field, c.get(), b});
    if (first == bools_.size()) bools_.push_back({field, nullptr, nullptr});
  }
  return first;
}

void AnimationBindings::Prepare(GameObject& object, const AnimationClip& clip) {
  Revalidate(object);
  for (const AnimationEvent& e : clip.events)
    if (e.kind == AnimationEvent::Kind::Call)
      BindOperation(object, e.name);
    else
      BindBool(object, e.name);
  for (const AnimationHold& hold : clip.holds) BindBool(object, hold.field);
}

int AnimationBindings::Call(GameObject& object, std::string_view name, const OperationArg& arg) {
  Revalidate(object);
  const std::size_t first = BindOperation(object, name);
  int answered = 0;
  // By index and re-checked: an operation may change this object's components or animator.
  for (std::size_t i = first; i < operations_.size() && operations_[i].name == name; ++i) {
    Component* c = operations_[i].owner.get();
    if (!c || !c->enabled()) continue;
    // Copied out because the call may change the list and leave a reference into it dangling.
    const OperationBinding binding = operations_[i].binding;
    binding.call(binding.self, arg);
    ++answered;
  }
  return answered;
}

// Unlike Call, this also writes to disabled components. The result is the number of fields set, 0
// if none matches.
int AnimationBindings::SetBool(GameObject& object, std::string_view field, bool value) {
  Revalidate(object);
  const std::size_t first = BindBool(object, field);
  int set = 0;
  for (std::size_t i = first; i < bools_.size() && bools_[i].name == field; ++i)
    if (bools_[i].owner.get()) {  // the field lives inside its component
      *bools_[i].field = value;
      ++set;
    }
  return set;
}

void AnimationBindings::Clear() {
  operations_.clear();
  bools_.clear();
  componentCount_ = 0;
  lastComponent_ = {};
}

}  // namespace tempest::engine
