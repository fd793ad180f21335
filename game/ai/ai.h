#pragma once
// AI: the computer's fighter's behaviour machine. Each frame it acts on its behaviour through
// the same fighter operations the player's buttons use; timed behaviour routines pick the next
// behaviour with random draws against the difficulty's AIInfo record. Hits suspend it until
// the fighter gets up again.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_2d.h"
#include "game/ai/ai_info.h"
#include "game/ai/type_behaviour.h"
#include "game/data/game_setting_config.h"
#include "game/fighter/fighter_ai.h"

namespace tempest::engine {
class BoxCollider2D;
}

namespace tempest::game {

class DefendAI;
class FindTarget;
class PlayerController;
class SkillControlHelper;
class SkillStatus;

class AI : public engine::ComponentOf<AI, FighterAI> {
 public:
  static constexpr const char* kTypeName = "AI";
  /// The fighter's skill slots, numbered 1 to 3.
  static constexpr int kSkillSlots = 3;

  // Fields in the order content declares them; the private ones sit at the end.
  type_behaviour current_behaviour = type_behaviour::SIMPLE_ATTACK;
  /// The AI's own fighter, taken on wake.
  engine::Ref<PlayerController> characterController;
  /// The fighter's collider, taken on wake; the views start at its centre.
  engine::Ref<engine::BoxCollider2D> box2D;
  /// What the last view met.
  std::vector<engine::RaycastHit2D> hits;
  /// The target fighter.
  engine::Ref<PlayerController> enemy;
  engine::Ref<FindTarget> findTargetScript;
  float defendViewLength = 2.0f;
  /// Turn-arounds counted by the turn-around routines.
  std::int32_t currentTimeChangeDirection = 0;
  /// Entry n-1: how far skill slot n reaches; the AI walks until its view meets the target.
  std::array<float, kSkillSlots> skillViewsLength{7.0f, 5.5f, 3.0f};
  /// Entry n-1: skill n waits, charging, until the target stands still on the ground.
  std::array<bool, kSkillSlots> skillWaitPlayerIdle{false, false, true};
  /// The skill slot (1-3) SKILL_ATTACK walks toward and casts.
  std::int32_t indexUsingSkill = 1;
  bool faceRight = false;
  /// Set when a behaviour is entered; its one-time decisions clear it.
  bool firstTimeInState = false;
  /// The jump decision is used up: no run-away jump until the AI next enters IDLE or DEFEND.
  bool hasJumpInIdleState = false;
  float currentTimeInRunaway = 0.0f;
  /// From this much time in RUN_AWAY on, the AI may jump.
  float periodTimeInRunaway = 1.0f;
  bool isSafe = false;
  bool hasTouchEdgeScreen = false;
  bool hasSwitchDirectionAttack = false;
  /// The fighter is casting a skill (set by the fighter's UseSkill).
  bool isUsingSkill = false;
  /// A run-away is safe from this distance to the target.
  float dangerDistance = 4.0f;
  engine::AssetRef<AIInfo> aiInfo;
  float TEST_TIME_DELAY_IN_STATE = 0.0f;
  /// A behaviour routine is waiting; one guard for all of them. The fighter clears it when a
  /// hit suspends the AI.
  bool isRunningCoroutine = false;

  // --- Entry points for the fighter, DefendAI and the skills -----------------------------
  /// The fighter got up after a stun or a knock-down: the AI picks a behaviour again.
  void AwakeAfterShock();
  /// The last step of a combo: the AI idles.
  void ChangeToIdleAfterCombo();
  /// The fighter's skill clip ended: AFTER_SKILL, then IDLE.
  void ChangeToIdleAfterSKill();
  /// Switches the AI and its defence reflex on.
  void Activate() override;
  /// Hands the fighter, on whichever side it stands, to the computer at `level` in place of
  /// the settings' difficulty: its views look for the other side, its own input is ignored,
  /// and the AI and its defence reflex switch on. Matches of the computer against itself.
  void DriveAt(BotLevel level);
  /// An enemy fighter defends by reflex from its first frame; the player's does not.
  void SetDefendReflex(bool on) override;
  /// The defence reflex saw a threat: defend when the fighter can.
  void ChangeToDefend();
  /// The defence is over: IDLE.
  void AIChangeToIdle();
  /// The opponent's special skill starts its focus: defend against it by chance.
  void DefendSpecialSkill() override;
  /// Same effect as a hit that suspends the AI.
  void GetDamage();
  /// Enters SIMPLE_ATTACK.
  void ChangeToAttack();

  // --- Questions ------------------------------------------------------------------------
  /// The fighter stands at or beyond a stage edge of the tuning record.
  bool HasTouchEdgeScreen() const override;
  /// -1 when the fighter's y angle is its leftRotationY, +1 otherwise.
  int GetIntDirection() const;
  /// A target is set and one of the fighter's skill slots is ready.
  bool CanUseSkill() const;
  /// The farthest-reaching slot (from 0) when the target stands beyond every view and that
  /// slot is ready; -1 otherwise.
  int SmartChooseSkill() const;
  /// A ready slot (1-3) drawn at random; the caller has checked CanUseSkill.
  int GetRandomSkillIndex();
  float CaculateDistanceFromPlayer() const;
  bool IsEnemyToRight() const;
  bool IsPlayerBehind() const;
  /// Enough stamina, and the target between closeDistance (excluded) and dashAtkDistance.
  bool ChanceToDashAttack() const;
  /// Every hit of a view `castViewLength` long along the AI's facing, into `hits`.
  const std::vector<engine::RaycastHit2D>& CastView(float castViewLength);
  static bool IsHitPlayer(const std::vector<engine::RaycastHit2D>& viewHits);
  /// The record in use; the normal defaults while none is set.
  const AIInfo& Info() const;

  // Read-only views of private state, for the overlay and tests.
  bool hasDodgeDecision() const { return hasDogleSkill; }
  float runAwayTimeLimit() const { return totalTimeRunAway; }
  const std::string& currentRoutine() const { return currCoroutine; }

  // --- Behaviour routines (one waits at a time: isRunningCoroutine) ----------------------
  engine::Routine ChangeBehaviour(float delayTime);
  engine::Routine ChangeBehaviourAfterRunaway();
  engine::Routine ChangeBehaviourAfterTeleport();
  engine::Routine ChangeToIdleAfterSkillThread();
  engine::Routine SwitchDirectionAttackThread();
  engine::Routine SwitchDirectionSkillThread();

  // --- Hooks -----------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// Listens to its fighter's events (on wake).
  void Listen(PlayerController& fighter);
  // The fighter's events, as the AI hears them.
  void OnFighterDamaged();
  void OnFighterRecovered();
  void OnFighterComboEnded();
  void OnFighterSkillUsed();
  void OnFighterSkillEnded();

  /// Picks the record of the chosen difficulty.
  void LoadAIParameters();
  /// The view's layer mask from objLayerMask, which names the player's side's layers: on the
  /// player's side the view looks for the enemy's instead.
  void MakeViewMask(bool playerSide);
  /// The fighter the AI fights: the first of the other side.
  const PlayerController* Opponent() const;
  void ChangeToSkillAttack();
  void ChangeToRunAway();
  void ResetRunAway();
  void ChargeIfPossible();
  void WalkForward();
  void RotateToPlayer();
  void StartBehaviourRoutine(const char* label, engine::Routine routine);
  float Draw();
  int DrawInt(int a, int b);
  bool SkillReady(int slotIndex) const;
  bool AnySkillReady() const;

  void SimpleAttackStep();
  void SkillAttackStep();
  void IdleStep();
  void RunAwayStep(float dt);
  void EdgeStep();
  /// While its beam is locked, taps its skill button at the record's rate.
  void TapInStruggle(float dt);

  std::vector<engine::Ref<SkillStatus>> skills;
  engine::Ref<DefendAI> defendAi;
  engine::Ref<SkillControlHelper> skillControl;
  float sinceStruggleTap = 0.0f;
  float totalTimeRunAway = 0.0f;
  /// The dodge decision for the opponent's current skill is made.
  bool hasDogleSkill = false;
  /// Layers the attack and skill views see, by name; the mask is made on wake.
  std::vector<std::string> objLayerMask{"Player"};
  int objLayerBits_ = 0;
  engine::AssetRef<AIInfo> easyAIInfo, normalAIInfo, hardAIInfo;
  engine::AssetRef<GameSettingConfig> gameSettingConfig;
  /// DriveAt's difficulty, which the settings' one gives way to.
  std::optional<BotLevel> drivenLevel_;
  float timeInState = 0.0f;
  /// Label of the behaviour routine started last, for the developer overlay.
  std::string currCoroutine = "NONE";
};

}  // namespace tempest::game
