/*
 * Plays the player's side by queuing touches for the scripted input. Tick checks that the match is
 * running, counts down the current press and, on one tick in six, lets Decide choose; Decide
 * steers through Stick and presses through Hold or Tap. The two fingers work independently, one on
 * the stick and one on a single button, and a press must end and a short rest pass before Decide
 * picks another.
 */
#include "game/match/fight_bot.h"

#include <cmath>

#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/input_controller.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

// Distances in metres at which the bot closes in and strikes.
constexpr float kStrikeReach = 1.15f;
constexpr float kSkillReach = 6.0f;
// Ticks between the bot's looks at the fight (a player does not react every 1/60 s).
constexpr int kThinkEvery = 6;

}  // namespace

// The multiplier is odd, so different seeds stay different after the 64-bit wrap, and seed 0
// starts from 0x5EED.
FightBot::FightBot(engine::ScriptedInput& input, std::uint64_t seed)
    : input_(input), random_(seed * 0x9E3779B97F4A7C15ull + 0x5EED) {}

bool FightBot::ScreenPoint(const engine::GameObject* object, glm::vec2& out) const {
  if (!object || !object->activeInHierarchy()) return false;
  const auto* rect = object->GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return false;
  const engine::Rect box = rect->ComputeLayout().Bounds();
  const glm::vec2 size = canvas->size();
  // Guards the division below. On an 800 by 600 canvas a box centred at (400, 300) lies at half of
  // each side and maps to (960, 540).
  if (size.x <= 0.0f || size.y <= 0.0f) return false;
  // Canvas units → a fraction of the picture → the scripted input's space (the UI reference).
  out = glm::vec2(box.x + box.width * 0.5f, box.y + box.height * 0.5f) / size * glm::vec2(1920.0f, 1080.0f);
  return true;
}

void FightBot::Stick(int direction) {
  if (direction == stickDirection_) return;
  if (direction == 0) {
    input_.PointerUp(kStickFinger, stickCentre_);
    stickDirection_ = 0;
    return;
  }
  const engine::Joystick* stick = engine::Joystick::Active();
  if (!stick) return;
  // Centre and reach are measured only when the finger goes down; a reversal slides the same
  // finger across without lifting it.
  if (stickDirection_ == 0) {
    if (!ScreenPoint(&stick->gameObject(), stickCentre_)) return;
    const auto* rect = stick->gameObject().GetComponent<engine::RectTransform>();
    // 45% of the width stays just inside the rectangle's edge: 200 units on a 960-wide canvas give
    // 90, scaled to 180.
    stickReach_ = rect->ComputeLayout().Bounds().width * 0.45f / rect->canvas()->size().x * 1920.0f;
    input_.PointerDown(kStickFinger, stickCentre_);
  }
  input_.PointerMove(kStickFinger, stickCentre_ + glm::vec2(static_cast<float>(direction) * stickReach_, 0.0f));
  stickDirection_ = direction;
}

void FightBot::Hold(engine::Button* button, int ticks) {
  glm::vec2 at;
  if (!button || !ScreenPoint(&button->gameObject(), at)) return;
  ReleaseButton();
  input_.PointerDown(kButtonFinger, at);
  held_ = button;
  heldAt_ = at;
  holdTicks_ = ticks;
}

void FightBot::Tap(engine::Button* button) { Hold(button, 1); }

void FightBot::ReleaseButton() {
  if (!held_ && holdTicks_ == 0) return;
  input_.PointerUp(kButtonFinger, heldAt_);
  held_ = nullptr;
  holdTicks_ = 0;
  restTicks_ = 3;  // a finger takes a moment to come back down
}

void FightBot::Tick() {
  const InputController* controls = InputController::instance.get();
  const CharacterManager* cm = CharacterManager::instance.get();
  const CharacterHolder* holder = cm ? cm->characterHolder.get() : nullptr;
  PlayerController* me = holder ? CharacterHolder::At(holder->players, 0) : nullptr;
  PlayerController* foe = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
  if (!controls || !controls->hasStart || !me || !foe || !controls->gameObject().activeInHierarchy()) {
    Stick(0);
    ReleaseButton();
    return;
  }
  // A Tap holds for 1 tick, so its release falls on the next call. A 24-tick hold ends on a
  // thinking tick with restTicks_ at 2, so the next choice waits six more ticks.
  if (holdTicks_ > 0 && --holdTicks_ == 0) ReleaseButton();
  if (restTicks_ > 0) --restTicks_;
  if (++thinkTicks_ < kThinkEvery) return;
  thinkTicks_ = 0;
  Decide(*me, *foe);
}

void FightBot::Decide(PlayerController& me, PlayerController& foe) {
  const InputController& controls = *InputController::instance;
  const float dx = foe.transform().position().x - me.transform().position().x;
  const float distance = std::abs(dx);
  const int toward = dx >= 0.0f ? 1 : -1;
  const float stamina = me.GetPercentStamina();
  const bool foeThreatens = foe.currentState == State::ATTACKING || foe.currentState == State::DASHING;

  // Walk in until within reach; stand while striking, charging or defending.
  const bool busy = held_ && (held_ == controls.btnCharge || held_ == controls.btnDefend);
  // Steering comes before the held-button check, so the bot keeps adjusting its walk during an
  // attack hold.
  Stick(distance > kStrikeReach && !busy ? toward : 0);

  if (held_ || restTicks_ > 0) return;
  if (foeThreatens && distance < kStrikeReach + 0.4f && random_.Value() < 0.25f) {
    Hold(controls.btnDefend.get(), 24);
    return;
  }
  // Each usable skill in range gets its own 35% draw, highest slot first: with all three usable,
  // slot 3 goes at 35%, slot 2 at about 23% and slot 1 at about 15%. A draw happens only when the
  // tests before it pass, so reordering them changes the match a seed gives.
  for (int slot = 3; slot >= 1; --slot) {
    const SkillStatus* s = static_cast<std::size_t>(slot - 1) < me.skillStatus.size()
                               ? me.skillStatus[static_cast<std::size_t>(slot - 1)].get()
                               : nullptr;
    if (s && s->canUseSkill && distance < kSkillReach && random_.Value() < 0.35f) {
      Tap((slot == 1 ? controls.btnSkill1 : slot == 2 ? controls.btnSkill2 : controls.btnSkill3).get());
      return;
    }
  }
  if (distance <= kStrikeReach) {
    Hold(controls.btnAtk.get(), random_.Range(18, 40));  // a combo, then a breath
    return;
  }
  if (stamina < 0.3f && distance > 4.0f) {
    Hold(controls.btnCharge.get(), 60);
    return;
  }
  // A jump is also tried when the dash draw fails; its share is then 0.92 x 0.03, about 2.8%.
  if (distance > 3.0f && stamina > 0.5f && random_.Value() < 0.08f) Tap(controls.dashAtkButton.get());
  else if (random_.Value() < 0.03f) Tap(controls.btnJump.get());
}

}  // namespace tempest::game
