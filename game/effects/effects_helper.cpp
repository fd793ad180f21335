#include "game/effects/effects_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"

namespace tempest::game {

void SpecialEffectsHelper::Awake() {
  if (!Instance) Instance = this;  // a second helper is neither used nor removed
}

// Every copy a fight can show at once is made with the scene, not mid-fight.
void SpecialEffectsHelper::Start() {
  for (const engine::TemplateRef& t : skillEffect) pool_.Reserve(*world(), t);
  for (const engine::TemplateRef* t : {&miniBlastEffect, &bigExplosionEffect, &centerExplosionEffect, &dustEffect})
    pool_.Reserve(*world(), *t);
}

engine::GameObject* SpecialEffectsHelper::SummonEffect(const engine::TemplateRef& effect, glm::vec3 position,
                                                       glm::quat rotation) {
  return world() ? pool_.Summon(*world(), effect, position, rotation) : nullptr;
}

engine::ParticleSystem* SpecialEffectsHelper::instantiate(const engine::TemplateRef& effect, glm::vec3 position,
                                                          glm::quat rotation) {
  const engine::Template* t = effect.get();
  if (t && t->root() && !t->root()->GetComponent<engine::ParticleSystem>()) {
    engine::Log("Effect " + effect.path() + " has no particle system at its root; nothing shown");
    return nullptr;
  }
  engine::GameObject* copy = SummonEffect(effect, {position.x, position.y, 0.0f}, rotation);
  if (!copy) return nullptr;
  auto* ps = copy->GetComponent<engine::ParticleSystem>();
  ps->SetSortingLayerName("Effect");
  copy->GetComponent<PooledEffect>()->ReleaseAfter(ps->startLifetime);
  return ps;
}

bool SpecialEffectsHelper::BoxCentre(const engine::GameObject* target, glm::vec3& centre) {
  const engine::BoxCollider2D* box = target ? target->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!box) {
    engine::Log((target ? target->name() : std::string("(none)")) + " has no box collider; no effect placed on it");
    return false;
  }
  centre = glm::vec3(box->bounds().center, target->transform().position().z);
  return true;
}

engine::ParticleSystem* SpecialEffectsHelper::OnBody(const engine::TemplateRef& effect, engine::GameObject* target) {
  glm::vec3 centre;
  if (!BoxCentre(target, centre)) return nullptr;
  return instantiate(effect, centre, target->transform().rotation());
}

const engine::TemplateRef* SpecialEffectsHelper::RandomSpark() {
  if (skillEffect.empty()) {
    engine::Log("SpecialEffectsHelper: skillEffect lists no hit spark; none shown");
    return nullptr;
  }
  return &skillEffect[static_cast<std::size_t>(random_.Range(0, static_cast<int>(skillEffect.size()) - 1))];
}

engine::ParticleSystem* SpecialEffectsHelper::GenRandomSkillEffect(engine::GameObject* enemy) {
  const engine::TemplateRef* spark = RandomSpark();
  return spark ? OnBody(*spark, enemy) : nullptr;
}

engine::ParticleSystem* SpecialEffectsHelper::GenMiniBlastEffect(engine::GameObject* enemy) {
  return OnBody(miniBlastEffect, enemy);
}

engine::ParticleSystem* SpecialEffectsHelper::GenBigExplosionEffect(engine::GameObject* enemy) {
  return OnBody(bigExplosionEffect, enemy);
}

engine::ParticleSystem* SpecialEffectsHelper::GenCenterExplosionEffect(engine::GameObject* enemy) {
  return OnBody(centerExplosionEffect, enemy);
}

engine::GameObject* SpecialEffectsHelper::GenDustEffect1(engine::GameObject* gameobj) {
  glm::vec3 centre;
  if (!BoxCentre(gameobj, centre)) return nullptr;
  return SummonEffect(dustEffect, centre, gameobj->transform().rotation());
}

engine::GameObject* SpecialEffectsHelper::GenerateRandomPositionEffect(const engine::TemplateRef& effect,
                                                                       glm::vec3 characterPosition) {
  const float y = random_.Range(characterPosition.y + minDeltaY, characterPosition.y + maxDeltaY);
  return SummonEffect(effect, {characterPosition.x, y, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::GameObject* SpecialEffectsHelper::GenerateRandomPositionEffectFromList(glm::vec3 characterPosition) {
  const engine::TemplateRef* spark = RandomSpark();
  return spark ? GenerateRandomPositionEffect(*spark, characterPosition) : nullptr;
}

void SpecialEffectsHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("skillEffect", skillEffect);
  v.Field("miniBlastEffect", miniBlastEffect);
  v.Field("bigExplosionEffect", bigExplosionEffect);
  v.Field("centerExplosionEffect", centerExplosionEffect);
  v.Field("dustEffect", dustEffect);
  v.Field("minDeltaY", minDeltaY);
  v.Field("maxDeltaY", maxDeltaY);
}

}  // namespace tempest::game
