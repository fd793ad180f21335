#pragma once
// UtilSkillHelper: small switches a skill clip flips on its caster (protections, body type),
// and ray questions about the enemies ahead of it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class UtilSkillHelper : public engine::ComponentOf<UtilSkillHelper> {
 public:
  static constexpr const char* kTypeName = "UtilSkillHelper";

  // Animation events.
  void ChangeToUnshockable();
  void ChangeToNormal();
  /// The caster cannot be hurt (isImmortal) / can again.
  void SetDefend();
  void UnDefend();
  void ChangeToStaticBody();
  void ChangeToDynamicBody();

  /// Where a teleport of at most `maxRange` ahead would land: at the first enemy on the way,
  /// else `maxRange` ahead held to the stage's bounds; at the caster's height.
  glm::vec2 CastToGetTeleportPoint(float maxRange) const;
  /// The first enemy fighter on a `viewLength` ray from the caster's collider along its facing.
  PlayerController* CastFirstEnemy(float viewLength) const;
  /// Every enemy fighter on that ray, in hit order.
  std::vector<PlayerController*> CastAllEnemy(float viewLength) const;
  /// As CastFirstEnemy, the ray starting at `rayOrigional`.
  PlayerController* CastFirstEnemy(const engine::Transform& rayOrigional, float viewLength) const;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  PlayerController* FirstEnemyFrom(glm::vec2 origin, float viewLength) const;
  engine::Ref<PlayerController> characterController;
};

}  // namespace tempest::game
