/*
 * Plays the overlay's clips by state name and offers its operations to content by name. Awake has
 * to find the animator before a clip can play; without one, a request is logged and the overlay
 * stays as it is.
 */
#include "game/effects/speed_line.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tempest::game {

void SpeedLine::Awake() { animator = GetComponent<engine::Animator>(); }

void SpeedLine::ShowSpeedLine() { Play("SpeedLine_Start"); }

void SpeedLine::HideSpeedLine() { Play("SpeedLine_End"); }

// Kept apart from HideSpeedLine because switching the object off at once would cut the end clip
// short.
void SpeedLine::Hide() { gameObject().SetActive(false); }

void SpeedLine::Play(const char* state) {
  if (engine::Animator* a = animator.get())
    a->Play(state);
  else
    engine::Log(gameObject().name() + ": the speed lines have no animator");
}

void SpeedLine::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&SpeedLine::ShowSpeedLine>("ShowSpeedLine", this);
  v.Operation<&SpeedLine::HideSpeedLine>("HideSpeedLine", this);
  v.Operation<&SpeedLine::Hide>("Hide", this);
}

}  // namespace tempest::game
