/*
 * Connects a component to its owner's world, which keeps the routines and delayed calls. Without a
 * world, as on a template, delayed calls are dropped and the stop and cancel calls do nothing.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {

Transform& Component::transform() const { return owner_->transform(); }

World* Component::world() const { return owner_ ? owner_->world() : nullptr; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not repeat the hooks.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled && owner_ && owner_->world()) owner_->world()->ActivationHappened(this);
  // Otherwise only the flag changes: OnEnable and OnDisable run just for an awoken component on an
  // active object that is not being destroyed. The flag is already set by then, so the hooks see
  // the new value.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || destroying_) return;
  if (enabled) {
    OnEnable();
    owner_->world()->Woke(this);
  } else {
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log("Routine couldn't be started because the object '" + (owner_ ? owner_->name() : "") +
        "' is inactive");
    // 0 stands for no routine started.
    return 0;
  }
  return owner_->world()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (World* w = world()) w->routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (World* w = world()) w->routines().StopAll(this);
}

void Component::Invoke(const char* name, float delay, std::function<void()> call) {
  if (World* w = world()) w->delayedCalls().Add(this, name, delay, std::move(call));
}

void Component::CancelInvoke(const char* name) {
  if (World* w = world()) w->delayedCalls().Cancel(this, name);
}

bool Component::IsInvoking(const char* name) const {
  const World* w = world();
  return w && const_cast<World*>(w)->delayedCalls().IsPending(this, name);
}

}  // namespace tempest::engine
