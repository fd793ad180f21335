#pragma once
// ParticleSystemAutoDestroy: removes the effect its particle system belongs to once the system's
// particles have lived their lifetime. The effect is the system's object together with the
// ancestors that are nothing but effect themselves (drawings, clips, effect timers); the first
// ancestor with anything else — a fighter, a skill object, a spawn point — is what the effect
// was shown on, and it stays.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class ParticleSystemAutoDestroy : public engine::ComponentOf<ParticleSystemAutoDestroy> {
 public:
  static constexpr const char* kTypeName = "ParticleSystemAutoDestroy";

  /// Each time the effect is shown (a new copy wakes shown; a pooled copy is shown again), its
  /// removal is due after the particle system's start lifetime of game time.
  void OnEnable() override;
  /// The root of the effect this component's object belongs to.
  engine::GameObject& EffectRoot() const;

 private:
  engine::Routine RemoveAfter(float seconds);
};

}  // namespace tempest::game
