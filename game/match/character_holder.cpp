/*
 * Finds fighters by side and slot and passes over empty slots, so a missing fighter gives null or
 * 0 instead of a failure.
 */
#include "game/match/character_holder.h"

#include <cmath>

#include "game/fighter/player_controller.h"

namespace tempest::game {

PlayerController* CharacterHolder::At(const std::vector<engine::Ref<PlayerController>>& side,
                                      std::size_t slot) {
  return slot < side.size() ? side[slot].get() : nullptr;
}

void CharacterHolder::ActiveEnemyAI() {
  for (const auto& e : enemies)
    if (PlayerController* p = e.get()) p->ActiveAI();
}

// Height and depth are ignored: x positions of -2 and 3 give 5, whichever side stands left.
float CharacterHolder::DistanceBetweenCharacters() const {
  const PlayerController* p = At(players, 0);
  const PlayerController* e = At(enemies, 0);
  if (!p || !e) return 0.0f;
  return std::abs(p->transform().position().x - e->transform().position().x);
}

void CharacterHolder::VisitFields(engine::FieldVisitor& v) {
  v.Field("players", players);
  v.Field("enemies", enemies);
}

}  // namespace tempest::game
