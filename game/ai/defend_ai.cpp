/*
 * Casts a short horizontal ray each frame while armed and asks the AI to defend at the first
 * threat on it. When the AI accepts, it clears canDefend, and the next Update starts one countdown
 * that sends the AI back to IDLE. ResetCanDefend sets canDefend and firstTimeCallThread together,
 * so each arming allows one new countdown. Without an AI on the same object the component does
 * nothing.
 */
#include "game/ai/defend_ai.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "game/ai/ai.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

void DefendAI::Start() {
  ai = GetComponent<AI>();
  if (!ai) engine::Log(gameObject().name() + ": DefendAI without an AI does nothing");
}

void DefendAI::Update() {
  AI* owner = ai.get();
  if (!owner) return;
  if (canDefend) {
    const engine::BoxCollider2D* box = owner->box2D.get();
    const glm::vec2 origin = box ? box->bounds().center : glm::vec2(transform().position());
    const glm::vec2 direction(owner->GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
    // The ray starts inside the fighter's own box and may report that fighter; IsThreat drops it
    // because both sides are equal.
    engine::Physics2D::RaycastAll(origin, direction, defendLength, engine::Physics2D::DefaultRaycastLayers, hits);
    for (const engine::RaycastHit2D& hit : hits) {
      if (!IsThreat(hit)) continue;
      // The AI disarms the reflex when it takes up the defence; a refusal leaves it armed.
      owner->ChangeToDefend();
      return;
    }
  } else if (firstTimeCallThread) {
    StartRoutine(ReturnIdleAfterDefend());
    firstTimeCallThread = false;
  }
}

bool DefendAI::IsThreat(const engine::RaycastHit2D& hit) const {
  const PlayerController* self = ai ? ai->characterController.get() : nullptr;
  if (!self) return false;
  const engine::GameObject* o = hit.collider ? &hit.collider->gameObject() : hit.gameObject;
  if (!o) return false;
  // An object that is a fighter is judged here and goes no further, so an opponent in a state
  // other than SKILL is no threat.
  if (const PlayerController* fighter = o->GetComponent<PlayerController>())
    return fighter->currentTypeObject != self->currentTypeObject &&
           fighter->currentState == PlayerController::type_state::SKILL;
  if (const SkillObjectMareth* skill = o->GetComponent<SkillObjectMareth>())
    return skill->skillType != self->currentTypeObject;
  return false;
}

engine::Routine DefendAI::ReturnIdleAfterDefend() {
  co_await engine::WaitForSeconds{timeDefend};
  if (AI* owner = ai.get()) owner->AIChangeToIdle();
}

void DefendAI::ResetCanDefend() {
  // The AI may recover before this component's first frame has taken it.
  if (!ai) ai = GetComponent<AI>();
  const AI* owner = ai.get();
  if (!owner) return;
  // A failed draw leaves both flags alone: a reflex that was armed before stays armed.
  if (world()->random().Value() < owner->Info().percentDefend) {
    canDefend = true;
    firstTimeCallThread = true;
  }
}

void DefendAI::ChangeToDefend() {
  if (AI* owner = ai.get()) owner->ChangeToDefend();
}

void DefendAI::VisitFields(engine::FieldVisitor& v) {
  v.Field("percentDefend", percentDefend);
  v.Field("defendLength", defendLength);
  v.Field("timeDefend", timeDefend);
  v.Field("canDefend", canDefend);
}

}  // namespace tempest::game
