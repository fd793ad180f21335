/*
 * Drives a rush from animation events and Update. StartMoveSkill slows game time and resets the
 * timer and speed, so it belongs before ChangeToRun, which sets isMoving and lets Update carry the
 * fighter forward. CastSkillAttack deals the damage and restores the time scale. Two flags track
 * separate spans: isMoving covers the travel, rushing_ the time the clip plays on real time, so
 * the travel can be over while the clip still waits for the strike.
 */
#include "game/skills/moving_skill_helper.h"

#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/fighter_ai.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_clock.h"
#include "game/support/listen.h"

namespace tempest::game {

void MovingSkillHelper::Awake() {
  if (!playerController.get()) playerController = GetComponent<PlayerController>();
  if (PlayerController* pc = playerController.get()) Listen(pc->onKnockedDown, *this, &MovingSkillHelper::StopMoveSkill);
}

void MovingSkillHelper::Start() {
  const PlayerController* pc = playerController.get();
  if (FightArena* arena = pc ? pc->arena.get() : nullptr) {
    Listen(arena->onPause, *this, &MovingSkillHelper::OnMatchPause);
    Listen(arena->onResume, *this, &MovingSkillHelper::OnMatchResume);
  }
}

void MovingSkillHelper::StartMoveSkill() {
  currentTimeRunning = 0.0f;
  // A scale of 0 would hold the run still for good; the content check refuses it.
  SetSkillTimeScale(*world(), playerController.get(), timeScaleSlow > 0.0f ? timeScaleSlow : 1.0f);
  moveSpeed = maxMoveSpeed;
  rushing_ = true;
  RunCasterClipOnRealTime(playerController.get(), true);
}

void MovingSkillHelper::ChangeToRun() {
  isMoving = true;
  if (PlayerController* pc = playerController.get(); pc && pc->animator.get()) pc->animator->Play(movingState);
}

void MovingSkillHelper::Update() {
  PlayerController* pc = playerController.get();
  if (!isMoving || !pc) return;
  // Real time while the game runs at all (slowed or not); a pause or a freeze holds the run.
  const engine::GameTime& time = world()->time();
  // With a time scale of 0.3 and 0.02 real seconds since the last frame, dt is 0.02, and a speed
  // of 10 covers 0.2 units. At scale 0 both the movement and the run timer stand still.
  const float dt = time.timeScale > 0.0f ? time.unscaledDeltaTime : 0.0f;
  transform().Translate({moveSpeed * dt, 0.0f, 0.0f});
  currentTimeRunning += dt;
  engine::Animator* anim = pc->animator.get();
  // Checked after the step, so the run can overshoot its limit by one frame's movement. Ending
  // here also skips the search for an opponent in this frame.
  if (currentTimeRunning >= maxTimeRunning || AtEdge(*pc)) {
    if (anim) anim->Play(finishState);
    // Only the travel ends here. rushing_ stays set, so the clip remains on real time until the
    // strike or a stop.
    isMoving = false;
    return;
  }
  // The opponent in reach: the strike's pose, and on at the slow speed (the pose is asked for
  // every frame the opponent stays in reach; playing the state that plays keeps it running).
  for (const engine::RaycastHit2D& hit : pc->CastView(attackLength)) {
    if (!pc->OpponentOf(hit)) continue;
    if (anim) anim->Play(finishState);
    pc->ChangeToNormalLayer();
    // isMoving stays true, so the fighter keeps sliding at this speed until the time limit or the
    // edge. One opponent is enough, hence the break.
    moveSpeed = slowMoveSpeed;
    break;
  }
}

bool MovingSkillHelper::AtEdge(const PlayerController& pc) const {
  if (pc.aiController.get()) return pc.HasTouchEdgeScreen();
  const FightArena* arena = pc.arena.get();
  if (!arena) return false;  // no stage, no edge
  const float x = pc.transform().position().x;
  // The bounds themselves count as the edge, whichever way the fighter faces: with bounds of -8
  // and 8, an x of exactly 8 ends the run.
  return x <= arena->minPointX || x >= arena->maxPointX;
}

void MovingSkillHelper::CastSkillAttack(std::int32_t type) {
  PlayerController* pc = playerController.get();
  if (pc) {
    SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get();
    SoundManager* sounds = SoundManager::Instance.get();
    // This is the direction given to the enemy, opposite to the caster's, so that it faces the
    // blow: a caster with direction 1 turns it left.
    const char* facing = pc->GetIntDirection() == 1 ? "left" : "right";
    for (PlayerController* enemy : targets_.Among(*pc, pc->CastView(attackLength))) {
      if (fx) fx->GenRandomSkillEffect(&enemy->gameObject());
      if (sounds) sounds->MakeAttackSound1();  // the strike lands with the blow's thud
      enemy->ChangeDirection(facing);
      if (type == 1)
        enemy->GetStrongAttack(attackDamage);
      else
        enemy->GetLightAttack(attackDamage, true);
    }
  }
  // Kept outside the controller check so that the slow motion ends even when there is no fighter
  // or nobody was in reach.
  SetSkillTimeScale(*world(), pc, 1.0f);
  EndRush();
}

void MovingSkillHelper::StopMoveSkill() {
  isMoving = false;
  EndRush();
}

void MovingSkillHelper::EndRush() {
  // A strike, a stop and a knock-down can follow one another in the same rush. The first one
  // switches the clip back; the later ones find the flag cleared and leave the clip alone.
  if (!rushing_) return;
  rushing_ = false;
  RunCasterClipOnRealTime(playerController.get(), false);
}

// A pause holds the rushing fighter's clip too.
void MovingSkillHelper::OnMatchPause() {
  // rushing_ is left set during the pause, which is how OnMatchResume knows to put the clip back
  // on real time. A rush that ends while paused clears it, and resuming then changes nothing.
  if (rushing_) RunCasterClipOnRealTime(playerController.get(), false);
}

void MovingSkillHelper::OnMatchResume() {
  if (rushing_) RunCasterClipOnRealTime(playerController.get(), true);
}

void MovingSkillHelper::SetSockable() {
  if (PlayerController* pc = playerController.get()) pc->unShockable = false;
}

void MovingSkillHelper::SetUnshockable() {
  if (PlayerController* pc = playerController.get()) pc->unShockable = true;
}

void MovingSkillHelper::CheckFields(engine::ContentIssues& issues) const {
  // Written as a negated comparison so that NaN is reported too; a test for <= 0 would let it
  // through.
  if (!(timeScaleSlow > 0.0f))
    issues.Add("/timeScaleSlow", "expected a time scale above 0 for the rush's slow motion, found " +
                                     std::to_string(timeScaleSlow));
}

void MovingSkillHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("movingState", movingState);
  v.Field("finishState", finishState);
  v.Field("isMoving", isMoving);
  v.Field("attackDamage", attackDamage);
  v.Field("attackLength", attackLength);
  v.Field("moveSpeed", moveSpeed);
  v.Field("maxMoveSpeed", maxMoveSpeed);
  v.Field("slowMoveSpeed", slowMoveSpeed);
  v.Field("playerController", playerController);
  v.Field("currentTimeRunning", currentTimeRunning);
  v.Field("maxTimeRunning", maxTimeRunning);
  v.Field("timeScaleSlow", timeScaleSlow);
  v.Operation<&MovingSkillHelper::StartMoveSkill>("StartMoveSkill", this);
  v.Operation<&MovingSkillHelper::ChangeToRun>("ChangeToRun", this);
  v.Operation<&MovingSkillHelper::CastSkillAttack>("CastSkillAttack", this);
  v.Operation<&MovingSkillHelper::StopMoveSkill>("StopMoveSkill", this);
  v.Operation<&MovingSkillHelper::SetSockable>("SetSockable", this);
  v.Operation<&MovingSkillHelper::SetUnshockable>("SetUnshockable", this);
}

}  // namespace tempest::game
