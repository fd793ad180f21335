#include "game/effects/particle_system_auto_destroy.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/effects/auto_destroy_object.h"
#include "game/effects/effect_pool.h"

namespace tempest::game {
namespace {

// An object that is part of an effect: it carries something, and only drawings, their clips and
// effect timers.
bool IsEffectPart(const engine::GameObject& object) {
  if (object.components().empty()) return false;  // a bare holder may be a spawn point
  for (const auto& c : object.components()) {
    const engine::Component* p = c.get();
    if (!dynamic_cast<const engine::Renderer*>(p) && !dynamic_cast<const engine::Animator*>(p) &&
        !dynamic_cast<const ParticleSystemAutoDestroy*>(p) && !dynamic_cast<const AutoDestroyObject*>(p) &&
        !dynamic_cast<const PooledEffect*>(p))
      return false;
  }
  return true;
}

}  // namespace

void ParticleSystemAutoDestroy::OnEnable() {
  if (auto* ps = GetComponent<engine::ParticleSystem>()) StartRoutine(RemoveAfter(ps->startLifetime));
}

engine::GameObject& ParticleSystemAutoDestroy::EffectRoot() const {
  engine::GameObject* root = &gameObject();
  // A pooled copy's root is where its pool placed it: nothing above belongs to it.
  while (!root->GetComponent<PooledEffect>() && root->parent() && IsEffectPart(*root->parent()))
    root = root->parent();
  return *root;
}

engine::Routine ParticleSystemAutoDestroy::RemoveAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  RemoveEffect(EffectRoot());
}

}  // namespace tempest::game
