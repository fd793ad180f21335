/*
 * Keeps the unlocked ids as a plain vector that lookups scan linearly. Storing goes through the
 * stored-record helpers: Save first puts the JSON into the settings store, then saves that store,
 * while Load fills a record and falls back to the default ids when nothing came back.
 */
#include "game/store/list_character_unlocked.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/store/store_keys.h"
#include "game/store/stored_record.h"

namespace tempest::game {

void ListCharacterUnlocked::UnlockDefaultCharacters() {
  listCharacterUnlockd.insert(listCharacterUnlockd.end(), std::begin(kDefaultIds), std::end(kDefaultIds));
}

void ListCharacterUnlocked::Unlock(std::string_view character) { listCharacterUnlockd.emplace_back(character); }

bool ListCharacterUnlocked::Contains(std::string_view character) const {
  return std::find(listCharacterUnlockd.begin(), listCharacterUnlockd.end(), character) != listCharacterUnlockd.end();
}

bool ListCharacterUnlocked::Save() const {
  WriteStoredRecord(store_keys::KEY_CHAR_UNLOCKED, *this);
  return SaveStore("the unlocked characters");
}

ListCharacterUnlocked ListCharacterUnlocked::Load() {
  ListCharacterUnlocked stored;
  // The constructor has already filled in the default ids. Without this clear, a missing key would
  // leave them in place and the empty test below would not notice.
  stored.listCharacterUnlockd.clear();
  ReadStoredRecord(store_keys::KEY_CHAR_UNLOCKED, stored);
  // Nothing the game does empties the list: an empty one was lost, and the five characters
  // every player owns come back.
  if (stored.listCharacterUnlockd.empty()) {
    engine::Log("The unlocked characters were empty or unreadable: the default characters are unlocked again");
    stored.UnlockDefaultCharacters();
  }
  return stored;
}

}  // namespace tempest::game
