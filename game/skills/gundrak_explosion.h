#pragma once
// GundrakExplosion: while spawning is on, a blast every spawnInterval at the spawn point, each
// turned a random whole number of degrees about z so the blasts spray every way. A blast takes
// the side of the skill object the spawner sits on.
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/effects/effect_pool.h"

namespace tempest::game {

class GundrakExplosion : public engine::ComponentOf<GundrakExplosion> {
 public:
  static constexpr const char* kTypeName = "GundrakExplosion";

  engine::TemplateRef blastPrefab;
  /// Spawning is on; switched by the animation.
  bool isSpawningBlast = false;
  float spawnInterval = 0.0f;
  /// Where blasts appear; the spawner itself when unset.
  engine::Ref<engine::GameObject> spawnTransform;

  /// A blast at the spawn point, turned 0 to 359 whole degrees about z.
  void SpawnBlast();

  void Start() override;
  /// A copy shown again counts its interval from the start.
  void OnEnable() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float currTime = 0.0f;  // seconds since the last blast
  EffectPool blasts_;
};

}  // namespace tempest::game
