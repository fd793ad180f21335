/*
 * Turns queued script keys into the enemy fighter's input. Each frame ReadInput moves the events
 * from input_ through events_ into state_, then takes over the first enemy in the holder. The
 * Controls put on that fighter point at the same state_, which the stick callback from Seat also
 * writes, so the seat must outlive both.
 */
#include "game/debug/enemy_seat.h"

#include <utility>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/replay/input_script.h"
#include "engine/ui/button.h"
#include "game/ai/ai.h"
#include "game/ai/defend_ai.h"
#include "game/controls/input_controller.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"

namespace tempest::game {

EnemySeat::EnemySeat(engine::InputState& shared) {
  // state_ is a member and so is built before this body runs; the call comes after that to put the
  // shared input back as the current one.
  shared.MakeCurrent();
  events_.reserve(16);
}

bool EnemySeat::CheckScript(const engine::InputScript& script, std::string& error) {
  for (const engine::ScriptStep& step : script.steps)
    if (step.target == engine::ScriptTarget::Point) {
      error = engine::ContentError{script.path, step.pointer + "/point",
                                   "a point means nothing on the enemy's side, which has no screen of its own: "
                                   "name a key or a control"}
                  .ToString();
      return false;
    }
  return true;
}

engine::ScriptSeat EnemySeat::Seat() {
  engine::ScriptSeat seat;
  seat.controlKey = ControlKey;
  seat.stick = [this](float value, bool held) { state_.SetOnScreenStick(value, held, true); };
  return seat;
}

// Matches by the object's address, not its name, against the pad's button-to-key table; with no
// pad, or no matching button, `problem` is set and Key::None returned.
engine::Key EnemySeat::ControlKey(const engine::GameObject& control, std::string& problem) {
  using engine::Key;
  if (const InputController* pad = InputController::instance.get())
    for (const auto& [button, key] : InputController::kButtonKeys)
      if (const engine::Button* b = (pad->*button).get(); b && &b->gameObject() == &control) return key;
  problem = "'" + control.name() + "' is none of the fight's touch buttons, which the enemy's side plays by their keys";
  return Key::None;
}

void EnemySeat::ReadInput() {
  state_.BeginFrame();
  events_.clear();
  input_.Poll(events_);
  for (const engine::InputEvent& e : events_) state_.Apply(e);
  const CharacterManager* manager = CharacterManager::instance.get();
  const CharacterHolder* holder = manager ? manager->characterHolder.get() : nullptr;
  PlayerController* enemy = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
  // Acts once per fighter: a new one in first place is taken over too, while the same one gets no
  // second Controls.
  if (enemy && enemy != enemy_.get()) TakeOver(*enemy);
}

bool EnemySeat::Controls::ControlAllowed() const {
  const InputController* pad = InputController::instance.get();
  return pad && pad->ControlAllowed();
}

void EnemySeat::TakeOver(PlayerController& enemy) {
  enemy_ = &enemy;
  enemy.controls = enemy.gameObject().AddComponent<Controls>(&state_);
  // Off at once, gone at the frame's end: the match's start would switch them on again.
  engine::World* world = enemy.world();
  // The casts give both pointers one type for the list; either is null on a fighter without that
  // component.
  for (engine::Component* brain : {static_cast<engine::Component*>(enemy.GetComponent<AI>()),
                                   static_cast<engine::Component*>(enemy.GetComponent<DefendAI>())})
    if (brain) {
      brain->SetEnabled(false);
      if (world) world->Destroy(brain);
    }
  engine::Log("EnemySeat: " + enemy.gameObject().name() + " plays from the enemy's script; its AI is removed");
}

}  // namespace tempest::game
