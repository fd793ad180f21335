#pragma once
// PlayerController: one fighter of a match, the player's or the computer's: its state, side
// and facing, locomotion and jumps, melee and combos, hit reactions, energy actions and skill
// slots. Buttons, the AI and skill objects all drive it through these public operations; an
// operation that the fighter's state refuses returns without any effect.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/color.h"
#include "game/data/character_data_config.h"
#include "game/data/shared_values.h"
#include "game/fighter/abstract_character_controler.h"
#include "game/fighter/combo.h"
#include "game/fighter/hit_rules.h"
#include "game/fighter/type_object.h"
#include "game/support/callback.h"

namespace tempest::engine {
class AudioSource;
class BoxCollider2D;
class InputState;
class SpriteRenderer;
}  // namespace tempest::engine

namespace tempest::game {

class FightArena;
class FighterAI;
class FighterControls;
class GhostingContainer;
class PushForward;
class SkillStatus;

class PlayerController : public engine::ComponentOf<PlayerController, AbstractCharacterControler> {
 public:
  static constexpr const char* kTypeName = "PlayerController";

  enum class type_state : std::int32_t {
    IDLE = 0,
    MOVING = 1,
    FAST_MOVING = 2,
    DASHING = 3,
    ATTACKING = 4,
    DEFEND = 5,
    SKILL = 6,
    STUN = 7,
    CHARGE = 8,
    TELEPORTING = 9,
  };

  /// Stamina a teleport needs to start (strictly more than this).
  static constexpr float kTeleportStaminaThreshold = 2.5f;
  /// Stamina a hit taken while defending costs.
  static constexpr float kDefendedHitStamina = 0.2f;

  // --- Side, state and tuning -----------------------------------------------------------
  type_object currentTypeObject = type_object::PLAYER;
  type_state currentState = type_state::IDLE;
  engine::AssetRef<CharacterDataConfig> dataConfig;
  float moveSpeed = 0.0f;
  float normalMoveSpeed = 0.0f;
  float fastMoveSpeed = 0.0f;
  float jumpForce = 0.0f;
  float shockXForce = 0.0f;
  float shockYFoce = 0.0f;
  float pushBackForce = 0.0f;
  float lightPushBackForce = 0.0f;
  bool isJumping = false;
  std::int32_t maxTypeAtk = 0;
  float MAX_COMBO_TIME = 0.0f;
  float MAX_TIME_TO_IDLE = 0.0f;
  float delayTimeAtk = 0.0f;
  float attackLength = 0.0f;
  float attackAngle = 0.0f;
  std::vector<float> attackDamages;
  std::vector<float> skillAttackDamages;
  float currentAtkDamage = 0.0f;
  float delayTimeAfterSkill = 0.2f;
  float stunDelay = 0.0f;
  float shockDelay = 0.0f;
  std::vector<engine::Ref<SkillStatus>> skillStatus;

  /// The fighter that woke last.
  inline static engine::Ref<PlayerController> instance;

  engine::Ref<engine::BoxCollider2D> box2D;
  /// The computer brain on the fighter's object, if any.
  engine::Ref<FighterAI> aiController;
  /// The fight it is in, handed over by the spawner; none outside a match.
  engine::Ref<FightArena> arena;
  /// The controls that drive it (the player's fighter), set when they bind it.
  engine::Ref<FighterControls> controls;
  bool unGetDamageWhileLying = false;
  bool unShockable = false;
  bool isDoingCombo = false;
  bool isImmortal = false;
  bool isDefend = false;
  /// The computer drives this fighter of the player's side: its input and a person's aids are off.
  bool autoController = false;
  std::int32_t maxNumJump = 0;
  float defendValue = 0.0f;
  float recoverDefendSpeed = 0.0f;
  bool isTeleporting = false;
  bool isJumpingAtk = false;
  std::int32_t rightRotationY = 0;
  std::int32_t leftRotationY = 0;
  engine::Color GhostTintColor = engine::Color::clear();
  float EffectDuration = 0.0f;
  float SpawnRate = 0.0f;
  std::int32_t MaxGhosts = 0;
  float dashTime = 0.0f;
  float dashSpeed = 0.0f;
  float dashStaminaConsume = 1.2f;
  float teleportStaminaConsume = 2.0f;
  float dashAtkLength = 0.0f;
  engine::AssetRef<FloatValue> playerHealthData;
  engine::AssetRef<FloatValue> enemyHealthData;
  engine::AssetRef<FloatValue> playerStaminaData;
  engine::AssetRef<FloatValue> enemyStaminaData;

  // What happened to the fighter, for whatever stands on it (its AI, its skill helpers, the HUD,
  // the camera). Handlers read the fighter's fields.
  /// A hit stunned or threw it.
  Callback onDamaged;
  /// Back on its feet after a stun or a throw.
  Callback onRecovered;
  /// The last step of a combo started.
  Callback onComboEnded;
  /// A skill slot started its skill.
  Callback onSkillUsed;
  /// A skill clip ended; the fighter returns to IDLE shortly.
  Callback onSkillEnded;
  /// One of its blows struck an opponent.
  Callback onHitLanded;
  /// It is being knocked down (before it falls).
  Callback onKnockedDown;
  /// A dash, a push-back or a finishing blow kicked up dust at its feet.
  Callback onDustRaised;
  /// Attack or a skill was pressed while it casts (a locked beam pushes harder on each).
  Callback onCastTapped;
  /// It cast the ray of a blow (lastBlowRay says where), whether or not it struck.
  Callback onBlowCast;
  /// It took a hit with its guard up (pushed back, or only the lessened damage).
  Callback onBlocked;
  /// A skill key (S, D or F) was pressed on some fighter, just before its UseSkill; raised in
  /// debug builds only, for the skill damage measurement of the debug tools.
  inline static Callback onAnySkillKey;

  // The tutorial's hooks.
  Callback OnAttackSuccess;
  Callback OnJumpSuccess;
  Callback OnTeleportSuccess;
  Callback OnDashAttackSuccess;
  Callback OnSkill1Success;
  Callback OnSkill2Success;
  Callback OnSkill3Success;

  // --- Facing and locomotion -------------------------------------------------------------
  /// +1 when the fighter faces right (its y angle is rightRotationY), -1 otherwise.
  int GetIntDirection() const override;
  /// Turns to "right", or to the left for any other text; refused in SKILL and STUN.
  void ChangeDirection(std::string_view direction);
  /// Turns to the other side (same refusal).
  void SwitchDirection();
  /// Sets the y angle to 0 for "right" and 180 otherwise, whatever the state.
  void ForceChangeDirection(std::string_view direction);
  void ChangeToMoveRight();
  void ChangeToMoveLeft();
  void ChangeToFastMoveRight();
  void ChangeToFastMoveLeft();
  /// Walking, or running when already running, defending or charging.
  void ProcessMoveRight();
  void ProcessMoveLeft();
  void StopMove();
  void ChangeToIdle();
  void Jump();
  bool IsMoving() const;
  bool IsStun() const { return currentState == type_state::STUN; }
  bool IsStunned() const { return IsStun(); }
  bool IsUsingSkill() const { return currentState == type_state::SKILL; }
  bool IsCharging() const { return currentState == type_state::CHARGE; }
  /// The end of the "Start" intro clip.
  void StartEnd();
  /// Whether the fighter's own AI sees it at a stage edge.
  bool HasTouchEdgeScreen() const;

  // --- Body --------------------------------------------------------------------------------
  void ChangeToStaticBody();
  void ChangeToDynamicBody();
  void SetVelocityZero();
  /// Takes up the side `currentTypeObject` names: its shared health and stamina values, full,
  /// and its layer. The spawner calls it as soon as it sets the side, so
  /// a fighter made mid-frame is whole when first seen; its first frame takes it again.
  void TakeSide();
  /// Hands the fighter to its AI: the AI and its defend reflex switch on.
  void ActiveAI();

  // --- Melee ------------------------------------------------------------------------------
  void Attack();
  void StartDoingCombo() { isDoingCombo = true; }
  /// The attack button: a jump attack in the air, else the combo goes on while it is held.
  void PressAttack();
  void FinishDoingCombo() { isDoingCombo = false; }
  void JumpAttack();
  void DashAttack();
  bool CanDash() const;
  void DecreaseDashEnergy();
  /// Hit cast of an attack clip: a strong hit when `isStrongAtk` is not 0.
  void CastAttack(std::int32_t isStrongAtk);
  /// The unit direction CastAttack's ray takes: the facing, tilted by attackAngle.
  glm::vec2 AttackDirection() const;
  /// Hit cast of a combo's finishing blow.
  void CastLastHit();
  /// Starts the routine that returns to IDLE after an attack clip.
  void ReturnIdleAfterAttack();
  /// Hit-stop and camera shake of a landed blow.
  void StopHitEffect();
  void EnableGhostEffect();
  void DisableGhostEffect();

  // --- Taking hits and defending ----------------------------------------------------------
  virtual void GetLightAttack(float damage, bool isPushBackward);
  virtual void GetLastHit(float atkDamage);
  virtual void GetStrongAttack(float damage);
  void GetStrongAttack(float damage, float xForce, float yForce);
  /// A stunning hit that never kills and does not recover by itself.
  void GetSpecialHit(float damage, float xForce, float yForce);
  void GetStunForever(float damage);
  void GetStunForTime(float time);
  /// Knock-down: ends the fighter's own focus and held skill, lies it down, throws it back.
  void GetShock();
  void GetShock(float xForce, float yForce);
  void ChangeToBatTu();
  void ChangeToNonBatTu();
  void ChangeToNonShock();
  bool CanDefend() const;
  void ChangeToDefend();
  void ChangeToUnDefend();
  /// A defence that lasts timeDefendSpecialSkill against an opponent's special skill.
  void DefendSpecialSkill();
  bool IsDie() const;
  void RemoveComponentWhenDie();

  // --- Energy and skills ------------------------------------------------------------------
  void ChangeToCharge();
  void UnCharge();
  /// ChangeToCharge behind the charge gate.
  void Charge();
  /// The gate callers apply before ChangeToCharge.
  bool CanCharge() const;
  void ChangeToTeleport();
  bool CanTeleport() const;
  void DecreaseTeleportEnegry();
  void DecreaseFastMoveEnergy();
  float GetPercentStamina() const;
  /// Starts skill slot `index` (1 to 3) when it is ready.
  void UseSkill(std::int32_t index);
  /// Starts the routine that returns to IDLE after a skill clip.
  void ReturnIdleAfterUseSkill();

  // --- Layers and rays --------------------------------------------------------------------
  void ChangeToNormalLayer();
  void ChangeToInvisibleLayer();
  void ChangeToTeleportLayer();
  /// Every hit of a `castLength` ray from the collider's centre along the facing.
  const std::vector<engine::RaycastHit2D>& CastView(float castLength);
  /// Whether that ray meets an opponent.
  bool IsCastTarget(float rayCastLength);
  /// The fighter of a ray hit when it is on the other side, else null.
  PlayerController* OpponentOf(const engine::RaycastHit2D& hit) const;
  /// Centre of the fighter's collider, where its rays start (its position without one).
  glm::vec2 RayOrigin() const;
  /// The ray of a blow: from its origin along a unit direction, as far as its reach.
  struct BlowRay {
    glm::vec2 origin{0.0f};
    glm::vec2 direction{1.0f, 0.0f};
    float length = 0.0f;
  };
  /// The ray of the fighter's last blow.
  const BlowRay& lastBlowRay() const { return lastBlowRay_; }

  // Read-only views of run-time state, for the HUD, tools and tests.
  std::int32_t nextComboStep() const { return combo_.step(); }
  float comboTimeLeft() const { return combo_.timeLeft(); }
  std::int32_t jumpsSinceLanding() const { return currentNumJump; }
  float dashTimeInState() const { return timeInState; }
  const std::vector<engine::RaycastHit2D>& lastHits() const { return hits; }
  const engine::Ref<GhostingContainer>& ghostTrail() const { return _gcContainer; }

  // --- Hooks -----------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameInvisible() override {}
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void VisitFields(engine::FieldVisitor& v) override;
  /// attackDamages holds a damage for each of the maxTypeAtk combo steps, and at least three
  /// (entry 2 is also the jump attack's).
  void CheckFields(engine::ContentIssues& issues) const override;

 protected:
  std::vector<engine::RaycastHit2D> hits;

  /// Plays an animator state; a fighter without an animator plays nothing.
  void Play(std::string_view state);
  /// Stops the routines this controller started.
  void StopRoutines() { StopAllRoutines(); }

 private:
  // The walk and the run, to either side: refused while stunned, leaves charging.
  void ChangeToMove(const char* direction, bool fast);
  // Each frame.
  void MoveStep(float dt);
  void ProcessInput();
  void ReadKeyboard(const engine::InputState& input);
  void UseSkillByKey(std::int32_t index);
  void EnsureValues();

  // Melee.
  void CastHits(glm::vec2 direction, bool lastHit, std::int32_t isStrongAtk);
  void TurnToFace(PlayerController& target) const;
  engine::Routine ReturnIdleAfterAttackRoutine();

  // Hits.
  struct Hit {
    HitKind kind;
    float damage = 0.0f;
    glm::vec2 force{0.0f};  // a throw's or a seize's own force
    bool pushBack = false;  // a light hit pushes back
    float stunTime = 0.0f;  // a timed stun's length
  };
  /// The hit rules decide whether the hit is taken and how the fighter reacts; it reacts.
  void TakeHit(const Hit& hit);
  void React(HitReaction reaction, const Hit& hit);
  FighterCondition Condition() const;
  void DecreaseHealth(float damage);
  void ProcessWhenDie();
  /// Tells whoever listens (the AI) that a hit stunned or threw the fighter.
  void AIGetDamage();
  void PushBackwards(float force);
  void ApplyForce(glm::vec2 force);
  void ShockDown(float xForce, float yForce);
  engine::Routine ReturnIdleAfterStun();
  engine::Routine ReturnIdleAfterShock();
  engine::Routine ReturnIdleAfterStun(float time);
  engine::Routine IEChangeToIdleAfterDefend();

  // Energy.
  engine::Routine ReturnIdleAfterUseSkillRoutine();
  Callback* SkillCallback(std::int32_t index);

  float Delay = 0.1f;
  std::int32_t RestoreSpeed = 10;
  float ChangeTime = 0.05f;
  Combo combo_;  // the chain of blows: the next step and its window
  float currentTimeToIdle = 0.0f;
  std::int32_t currentNumJump = 0;
  engine::Ref<PushForward> pushForward;
  engine::Ref<GhostingContainer> _gcContainer;
  engine::Ref<engine::SpriteRenderer> _srSpriteRenderer;
  float timeInState = 0.0f;
  engine::AssetRef<FloatValue> fastMoveStaminaConsume;
  float timeDefendSpecialSkill = 0.0f;
  /// The fighter's own audio source, switched off on wake (the charge aura plays elsewhere).
  engine::Ref<engine::AudioSource> chargeLoopSound;
  glm::vec3 originPosition{0.0f};

  // Stand-ins for shared values a template left unset, so a fighter never reads a missing
  // value (logged on wake). Each fighter has its own; copies start fresh.
  struct OwnValue {
    OwnValue() = default;
    OwnValue(const OwnValue&) {}
    FloatValue value;
  };
  OwnValue ownHealth_, ownMaxHealth_, ownStamina_, ownMaxStamina_, ownFastMoveCost_;
  std::vector<engine::RaycastHit2D> viewHits_;
  BlowRay lastBlowRay_;
};

inline engine::EnumNameTable EnumNames(PlayerController::type_state) {
  static constexpr engine::EnumName k[] = {{"IDLE", 0},      {"MOVING", 1}, {"FAST_MOVING", 2}, {"DASHING", 3},
                                           {"ATTACKING", 4}, {"DEFEND", 5}, {"SKILL", 6},       {"STUN", 7},
                                           {"CHARGE", 8},    {"TELEPORTING", 9}};
  return k;
}

}  // namespace tempest::game
