/*
 * Step counter with a countdown: with length 3, Next returns steps 0, 1, 2 (last), then 0 again.
 */
#include "game/fighter/combo.h"

namespace tempest::game {

Combo::Blow Combo::Next(std::int32_t length, float window) {
  timeLeft_ = window;
  const Blow blow{step_, step_ + 1 >= length};
  step_ = blow.last ? 0 : step_ + 1;
  return blow;
}

void Combo::Tick(float dt) {
  if (timeLeft_ <= 0.0f) return;
  timeLeft_ -= dt;
  if (timeLeft_ <= 0.0f) step_ = 0;
}

}  // namespace tempest::game
