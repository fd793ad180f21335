/*
 * Keeps the enabled animators in a list sorted by creation serial and walks it once per frame,
 * handing each one the scaled or unscaled frame time. The list keeps its size during the walk: an
 * animator that leaves becomes a null entry, and one that joins waits in a second list. After the
 * walk the nulls are dropped and the waiting animators merged in.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace tempest::engine {
namespace {

bool BySerial(const Animator* a, const Animator* b) {
  return a->creationSerial() < b->creationSerial();
}

void InsertSorted(std::vector<Animator*>& list, Animator* animator) {
  list.insert(std::upper_bound(list.begin(), list.end(), animator, BySerial), animator);
}

}  // namespace

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* system = world.GetSystem<AnimationSystem>()) return *system;
  return world.AddSystem<AnimationSystem>(world);
}

void AnimationSystem::Add(Animator* animator) {
  if (advancing_)
    joining_.push_back(animator);
  else
    InsertSorted(animators_, animator);
}

void AnimationSystem::Remove(Animator* animator) {
  // An animator enabled and disabled again within one pass is waiting here and has no entry in the
  // main list.
  std::erase(joining_, animator);
  // Null entries may sit anywhere mid-pass, so search by value, not by serial.
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  if (advancing_) {
    *it = nullptr;
    compact_ = true;
  } else {
    animators_.erase(it);
  }
}

std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                [](const Animator* a) { return a != nullptr; })) +
         joining_.size();
}

void AnimationSystem::Animate() {
  const GameTime& time = world_.time();
  advancing_ = true;
  // By index: an event may enable or disable animators while we walk the list.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                 : time.deltaTime);
  }
  advancing_ = false;
  // Nulls must go before the merge below, because BySerial dereferences every entry it compares.
  if (compact_) {
    std::erase(animators_, nullptr);
    compact_ = false;
  }
  for (Animator* a : joining_) InsertSorted(animators_, a);
  joining_.clear();
}

}  // namespace tempest::engine
