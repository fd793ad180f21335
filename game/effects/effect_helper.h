#pragma once
// EffectHelper: effects that animation or interface events ask for by index — explosions at the
// height of a marker, or at a marker, and the coins of a reward; copies come from its pool.
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/effects/effect_pool.h"

namespace tempest::game {

class EffectHelper : public engine::ComponentOf<EffectHelper> {
 public:
  static constexpr const char* kTypeName = "EffectHelper";

  /// The scene's helper, set on its first frame.
  inline static engine::Ref<EffectHelper> instance;

  /// Effect templates by index.
  std::vector<engine::TemplateRef> objects;
  /// transforms[0] gives the height of the player's explosions, transforms[1] the enemy's and
  /// their turn.
  std::vector<engine::Ref<engine::GameObject>> transforms;
  /// The coins of a reward.
  engine::TemplateRef coinItem;
  /// The player's fighter, whose x and turn the explosions take; the object this helper is on
  /// when none is set (the helper rides on the fighter whose clips call it).
  engine::Ref<engine::GameObject> player;

  /// objects[i] at the player's x and the height of transforms[1] (the enemy's skill) or
  /// transforms[0], turned as transforms[1] or as the player.
  engine::GameObject* GenExplosionEffect(int i, bool isSkillOfEnemy);
  /// objects[type] at the marker's position and turn.
  engine::GameObject* GenExplosionEffect(int type, const engine::GameObject& transformEffect);
  /// A coin burst at (x, -0.7, z) of `position`: always on the floor line.
  engine::GameObject* GenCoin(glm::vec3 position);

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// objects[i], or null (logged) outside the list.
  const engine::TemplateRef* Effect(int i) const;
  /// transforms[i], or null (logged) when absent.
  engine::GameObject* Marker(std::size_t i) const;

  EffectPool pool_;
};

}  // namespace tempest::game
