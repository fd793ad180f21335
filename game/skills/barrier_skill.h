#pragma once
// BarrierSkill: a ray of rayLength across its caster, centred on it a unit above its feet,
// that strikes every enemy fighter it crosses once per cast, with one hit-stop for the cast.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/skills/ray_targets.h"

namespace tempest::game {

class PlayerController;

class BarrierSkill : public engine::ComponentOf<BarrierSkill> {
 public:
  static constexpr const char* kTypeName = "BarrierSkill";

  float rayLength = 0.0f;
  float damage = 0.0f;

  /// Animation event: a strong hit when 1, else a light hit without push-back.
  void BarrierCastAttack(std::int32_t isStrongAtk);
  /// Where the ray starts: half its length behind the caster, a unit up.
  glm::vec2 RayOrigin() const;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<PlayerController> playerController;
  RayTargets targets_;
};

}  // namespace tempest::game
