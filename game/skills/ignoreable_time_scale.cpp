/*
 * Switches an object's animator and particles between real time and the match's pause. Awake
 * collects them and sets the real-time clock, Start subscribes to the arena's pause and resume
 * events, and OnDestroy unsubscribes.
 */
#include "game/skills/ignoreable_time_scale.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/fighter/fight_arena.h"

namespace tempest::game {

void IgnoreableTimeScale::Awake() {
  animator = GetComponent<engine::Animator>();
  if (engine::Animator* a = animator.get()) a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  std::vector<engine::ParticleSystem*> found;
  gameObject().GetComponentsInChildren(found, true);
  particleSystemsInObject.assign(found.begin(), found.end());
  for (engine::ParticleSystem* p : found) p->useUnscaledTime = true;
}

void IgnoreableTimeScale::Start() {
  FightArena* a = world()->FindObjectOfType<FightArena>();
  // With no arena in the world nothing is subscribed, and arena_ stays empty, which OnDestroy
  // checks.
  if (!a) return;
  arena_ = a;
  pauseToken_ = a->onPause.Add([this] { OnGamePause(); });
  resumeToken_ = a->onResume.Add([this] { OnGameResume(); });
}

void IgnoreableTimeScale::OnDestroy() {
  FightArena* a = arena_.get();
  if (!a) return;
  // The callbacks hold a bare this, so they must be removed before the component goes, or the
  // arena would call into a dead object.
  a->onPause.Remove(pauseToken_);
  a->onResume.Remove(resumeToken_);
}

void IgnoreableTimeScale::OnGamePause() {
  if (engine::Animator* a = animator.get()) a->updateMode = engine::AnimatorUpdateMode::Normal;
  // Particles are paused outright because they stay on unscaled time, which a frozen game clock
  // would not stop.
  for (const auto& p : particleSystemsInObject)
    if (engine::ParticleSystem* ps = p.get()) ps->Pause();
}

void IgnoreableTimeScale::OnGameResume() {
  if (engine::Animator* a = animator.get()) a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  for (const auto& p : particleSystemsInObject)
    if (engine::ParticleSystem* ps = p.get()) ps->Play();
}

}  // namespace tempest::game
