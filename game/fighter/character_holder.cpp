/*
 * Keeps two growable lists of fighters, one per side, each with an index of the next slot to
 * write. AddPlayer and AddEnemy share Add, and lookups go through At, which turns an out-of-range
 * slot into null. The distance uses slot 0 of both sides, while the minimum and maximum share the
 * Extreme scan.
 */
#include "game/fighter/character_holder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

PlayerController* CharacterHolder::At(const std::vector<engine::Ref<PlayerController>>& side, std::size_t slot) {
  return slot < side.size() ? side[slot].get() : nullptr;
}

void CharacterHolder::Add(std::vector<engine::Ref<PlayerController>>& side, std::int32_t& index,
                          PlayerController* fighter, const char* sideName) {
  // A negative index counts as 0. After Reset the index is 0 again, so the next player overwrites
  // slot 0 instead of being appended.
  const auto slot = static_cast<std::size_t>(std::max(index, 0));
  if (slot >= side.size()) {
    // The scene gave this side too few slots: growing keeps the fighter findable.
    engine::Log(std::string("CharacterHolder: no free slot for ") + sideName + " " + std::to_string(slot) +
                "; the list grows");
    side.resize(slot + 1);
  }
  side[slot] = fighter;
  index = static_cast<std::int32_t>(slot) + 1;
}

void CharacterHolder::AddPlayer(PlayerController* newPlayer) { Add(players, currentIndexPlayer, newPlayer, "player"); }

void CharacterHolder::AddEnemy(PlayerController* newEnemy) { Add(enemies, currentIndexEnemy, newEnemy, "enemy"); }

void CharacterHolder::ActiveEnemyAI() {
  for (const auto& e : enemies)
    if (PlayerController* p = e.get()) p->ActiveAI();
}

float CharacterHolder::DistanceBetweenCharacters() const {
  const PlayerController* p = At(players, 0);
  const PlayerController* e = At(enemies, 0);
  if (!p || !e) return 0.0f;
  return std::abs(p->transform().position().x - e->transform().position().x);
}

template <class Keep>
float CharacterHolder::Extreme(Keep keep) const {
  // Starting from 0 makes the origin part of the range: fighters at x 3 and 5 give a minimum of 0
  // and a maximum of 5. Slots at or past a side's index are not read, so after Reset the players
  // drop out until one is added.
  float value = 0.0f;
  auto visit = [&](const std::vector<engine::Ref<PlayerController>>& side, std::int32_t filled) {
    for (std::int32_t i = 0; i < filled; ++i)
      if (const PlayerController* pc = At(side, static_cast<std::size_t>(i)))
        value = keep(value, pc->transform().position().x);
  };
  visit(players, currentIndexPlayer);
  visit(enemies, currentIndexEnemy);
  return value;
}

float CharacterHolder::GetMinCharPosX() const {
  return Extreme([](float a, float b) { return std::min(a, b); });
}

float CharacterHolder::GetMaxCharPosX() const {
  return Extreme([](float a, float b) { return std::max(a, b); });
}

void CharacterHolder::VisitFields(engine::FieldVisitor& v) {
  v.Field("players", players);
  v.Field("enemies", enemies);
}

}  // namespace tempest::game
