#include "game/data/game_event.h"

#include <algorithm>

namespace tempest::game {

void GameEvent::Raise() {
  for (std::size_t i = listeners.size(); i-- > 0;) {
    // A response that removes several listeners can leave i past the end: those are skipped
    // rather than read out of range.
    if (i >= listeners.size()) continue;
    listeners[i]->OnEventRaised();
  }
}

void GameEvent::RegisterListener(GameEventListener* listener) { listeners.push_back(listener); }

void GameEvent::UnregisterListener(GameEventListener* listener) {
  auto it = std::find(listeners.begin(), listeners.end(), listener);
  if (it != listeners.end()) listeners.erase(it);
}

void GameEventListener::OnEnable() {
  if (Event) Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
  if (Event) Event->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() { engine::InvokeAll(Response); }

}  // namespace tempest::game
