#pragma once
// SpecialEffectsHelper: the fight's hit effects — sparks, blasts, explosions and dust placed on
// a fighter or near a point, drawn on the "Effect" layer. Copies come from a pool, so steady play
// makes no objects; each copy ends itself (its timed removal, or its template's own remover).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/effects/effect_pool.h"

namespace tempest::engine {
class ParticleSystem;
}

namespace tempest::game {

class SpecialEffectsHelper : public engine::ComponentOf<SpecialEffectsHelper> {
 public:
  static constexpr const char* kTypeName = "SpecialEffectsHelper";

  /// The scene's helper: the first one woken while none lives.
  inline static engine::Ref<SpecialEffectsHelper> Instance;

  /// Hit sparks (particle-system templates); each hit picks one at random.
  std::vector<engine::TemplateRef> skillEffect;
  engine::TemplateRef miniBlastEffect;
  engine::TemplateRef bigExplosionEffect;
  engine::TemplateRef centerExplosionEffect;
  /// A dust puff (any template that removes itself).
  engine::TemplateRef dustEffect;
  /// Vertical spread of randomly placed effects, from the given point.
  float minDeltaY = 0.0f;
  float maxDeltaY = 0.0f;

  /// A copy of the particle-system template at (x, y, 0) with `rotation`, drawn on the "Effect"
  /// layer and removed after the system's start lifetime of game time; null (logged) when the
  /// template is not loaded or has no particle system at its root.
  void Start() override;

  engine::ParticleSystem* instantiate(const engine::TemplateRef& effect, glm::vec3 position, glm::quat rotation);

  /// A hit spark, one of skillEffect at random, on `enemy` (the centre of its box collider, with
  /// its rotation). Nothing, with a log line, when the list is empty or the object has no box.
  engine::ParticleSystem* GenRandomSkillEffect(engine::GameObject* enemy);
  engine::ParticleSystem* GenMiniBlastEffect(engine::GameObject* enemy);
  engine::ParticleSystem* GenBigExplosionEffect(engine::GameObject* enemy);
  engine::ParticleSystem* GenCenterExplosionEffect(engine::GameObject* enemy);
  /// A dust puff at the centre of the object's box collider, with its rotation; it removes
  /// itself as its template says.
  engine::GameObject* GenDustEffect1(engine::GameObject* gameobj);
  /// A copy of `effect` at the point's x, a random height between y + minDeltaY and
  /// y + maxDeltaY, z 0, unturned; it removes itself as its template says.
  engine::GameObject* GenerateRandomPositionEffect(const engine::TemplateRef& effect, glm::vec3 characterPosition);
  /// The same with one of skillEffect at random (the melee hit spark).
  engine::GameObject* GenerateRandomPositionEffectFromList(glm::vec3 characterPosition);
  /// Any effect template from the helper's pool at a pose, for whoever shows effects in this
  /// scene (a dust puff at a fighter's feet); it removes itself as its template says.
  engine::GameObject* SummonEffect(const engine::TemplateRef& effect, glm::vec3 position, glm::quat rotation);

  /// The pool the copies come from.
  const EffectPool& pool() const { return pool_; }

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// `effect` through instantiate() on the centre of `target`'s box collider.
  engine::ParticleSystem* OnBody(const engine::TemplateRef& effect, engine::GameObject* target);
  /// The centre of `target`'s box collider (at the object's depth), or false (logged) without one.
  static bool BoxCentre(const engine::GameObject* target, glm::vec3& centre);
  /// One of skillEffect, or null (logged) when the list is empty.
  const engine::TemplateRef* RandomSpark();

  EffectPool pool_;
  // Its own draws: which spark a hit shows must not change what the fight's random gives next.
  engine::Random random_{0x5eed5eedull};
};

}  // namespace tempest::game
