// AI: wake, first frame and each frame's behaviour steps, the shared steps and the questions
// the behaviours ask.
#include "game/ai/ai.h"
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "game/ai/defend_ai.h"
#include "game/ai/find_target.h"
#include "game/data/game_mod_data.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/skill_control_helper.h"
#include "game/support/listen.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

// The first remainder keeps the sign of a negative angle, so 360 is added before the second one;
// results lie in 0 to 359. For example -90 stays -90, becomes 270 and ends as 270, while 450 gives
// 90.
int NormalisedDegrees(int degrees) { return ((degrees % 360) + 360) % 360; }

// The roster of the fight `self` is in, if it keeps one.
const CharacterHolder* Holder(const PlayerController& self) {
  const FightArena* arena = self.arena.get();
  // Null both without an arena and with an arena that has no roster, so callers need a single
  // check and a fallback of their own.
  return arena ? arena->fighters() : nullptr;
}

}  // namespace

// --- Wake, first frame, each frame ----------------------------------------------------------

void AI::Awake() {
  box2D = GetComponent<engine::BoxCollider2D>();
  characterController = GetComponent<PlayerController>();
  defendAi = GetComponent<DefendAI>();
  skillControl = GetComponent<SkillControlHelper>();
  // This is the member AI::Listen below, which subscribes to each of the fighter's events. Its
  // handlers test enabled() themselves, because events can arrive while the AI is switched off.
  if (PlayerController* self = characterController.get()) Listen(*self);
  MakeViewMask(false);  // the computer's fighter is the enemy's until DriveAt says otherwise
}

// Rebuilds the view bits from zero, so it can run again when the AI changes sides. For the
// player's side the name "Player" is swapped for "Enemy" and other names stay as they are; a layer
// with index 3 adds the bit 1 << 3, which is 8.
void AI::MakeViewMask(bool playerSide) {
  objLayerBits_ = 0;
  for (const std::string& name : objLayerMask) {
    // Both outcomes of the conditional give a temporary string here, and binding it to a const
    // reference keeps it alive to the end of the loop body.
    const std::string& seen = playerSide && name == "Player" ? std::string("Enemy") : name;
    const int layer = engine::LayerMask::NameToLayer(seen);
    // Shifting by a negative index would be undefined, so an unknown name must not reach the
    // shift.
    if (layer < 0)
      engine::Log(gameObject().name() + ": AI view layer '" + seen + "' does not exist; left out");
    else
      objLayerBits_ |= 1 << layer;
  }
}

void AI::Start() {
  findTargetScript = GetComponent<FindTarget>();
  PlayerController* self = characterController.get();
  if (!self) {
    engine::Log(gameObject().name() + ": AI without a PlayerController does nothing");
    return;
  }
  // SkillReady reads these entries, and it answers false for a slot the list does not reach.
  skills = self->skillStatus;
  faceRight = self->GetIntDirection() == 1;
  firstTimeInState = true;
  LoadAIParameters();
}

// Runs from Start and again from DriveAt. It replaces aiInfo only when a filled record is found
// for the level, so a failed choice leaves the earlier record in use.
void AI::LoadAIParameters() {
  if (const GameSettingConfig* settings = gameSettingConfig.get()) {
    const engine::AssetRef<AIInfo>* chosen = nullptr;
    // A level given to DriveAt wins over the one in the settings: with HARD driven and EASY
    // configured, hardAIInfo is taken. A level outside the three cases leaves chosen null and the
    // record untouched.
    switch (drivenLevel_.value_or(settings->botLevel)) {
      case BotLevel::EASY: chosen = &easyAIInfo; break;
      case BotLevel::NORMAL: chosen = &normalAIInfo; break;
      case BotLevel::HARD: chosen = &hardAIInfo; break;
    }
    // A difficulty without its record keeps the one set in the editor rather than none.
    if (chosen && *chosen)
      aiInfo = chosen->get();
    else if (chosen)
      engine::Log(gameObject().name() + ": AI has no record for the chosen difficulty; keeps its own");
  } else {
    engine::Log(gameObject().name() + ": AI gameSettingConfig not set; keeps its own record");
  }
  if (!aiInfo) engine::Log(gameObject().name() + ": AI has no AIInfo; the normal defaults are used");
  // Holds until the first run away, where ResetRunAway draws a new distance from the record's
  // range.
  dangerDistance = Info().dangerDistance;
}

// Never fails: without a record it returns a function-local static that lives to the end of the
// program, so callers read thresholds without a null check.
const AIInfo& AI::Info() const {
  static const AIInfo defaults;
  const AIInfo* info = aiInfo.get();
  return info ? *info : defaults;
}

// The order matters. The target and faceRight are refreshed first because the behaviour steps read
// them, and the struggle taps come before the target check so that they go on even when there is
// no enemy.
void AI::Update() {
  PlayerController* self = characterController.get();
  if (!self) return;
  // The search runs only while the reference is empty, so a target once found is kept until it
  // reads as null.
  if (!enemy)
    if (FindTarget* f = findTargetScript.get()) enemy = f->UpdateTargetEnemy();
  faceRight = self->GetIntDirection() == 1;
  TapInStruggle(engine::Time().deltaTime);
  // Without a target (before the spawn, after it is destroyed) there is nothing to fight.
  if (!enemy) return;
  // One step at most runs per frame; a step that changes current_behaviour takes effect on the
  // next frame.
  switch (current_behaviour) {
    case type_behaviour::SIMPLE_ATTACK: SimpleAttackStep(); break;
    case type_behaviour::SKILL_ATTACK: SkillAttackStep(); break;
    case type_behaviour::IDLE: IdleStep(); break;
    case type_behaviour::RUN_AWAY: RunAwayStep(engine::Time().deltaTime); break;
    default: break;  // AFTER_SKILL, DAMAGED, DEFEND and TEMPORARY wait for a routine or a call
  }
}

// Collects frame time and presses the skill again each time a full tap interval has passed, while
// the controlled beam is locked. With a rate of 4 the interval is 0.25 s: frames of 0.1 s add up
// to 0.1, 0.2 and 0.3, the third one taps and 0.05 is carried on.
void AI::TapInStruggle(float dt) {
  PlayerController& self = *characterController;
  const SkillControlHelper* control = skillControl.get();
  // The cast gives null when nothing is controlled or the controlled skill is of another type, and
  // both count as no struggle.
  const auto* beam = control ? dynamic_cast<const KelmoSkillObject*>(control->controlled()) : nullptr;
  const float rate = Info().struggleTapsPerSecond;
  // The test of rate also protects the division below. Leaving the struggle clears the time, so
  // the next one starts with a full interval.
  if (!beam || !beam->isLocked() || !self.IsUsingSkill() || rate <= 0.0f) {
    sinceStruggleTap = 0.0f;
    return;
  }
  sinceStruggleTap += dt;
  if (sinceStruggleTap < 1.0f / rate) return;
  // Subtracting the interval instead of clearing keeps the remainder, without which the taps would
  // fall behind the rate. At most one tap is made per call, even after a long frame.
  sinceStruggleTap -= 1.0f / rate;
  self.UseSkill(indexUsingSkill);  // pressed while casting: a tap
}

// --- Behaviours -----------------------------------------------------------------------------

void AI::SimpleAttackStep() {
  // Like the other steps, this one dereferences the fighter and the enemy unchecked; Update has
  // tested both before calling it. In order of priority it attacks a target in view, turns to one
  // behind, or closes in.
  PlayerController& self = *characterController;
  CastView(Info().atkViewLength);
  if (!hits.empty() && IsHitPlayer(hits)) {
    self.Attack();
    return;
  }
  if (IsPlayerBehind()) {
    // The flag keeps the turning routine from being started again on each frame the target stays
    // behind; ChangeToAttack clears it.
    if (!hasSwitchDirectionAttack) {
      hasSwitchDirectionAttack = true;
      StartBehaviourRoutine("SwitchDirectionAttackThread", SwitchDirectionAttackThread());
    }
    return;
  }
  // The flag is used up only once a dash is possible, so the single draw waits for the right
  // distance and enough stamina. With percentDashAtk at 0.3 a draw of 0.2 dashes and 0.5 does not.
  if (firstTimeInState && ChanceToDashAttack()) {
    firstTimeInState = false;
    if (Draw() < Info().percentDashAtk) self.DashAttack();
  }
  WalkForward();
  // The flag is set before the draw, so a failed draw is not repeated on the following frames of
  // the skill; ChangeToAttack allows a new one.
  if (enemy->currentState == State::SKILL && !hasDogleSkill) {
    hasDogleSkill = true;
    if (Draw() < Info().percentDogleSkill) self.Jump();
  }
}

void AI::SkillAttackStep() {
  // OnFighterSkillUsed sets this flag, which stops the step from asking for the skill again;
  // ChangeToSkillAttack clears it for the next choice.
  if (isUsingSkill) return;
  // The index is a content field and may hold anything, so it is checked before it is used on the
  // per-slot arrays.
  if (indexUsingSkill < 1 || indexUsingSkill > kSkillSlots) {
    engine::Log(gameObject().name() + ": AI has no skill slot " + std::to_string(indexUsingSkill) + "; attacks");
    ChangeToAttack();
    return;
  }
  // Skills are numbered from 1 and the arrays from 0: skill 1 reads entry 0.
  const auto slot = static_cast<std::size_t>(indexUsingSkill - 1);
  CastView(skillViewsLength[slot]);
  if (hits.empty()) {
    if (IsPlayerBehind())
      StartBehaviourRoutine("SwitchDirectionSkillThread", SwitchDirectionSkillThread());
    else
      WalkForward();
    return;
  }
  // Something is in view but nothing tagged "Player", so the fighter neither walks nor casts on
  // this frame.
  if (!IsHitPlayer(hits)) return;
  PlayerController& self = *characterController;
  const PlayerController& target = *enemy;
  if (skillWaitPlayerIdle[slot]) {
    const bool unsettled = target.currentState == State::MOVING || target.currentState == State::FAST_MOVING ||
                           target.isJumping || target.unGetDamageWhileLying;
    if (unsettled)
      ChargeIfPossible();  // waits for a target that stands still, charging meanwhile
    else
      self.UseSkill(indexUsingSkill);
  } else if (target.unGetDamageWhileLying && firstTimeInState) {
    firstTimeInState = false;
    if (Draw() < Info().percentUseSkillWhileEnemyUnGetDamage) self.UseSkill(indexUsingSkill);
  } else {
    self.UseSkill(indexUsingSkill);
  }
}

void AI::IdleStep() {
  // The first frame of the state starts the one routine that ends it; without the flag a new
  // routine would start on every idle frame.
  if (firstTimeInState) {
    firstTimeInState = false;
    StartBehaviourRoutine("ChangeBehaviour", ChangeBehaviour(Info().idleCooldown));
    if (Draw() < Info().percentChargeWhileIdle) ChargeIfPossible();
    return;
  }
  // The approach only uses up the jump decision; the idle AI never jumps back itself.
  if (CaculateDistanceFromPlayer() < Info().jumpbackDistance && !hasJumpInIdleState) hasJumpInIdleState = true;
}

void AI::RunAwayStep(float dt) {
  // EdgeStep sets this flag, so the edge is answered once per run; ResetRunAway clears it.
  if (hasTouchEdgeScreen) return;
  if (HasTouchEdgeScreen()) {
    EdgeStep();
    return;
  }
  PlayerController& self = *characterController;
  currentTimeInRunaway += dt;
  if (currentTimeInRunaway >= periodTimeInRunaway) {
    // A new draw every such frame, until the one jump happens.
    if (Draw() < Info().percentJumpWhileRunAway && self.currentState != State::CHARGE && !hasJumpInIdleState) {
      hasJumpInIdleState = true;
      self.Jump();
    }
  }
  if (CaculateDistanceFromPlayer() >= dangerDistance) {
    // The distance stays large for many frames, and isSafe lets only the first of them start the
    // routine.
    if (!isSafe) {
      isSafe = true;
      StartBehaviourRoutine("ChangeBehaviourAfterRunaway", ChangeBehaviourAfterRunaway());
    }
  } else if (currentTimeInRunaway >= totalTimeRunAway) {
    StartBehaviourRoutine("ChangeBehaviourAfterRunaway", ChangeBehaviourAfterRunaway());
  } else if (IsEnemyToRight()) {
    // Moves away from the enemy's side. An enemy at the same x counts as being to the right, so a
    // direction is chosen even then.
    self.ChangeToMoveLeft();
  } else {
    self.ChangeToMoveRight();
  }
}

void AI::EdgeStep() {
  PlayerController& self = *characterController;
  const AIInfo& info = Info();
  // Set before the draw, so one touch of the edge gets one draw whatever its outcome.
  hasTouchEdgeScreen = true;
  // The thresholds must rise in this order. With 0.3, 0.5 and 0.9 a draw of 0.2 takes the teleport
  // branch, 0.4 jumps and 0.7 charges; if the second were below the first, the jump could never be
  // chosen.
  const float v = Draw();
  // Turns the fighter from the edge back towards x = 0.
  self.ChangeDirection(self.transform().position().x > 0.0f ? "left" : "right");
  // One draw against three thresholds in turn: they act as cumulative bounds.
  if (v <= info.percentTeleportWhenTouchEdge) {
    const CharacterHolder* holder = Holder(self);
    // The roster's own distance is preferred; without a roster the horizontal gap to the enemy
    // stands in. A teleport is made only when that is below closeDistance, otherwise the fighter
    // charges.
    const float distance = holder ? holder->DistanceBetweenCharacters()
                                  : std::abs(self.transform().position().x - enemy->transform().position().x);
    if (distance < info.closeDistance) {
      self.ChangeToTeleport();
      StartBehaviourRoutine("ChangeBehaviourAfterTeleport", ChangeBehaviourAfterTeleport());
    } else {
      ChargeIfPossible();
      StartBehaviourRoutine("ChangeBehaviourAfterRunaway", ChangeBehaviourAfterRunaway());
    }
  } else if (v <= info.percentJumpWhenTouchEdge) {
    self.Jump();
    StartBehaviourRoutine("ChangeBehaviourAfterRunaway", ChangeBehaviourAfterRunaway());
  } else if (v < info.percentChargeWhenTouchEdge) {
    ChargeIfPossible();
    StartBehaviourRoutine("ChangeBehaviourAfterRunaway", ChangeBehaviourAfterRunaway());
  }
}

// --- Shared steps ---------------------------------------------------------------------------

void AI::ChangeToAttack() {
  // Clears the flags that limit turning and dodging to once, so both are possible again.
  // firstTimeInState is left as it was.
  current_behaviour = type_behaviour::SIMPLE_ATTACK;
  hasSwitchDirectionAttack = false;
  hasDogleSkill = false;
}

void AI::ChangeToRunAway() {
  current_behaviour = type_behaviour::RUN_AWAY;
  ResetRunAway();
  currentTimeInRunaway = 0.0f;
}

// Starts a run with its flags cleared and a fresh safe distance and time limit; RunAwayStep ends
// the run on whichever is reached first.
void AI::ResetRunAway() {
  isSafe = false;
  hasTouchEdgeScreen = false;
  dangerDistance = world()->random().Range(Info().minDangerDistance, Info().maxDangerDistance);
  totalTimeRunAway = static_cast<float>(DrawInt(3, 4));
}

void AI::ChangeToSkillAttack() {
  const int smart = SmartChooseSkill();
  // SmartChooseSkill answers with a slot counted from 0 or -1, while indexUsingSkill counts from
  // 1: an answer of 2 becomes skill 3.
  indexUsingSkill = smart == -1 ? GetRandomSkillIndex() : smart + 1;
  current_behaviour = type_behaviour::SKILL_ATTACK;
  isUsingSkill = false;
}

void AI::ChargeIfPossible() {
  if (PlayerController* self = characterController.get()) self->Charge();
}

void AI::WalkForward() {
  PlayerController& self = *characterController;
  if (faceRight)
    self.ChangeToMoveRight();
  else
    self.ChangeToMoveLeft();
}

void AI::RotateToPlayer() {
  PlayerController* self = characterController.get();
  if (!self) return;
  const PlayerController* player = Opponent();
  if (!player) player = enemy.get();  // a fight set up without the holder turns to its target
  if (!player) return;
  // The comparison is strict, so an opponent at the same x turns the fighter left.
  self->ChangeDirection(player->transform().position().x > self->transform().position().x ? "right" : "left");
}

// The label is only recorded in currCoroutine; which routine runs depends on the object passed in,
// so the two have to be kept matching by the caller.
void AI::StartBehaviourRoutine(const char* label, engine::Routine routine) {
  currCoroutine = label;
  StartRoutine(std::move(routine));
}

// Chance in this class comes from the world's generator, here and in DrawInt and ResetRunAway.
// Adding or reordering a draw shifts the values that later draws receive.
float AI::Draw() { return world()->random().Value(); }

int AI::DrawInt(int a, int b) { return world()->random().Range(a, b); }

// Takes a slot counted from 0. A slot out of range, beyond the fighter's list or without a status
// is simply not ready; the negative test must come before the cast to an unsigned size.
bool AI::SkillReady(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= kSkillSlots || static_cast<std::size_t>(slotIndex) >= skills.size()) return false;
  const SkillStatus* s = skills[static_cast<std::size_t>(slotIndex)].get();
  return s && s->canUseSkill;
}

// --- Questions ------------------------------------------------------------------------------

bool AI::AnySkillReady() const {
  for (int i = 0; i < kSkillSlots; ++i)
    if (SkillReady(i)) return true;
  return false;
}

bool AI::CanUseSkill() const { return enemy && AnySkillReady(); }

// Considers only the slot with the longest view, the lowest one on a tie, and returns it counted
// from 0. If slot 1 has the longest view, 8, a distance of 9 returns 1 when that skill is ready,
// while a distance of 6 returns -1 and leaves the choice to the caller.
int AI::SmartChooseSkill() const {
  if (!enemy) return -1;
  int farthest = 0;
  for (int i = 1; i < kSkillSlots; ++i)
    if (skillViewsLength[static_cast<std::size_t>(i)] > skillViewsLength[static_cast<std::size_t>(farthest)])
      farthest = i;
  if (CaculateDistanceFromPlayer() < skillViewsLength[static_cast<std::size_t>(farthest)]) return -1;
  return SkillReady(farthest) ? farthest : -1;
}

int AI::GetRandomSkillIndex() {
  if (!AnySkillReady()) {
    // Callers check first; drawing on would never end.
    engine::Log(gameObject().name() + ": AI asked for a skill while none is ready; slot 1 taken");
    return 1;
  }
  // Slots are drawn counting from 1 and drawn again while not ready; SkillReady counts from 0,
  // hence the subtraction.
  int slot = DrawInt(1, kSkillSlots);
  while (!SkillReady(slot - 1)) slot = DrawInt(1, kSkillSlots);
  return slot;
}

// Measures in x and y and ignores depth: offsets of 3 and 4 give 5. A missing fighter or target
// gives 0, which callers read as very near, not as far away.
float AI::CaculateDistanceFromPlayer() const {
  const PlayerController* self = characterController.get();
  const PlayerController* target = enemy.get();
  if (!self || !target) return 0.0f;
  const glm::vec3 a = self->transform().position();
  const glm::vec3 b = target->transform().position();
  return glm::length(glm::vec2(a.x - b.x, a.y - b.y));
}

bool AI::IsEnemyToRight() const {
  const PlayerController* self = characterController.get();
  const PlayerController* target = enemy.get();
  if (!self || !target) return false;
  return target->transform().position().x >= self->transform().position().x;
}

bool AI::IsPlayerBehind() const {
  const PlayerController* self = characterController.get();
  const PlayerController* target = enemy.get();
  if (!self || !target) return false;
  const float own = self->transform().position().x;
  const float theirs = target->transform().position().x;
  // Relies on faceRight as Update refreshed it this frame. Facing right at x = 2, a target at 1 is
  // behind; one at exactly 2 is not, whichever way the fighter faces.
  return faceRight ? theirs < own : theirs > own;
}

bool AI::HasTouchEdgeScreen() const {
  const PlayerController* self = characterController.get();
  if (!self) return false;
  const float x = self->transform().position().x;
  // The limits themselves count as touching, and so does any position beyond them.
  return x <= Info().minX || x >= Info().maxX;
}

// Tells only whether a dash is possible; the caller makes the draw. The gap is horizontal and must
// be above closeDistance and at most dashAtkDistance: with 2 and 6, a gap of 2 fails and 6 passes.
bool AI::ChanceToDashAttack() const {
  const PlayerController* self = characterController.get();
  const PlayerController* target = enemy.get();
  if (!self || !target || !self->stamina) return false;
  if (self->stamina->value < self->dashStaminaConsume) return false;
  const float d = std::abs(self->transform().position().x - target->transform().position().x);
  return Info().closeDistance < d && d <= Info().dashAtkDistance;
}

int AI::GetIntDirection() const {
  const PlayerController* self = characterController.get();
  if (!self) return 1;
  // Rounding and normalising let equal rotations match however they are written: 269.6 and a
  // leftRotationY of -90 both become 270. Comparing the raw values would miss this.
  const int y = NormalisedDegrees(static_cast<int>(std::lround(self->transform().eulerAngles().y)));
  return y == NormalisedDegrees(self->leftRotationY) ? -1 : 1;
}

// Looks along the facing direction from the centre of the box, or from the object's position
// without one. The result is the shared member hits, so it is valid only until the next cast.
const std::vector<engine::RaycastHit2D>& AI::CastView(float castViewLength) {
  const engine::BoxCollider2D* box = box2D.get();
  const glm::vec2 origin = box ? box->bounds().center : glm::vec2(transform().position());
  const glm::vec2 direction(GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
  engine::Physics2D::RaycastAll(origin, direction, castViewLength, objLayerBits_, hits);
  return hits;
}

bool AI::IsHitPlayer(const std::vector<engine::RaycastHit2D>& viewHits) {
  for (const engine::RaycastHit2D& hit : viewHits) {
    // The collider's object is preferred; the hit's own object is used only when there is no
    // collider, and a hit with neither is passed over.
    const engine::GameObject* o = hit.collider ? &hit.collider->gameObject() : hit.gameObject;
    if (o && o->CompareTag("Player")) return true;
  }
  return false;
}

// --- Content --------------------------------------------------------------------------------

void AI::VisitFields(engine::FieldVisitor& v) {
  // The quoted names are the keys under which content gives these values, so renaming one cuts off
  // existing content. The driven level and the view bits are not listed, since DriveAt and
  // MakeViewMask set them at run time.
  v.Field("current_behaviour", current_behaviour);
  v.Field("characterController", characterController);
  v.Field("box2D", box2D);
  v.Field("enemy", enemy);
  v.Field("findTargetScript", findTargetScript);
  v.Field("defendViewLength", defendViewLength);
  v.Field("currentTimeChangeDirection", currentTimeChangeDirection);
  v.Field("skillViewsLength", skillViewsLength);
  v.Field("skillWaitPlayerIdle", skillWaitPlayerIdle);
  v.Field("indexUsingSkill", indexUsingSkill);
  v.Field("faceRight", faceRight);
  v.Field("firstTimeInState", firstTimeInState);
  v.Field("hasJumpInIdleState", hasJumpInIdleState);
  v.Field("currentTimeInRunaway", currentTimeInRunaway);
  v.Field("periodTimeInRunaway", periodTimeInRunaway);
  v.Field("isSafe", isSafe);
  v.Field("hasTouchEdgeScreen", hasTouchEdgeScreen);
  v.Field("hasSwitchDirectionAttack", hasSwitchDirectionAttack);
  v.Field("isUsingSkill", isUsingSkill);
  v.Field("dangerDistance", dangerDistance);
  v.Field("objLayerMask", objLayerMask);
  v.Field("aiInfo", aiInfo);
  v.Field("easyAIInfo", easyAIInfo);
  v.Field("normalAIInfo", normalAIInfo);
  v.Field("hardAIInfo", hardAIInfo);
  v.Field("gameSettingConfig", gameSettingConfig);
  v.Field("TEST_TIME_DELAY_IN_STATE", TEST_TIME_DELAY_IN_STATE);
}

// --- The fighter's events -------------------------------------------------------------------

void AI::Listen(PlayerController& fighter) {
  // The namespace must be written out: inside the class the plain name finds the member
  // AI::Listen, which hides the free function.
  game::Listen(fighter.onDamaged, *this, &AI::OnFighterDamaged);
  game::Listen(fighter.onRecovered, *this, &AI::OnFighterRecovered);
  game::Listen(fighter.onComboEnded, *this, &AI::OnFighterComboEnded);
  game::Listen(fighter.onSkillUsed, *this, &AI::OnFighterSkillUsed);
  game::Listen(fighter.onSkillEnded, *this, &AI::OnFighterSkillEnded);
}

// A hit suspends a working AI until the fighter gets up; training keeps the dummy as it is.
void AI::OnFighterDamaged() {
  if (!GameModData::IsTrainingMode() && enabled()) GetDamage();
}

void AI::OnFighterRecovered() {
  if (enabled()) AwakeAfterShock();
}

void AI::OnFighterComboEnded() {
  if (enabled()) ChangeToIdleAfterCombo();
}

// The computer's fighter always tells its AI of its skill; the player's only while an AI drives it.
void AI::OnFighterSkillUsed() {
  const PlayerController* self = characterController.get();
  if (!self) return;
  if (self->currentTypeObject == type_object::ENEMY || (self->currentTypeObject == type_object::PLAYER && enabled()))
    isUsingSkill = true;
}

void AI::OnFighterSkillEnded() {
  if (enabled()) ChangeToIdleAfterSKill();
}

const PlayerController* AI::Opponent() const {
  const PlayerController* self = characterController.get();
  const CharacterHolder* holder = self ? Holder(*self) : nullptr;
  if (!holder) return nullptr;
  // Takes the first fighter of the opposite list; every type other than PLAYER is matched against
  // the players.
  return CharacterHolder::At(self->currentTypeObject == type_object::PLAYER ? holder->enemies : holder->players, 0);
}

// Hands the fighter to the AI at a given level. Awake must have run, since it finds the fighter
// and sets the mask for the computer's side. The level is stored before the record is loaded and
// kept, so a later Start loads the same one; enabling comes last, when mask and record are ready.
void AI::DriveAt(BotLevel level) {
  drivenLevel_ = level;
  PlayerController* self = characterController.get();
  if (self) self->autoController = true;
  MakeViewMask(self && self->currentTypeObject == type_object::PLAYER);
  LoadAIParameters();
  Activate();
}

void AI::Activate() {
  SetEnabled(true);
  if (DefendAI* d = defendAi.get()) d->SetEnabled(true);
}

// Switches only the defence, not this AI. Activate, and with it DriveAt, turns the defence on
// again, so a call with false has to come after those.
void AI::SetDefendReflex(bool on) {
  if (DefendAI* d = defendAi.get()) d->SetEnabled(on);
}

}  // namespace tempest::game
