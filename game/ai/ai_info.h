#pragma once
// AIInfo: one difficulty's tuning of the opponent AI: the distances it fights at, how long it
// waits between behaviours and the chances behind every random decision; it also carries the
// charge speeds the match gives to both sides' skill slots.
#include <cstdint>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/bot_level.h"

namespace tempest::game {

class AIInfo : public engine::DataAssetOf<AIInfo> {
 public:
  static constexpr const char* kTypeName = "AIInfo";

  // The shipped records, one per difficulty.
  static constexpr const char* kEasyPath = "data/ai/easy_ai_info.json";
  static constexpr const char* kNormalPath = "data/ai/normal_ai_info.json";
  static constexpr const char* kHardPath = "data/ai/hard_ai_info.json";
  /// The shipped record of `level` (the normal one for a value outside the enum).
  static const char* PathFor(BotLevel level);

  // Distances are metres, times seconds; every percent... field is a chance from 0 to 1 that
  // a uniform draw is compared with (each use says whether <, <= or >). The defaults are the
  // normal record's, so an AI made in code fights like a normal opponent.
  float atkViewLength = 1.3f;
  /// Stage edges as the run-away sees them: x <= minX or x >= maxX.
  float minX = -7.5f;
  float maxX = 7.5f;
  std::int32_t maxTimeChangeDirection = 5;
  float minDangerDistance = 3.0f;
  float maxDangerDistance = 4.5f;
  /// Cooldown speed factors while charging: the player's skill slots, the enemy's.
  float chargeSpeed = 3.0f;
  float enemyChargeSpeed = 2.5f;
  float dashAtkDistance = 4.0f;
  float closeDistance = 1.5f;
  float timeAfterSkill = 1.0f;
  float dangerDistance = 4.0f;
  float jumpbackDistance = 1.5f;
  float idleCooldown = 1.0f;
  float delaySwitchDirectionAttack = 0.5f;
  float delaySwitchDirectionSkill = 0.5f;
  float delayChangeBehaviourAfterRunaway = 0.8f;
  float percentDefend = 0.4f;
  float percentUseSKillIfAvailable = 0.35f;
  float percentDefendSpecialSkill = 0.35f;
  float percentDashAtk = 0.35f;
  float percentDogleSkill = 0.3f;
  float percentUseSkillWhileEnemyUnGetDamage = 0.5f;
  float percentTeleportWhenTouchEdge = 0.25f;
  float percentJumpWhenTouchEdge = 0.55f;
  float percentChargeWhenTouchEdge = 0.85f;
  float percentJumpBackInIdle = 0.2f;
  float percentChargeWhileIdle = 0.25f;
  float percentMoveBackInIdle = 0.2f;
  /// Drawn every frame of a run-away once periodTimeInRunaway has passed.
  float percentJumpWhileRunAway = 0.015f;
  float delayTimeAfterTeleport = 0.6f;
  /// Taps on its skill button per second while its beam is locked in a struggle.
  float struggleTapsPerSecond = 4.0f;

  void VisitFields(engine::FieldVisitor& v) override;
  /// Chances outside 0..1, negative distances or times and crossed bounds are reported and
  /// brought back into range, so a bad record still gives an opponent that plays.
  void AfterLoad(engine::ContentIssues& issues) override;
};

}  // namespace tempest::game
