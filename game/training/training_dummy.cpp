/*
 * Runs the dummy's private input, one step per ReadInput: the behaviour or the player queues key
 * events in fed_, these are recorded if a recording runs, then applied to state_, which the
 * fighter reads through Controls. Key changes go through that queue, so a press takes effect when
 * the step applies it. tick_ counts steps from the last SetBehaviour or the playback's last loop,
 * and times both the jumps and the recording.
 */
#include "game/training/training_dummy.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/data/game_state.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {
using engine::InputEvent;
using engine::Key;
using State = PlayerController::type_state;
}  // namespace

TrainingDummy::TrainingDummy(engine::InputState& shared) {
  // Constructing state_ made it the current input, so the shared one is put back.
  shared.MakeCurrent();
  fed_.reserve(32);
  recording_.events.reserve(512);
}

void TrainingDummy::Seat(PlayerController& dummy, PlayerController& opponent) {
  if (dummy_.get() == &dummy) return;
  // Comes before formerControls_ is overwritten, so a fighter driven until now gets its own
  // controls back.
  Unseat();
  dummy_ = &dummy;
  opponent_ = &opponent;
  coin_.Seed(kCoinSeed);  // each fight's random guard starts alike, so its replays agree
  formerControls_ = dummy.controls.get();
  controls_ = dummy.gameObject().AddComponent<Controls>(&state_);
  dummy.controls = controls_.get();
}

void TrainingDummy::Unseat() {
  ReleaseAll();
  if (PlayerController* d = dummy_.get()) {
    d->controls = formerControls_.get();
    if (Controls* c = controls_.get()) d->world()->Destroy(c);
  }
  dummy_ = nullptr;
  opponent_ = nullptr;
}

void TrainingDummy::SetBehaviour(DummyBehaviour behaviour) {
  ReleaseAll();
  if (behaviour == DummyBehaviour::Playback && recording_.ticks == 0) behaviour = DummyBehaviour::Stand;
  if (behaviour == DummyBehaviour::Record) {
    recording_.events.clear();
    recording_.ticks = 0;
  }
  behaviour_ = behaviour;
  tick_ = 0;
  next_ = 0;
  guarding_ = wasAttacked_ = false;
}

void TrainingDummy::Feed(const InputEvent& event) {
  if (behaviour_ == DummyBehaviour::Record) fed_.push_back(event);
}

void TrainingDummy::LoadRecording(const engine::Replay& recording) {
  recording_ = recording;
  recording_.ticks = std::min(recording_.ticks, kMaxRecordTicks);
  // Playback wraps at ticks, so later events could not be reached.
  std::erase_if(recording_.events, [&](const engine::ReplayEvent& e) { return e.tick >= recording_.ticks; });
}

void TrainingDummy::Press(Key key, bool down) {
  if (state_.GetKey(key) == down) return;
  fed_.push_back(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

void TrainingDummy::ReleaseAll() {
  for (int k = 1; k < engine::kKeyCount; ++k) Press(static_cast<Key>(k), false);
}

void TrainingDummy::Guard(bool on) {
  const PlayerController* d = dummy_.get();
  // A guard the fight dropped (a blow, a push) is raised again, as a player presses again.
  const bool dropped = on && state_.GetKey(Key::G) && d && d->currentState != State::DEFEND && d->CanDefend();
  // A dropped guard lets go of G for this tick; on the next the key is up, so it is pressed anew.
  Press(Key::G, on && !dropped);
}

bool TrainingDummy::OpponentAttacking() const {
  const PlayerController* o = opponent_.get();
  return o && (o->currentState == State::ATTACKING || o->currentState == State::SKILL ||
               o->currentState == State::DASHING || o->isJumpingAtk);
}

void TrainingDummy::Behave() {
  const bool attacked = OpponentAttacking();
  switch (behaviour_) {
    case DummyBehaviour::GuardOnAttack: Guard(attacked); break;
    case DummyBehaviour::DefendAll: Guard(true); break;
    case DummyBehaviour::RandomDefend:
      // One draw as an attack begins, held until it ends; a draw per tick would make the guard
      // flicker.
      if (attacked && !wasAttacked_) guarding_ = coin_.Value() < 0.5f;
      Guard(attacked && guarding_);
      break;
    case DummyBehaviour::Jump: Press(Key::Space, tick_ % kJumpInterval == 0); break;
    case DummyBehaviour::Playback:
      if (tick_ == recording_.ticks) {  // the loop starts again from a neutral pad
        ReleaseAll();
        tick_ = 0;
        next_ = 0;
      }
      // Events must be in tick order, as the loop stops at the first that is not due. With 120
      // ticks, 0 to 119 play and 120 becomes 0.
      for (; next_ < recording_.events.size() && recording_.events[next_].tick == tick_; ++next_)
        fed_.push_back(recording_.events[next_].event);
      break;
    case DummyBehaviour::Stand:
    case DummyBehaviour::Record: break;
  }
  wasAttacked_ = attacked;
}

void TrainingDummy::ReadInput() {
  state_.BeginFrame();
  if (!dummy_) {
    fed_.clear();
    return;
  }
  // A paused match stops the dummy's clock too, so a playback keeps to the ticks it recorded.
  if (const FightArena* arena = dummy_->arena.get(); arena && arena->state() == GameState::Paused) return;
  Behave();
  const bool recording = behaviour_ == DummyBehaviour::Record && tick_ < kMaxRecordTicks;
  for (const InputEvent& e : fed_) {
    if (recording) recording_.events.push_back({tick_, e});
    state_.Apply(e);
  }
  fed_.clear();
  ++tick_;
  // Quiet ticks count too, so the gaps between inputs keep their length.
  if (recording) recording_.ticks = tick_;
  // Runs after the queue is emptied, so the key releases it queues wait for the next step, ahead
  // of the playback's first events.
  if (behaviour_ == DummyBehaviour::Record && tick_ >= kMaxRecordTicks) SetBehaviour(DummyBehaviour::Playback);
}

}  // namespace tempest::game
