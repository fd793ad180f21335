#pragma once
// ListCharacterUnlocked: the ids of the unlocked characters, in the order they were unlocked,
// stored as JSON under "CHAR_UNLOCKED".
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_visitor.h"

namespace tempest::game {

/// A plain stored record; a new one holds the five characters every player starts with.
class ListCharacterUnlocked {
 public:
  /// The ids every new record starts with, in this order.
  static constexpr const char* kDefaultIds[] = {"Tarvo", "Semrik", "Ormund", "Bruzek", "Quillan"};

  /// The unlocked ids (CharacterData.name); the member name is the stored JSON's.
  std::vector<std::string> listCharacterUnlockd;

  /// A record holding the default ids.
  ListCharacterUnlocked() { UnlockDefaultCharacters(); }

  /// Appends the default ids.
  void UnlockDefaultCharacters();
  /// Appends `character` (a second unlock lists it twice) without storing; the persistence
  /// manager's SavePlayerData stores the list with the wallet in one save.
  void Unlock(std::string_view character);
  /// Whether `character` is listed (exact comparison).
  bool Contains(std::string_view character) const;
  /// The stored list. A missing key, a text that does not parse (kept aside under its backup
  /// key, logged) or an empty list gives the default ids.
  static ListCharacterUnlocked Load();
  /// Writes the list under "CHAR_UNLOCKED" and saves the store; false (logged) when the save
  /// failed (the write stays pending for the next save).
  bool Save() const;

  void VisitFields(engine::FieldVisitor& v) { v.Field("listCharacterUnlockd", listCharacterUnlockd); }
};

}  // namespace tempest::game
