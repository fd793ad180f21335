#pragma once
// FightBot: plays the player's side of a headless match the way a player would, through the
// touch pad: a finger on the stick walks toward the enemy, another holds the attack button in
// reach, taps ready skills, charges when low on energy and sometimes defends or jumps. Its
// decisions come from its own seeded source, so a seed gives the same match every time.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/input/input_event.h"

namespace tempest::engine {
class Button;
class GameObject;
class ScriptedInput;
}  // namespace tempest::engine

namespace tempest::game {

class PlayerController;

class FightBot {
 public:
  /// Touches through `input` (the world's scripted input), deciding with `seed`.
  FightBot(engine::ScriptedInput& input, std::uint64_t seed);

  /// Looks at the fight after a tick and queues the next tick's touches.
  void Tick();

 private:
  static constexpr engine::PointerId kStickFinger = 1;
  static constexpr engine::PointerId kButtonFinger = 2;

  /// Where the centre of `object`'s rectangle is, in the scripted input's space; false when it
  /// is hidden or has no layout.
  bool ScreenPoint(const engine::GameObject* object, glm::vec2& out) const;
  void Stick(int direction);
  void Hold(engine::Button* button, int ticks);
  void Tap(engine::Button* button);
  void ReleaseButton();
  void Decide(PlayerController& me, PlayerController& foe);

  engine::ScriptedInput& input_;
  engine::Random random_;
  int stickDirection_ = 0;
  glm::vec2 stickCentre_{0.0f};
  float stickReach_ = 0.0f;
  engine::Ref<engine::Button> held_;
  glm::vec2 heldAt_{0.0f};
  int holdTicks_ = 0;
  int restTicks_ = 0;
  int thinkTicks_ = 0;
};

}  // namespace tempest::game
