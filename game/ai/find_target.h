#pragma once
// FindTarget: how a computer-driven fighter finds the fighter it fights.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class BoxCollider2D;
}

namespace tempest::game {

class PlayerController;

class FindTarget : public engine::ComponentOf<FindTarget> {
 public:
  static constexpr const char* kTypeName = "FindTarget";

  /// Length of its own search ray.
  float findTargetLength = 0.0f;
  engine::Ref<PlayerController> characterController;
  /// The last opponent its own ray found.
  engine::Ref<PlayerController> enemyController;
  /// Wait of the turn-around search.
  float timeSwitchDirectionFindTarget = 0.0f;

  /// The opponent (the first fighter of the other side), or null outside a match.
  PlayerController* UpdateTargetEnemy();
  /// The first opponent on a `viewLength` ray along the fighter's facing, or null.
  PlayerController* CastFirstEnemy(float viewLength);
  /// Searches once along the facing; remembers and returns what it found.
  PlayerController* UpdateTargetEnemyOneTime();
  /// After a wait, turns a fighter whose AI has no target and looks for the player again.
  engine::Routine SwitchDirectionFindTarget();
  bool isSearching() const { return isRunningSwitchDirectionThread; }

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<engine::BoxCollider2D> box2D;
  bool isRunningSwitchDirectionThread = false;
};

}  // namespace tempest::game
