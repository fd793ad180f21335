#include "game/match/character_manager.h"

#include "game/fighter/player_controller.h"
#include "game/match/character_holder.h"

namespace tempest::game {

void CharacterManager::Awake() {
  instance = this;
  characterHolder = GetComponent<CharacterHolder>();
}

bool CharacterManager::IsEnemyToTheRight() const {
  const PlayerController* e = newEnemyController.get();
  const PlayerController* p = newPlayerController.get();
  if (!e || !p) return false;
  return e->transform().position().x >= p->transform().position().x;
}

void CharacterManager::VisitFields(engine::FieldVisitor& v) {
  v.Field("newPlayerController", newPlayerController);
  v.Field("newEnemyController", newEnemyController);
}

}  // namespace tempest::game
