/*
 * Steps the world a set number of ticks or until a condition holds; a condition true at the start
 * runs none.
 */
#include "engine/core/headless_runner.h"

#include "engine/core/world.h"

namespace tempest::engine {

void HeadlessRunner::Run(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) world_.Step(frameTime);
}

int HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames, float frameTime) {
  int n = 0;
  while (n < maxFrames && !done()) {
    world_.Step(frameTime);
    ++n;
  }
  return n;
}

}  // namespace tempest::engine
