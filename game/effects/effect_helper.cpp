/*
 * Resolves effect templates and height markers by index, works out a pose and has the helper's own
 * EffectPool show a copy there. The lookups log a bad index and give null, and an explosion
 * request then returns null without summoning, so callers must expect null.
 */
#include "game/effects/effect_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::game {

void EffectHelper::Start() { instance = this; }

const engine::TemplateRef* EffectHelper::Effect(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= objects.size()) {
    engine::Log("EffectHelper: no effect " + std::to_string(i));
    return nullptr;
  }
  return &objects[static_cast<std::size_t>(i)];
}

engine::GameObject* EffectHelper::Marker(std::size_t i) const {
  engine::GameObject* marker = i < transforms.size() ? transforms[i].get() : nullptr;
  if (!marker) engine::Log("EffectHelper: no marker " + std::to_string(i));
  return marker;
}

engine::GameObject* EffectHelper::GenExplosionEffect(int i, bool isSkillOfEnemy) {
  const engine::TemplateRef* effect = Effect(i);
  // Both lookups run before either result is tested, so a call that lacks the template and the
  // marker logs both.
  engine::GameObject* height = Marker(isSkillOfEnemy ? 1 : 0);
  if (!effect || !height) return nullptr;
  const engine::Transform& fighter = player ? player->transform() : transform();
  const glm::quat turn = isSkillOfEnemy ? height->transform().rotation() : fighter.rotation();
  // The position mixes two sources: a fighter at x 3 and a marker at height 1.5 give (3, 1.5, 0),
  // whatever the fighter's own height and depth.
  return pool_.Summon(*world(), *effect, {fighter.position().x, height->transform().position().y, 0.0f}, turn);
}

engine::GameObject* EffectHelper::GenExplosionEffect(int type, const engine::GameObject& transformEffect) {
  const engine::TemplateRef* effect = Effect(type);
  if (!effect) return nullptr;
  const engine::Transform& at = transformEffect.transform();
  return pool_.Summon(*world(), *effect, at.position(), at.rotation());
}

engine::GameObject* EffectHelper::GenCoin(glm::vec3 position) {
  // The quaternion takes w first, so this is no turn at all. An unloaded coin template is logged
  // by Summon, which returns null.
  return pool_.Summon(*world(), coinItem, {position.x, -0.7f, position.z}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void EffectHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("objects", objects);
  v.Field("transforms", transforms);
  v.Field("coinItem", coinItem);
  v.Field("player", player);
}

}  // namespace tempest::game
