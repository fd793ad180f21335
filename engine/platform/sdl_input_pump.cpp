/*
 * Feeds each polled SDL event to the listeners in ascending order until one returns true. A quit
 * is noted before that, so a listener cannot swallow it.
 */
#include "engine/platform/sdl_input_pump.h"

#include <SDL.h>

#include <algorithm>

namespace tempest::engine {

SdlInputPump& SdlInputPump::Get() {
  static SdlInputPump pump;
  return pump;
}

void SdlInputPump::AddListener(SdlEventListener* listener, int order) {
  // Adding a listener again moves it instead of doubling it; upper_bound places it after others of
  // equal order.
  RemoveListener(listener);
  auto at = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  listeners_.insert(at, Entry{listener, order});
}

void SdlInputPump::RemoveListener(SdlEventListener* listener) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.listener == listener; });
}

void SdlInputPump::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i].listener->OnSdlEvent(event)) break;
  }
}

}  // namespace tempest::engine
