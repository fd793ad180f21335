/*
 * Copies a character field by field; a field added to the class must be added here too.
 */
#include "game/data/character_data.h"

namespace tempest::game {

void CharacterData::Clone(const CharacterData& target) {
  selectScreenIcon = target.selectScreenIcon;
  characterPrefab = target.characterPrefab;
  price = target.price;
  priceType = target.priceType;
  name = target.name;
  displayName = target.displayName;
}

}  // namespace tempest::game
