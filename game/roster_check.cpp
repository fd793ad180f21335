/*
 * Cross-checks the roster's content and records mismatches as issues under the path of the field
 * concerned. One check follows a character to its fighter template, that fighter's animator and
 * the looks file; the other searches a character list for repeated names. The two share no state,
 * and both run only once RegisterRosterCheck has added them to a registry.
 */
#include "game/roster_check.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/content_registry.h"
#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "game/art/figure_look.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"

namespace tempest::game {
namespace {

// The look names of the looks file under `contentRoot`; its own problems are logged by the reader.
std::vector<std::string> LookNames(const std::string& contentRoot) {
  std::vector<std::string> names;
  for (const art::CharacterLook& look : art::LoadLooks(std::filesystem::path(contentRoot) / "art" / "looks.json"))
    names.push_back(look.name);
  return names;
}

void CheckCharacter(const CharacterData& character, const std::string& contentRoot, engine::ContentIssues& issues) {
  const engine::Template* fighter = character.characterPrefab.get();
  if (!fighter || !fighter->root()) return;  // a reference that does not resolve is reported where it is read
  const engine::GameObject& root = *fighter->root();
  // A name mismatch does not end the check: the look and portrait are still tested, so one pass
  // can report several issues.
  if (root.name() != character.name)
    issues.Add("/characterPrefab", "its fighter is named \"" + root.name() + "\", the character \"" + character.name + "\"");
  const engine::Animator* animator = root.GetComponent<engine::Animator>();
  // A missing animator and an animator without a look both give an empty string, and so the same
  // issue. The tests below need a look, hence the return.
  const std::string look = animator ? animator->look : std::string();
  if (look.empty()) {
    issues.Add("/characterPrefab", "its fighter's Animator names no look");
    return;
  }
  const std::vector<std::string> looks = LookNames(contentRoot);
  if (std::find(looks.begin(), looks.end(), look) == looks.end())
    issues.Add("/characterPrefab", "its fighter's look \"" + look + "\" is not in art/looks.json");
  // The look decides the portrait: a look called "knight" requires the icon "ui/portrait/knight",
  // compared exactly.
  const std::string portrait = "ui/portrait/" + look;
  if (character.selectScreenIcon.name != portrait)
    issues.Add("/selectScreenIcon", "expected \"" + portrait + "\", the portrait of its fighter's look");
}

void CheckList(const CharacterListConfig& list, engine::ContentIssues& issues) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.listCharacter.size(); ++i) {
    const CharacterData* character = list.listCharacter[i].get();
    // Unresolved entries are skipped. insert yields false for a name already in the set, so with
    // A, B, A the issue lands on /listCharacter/2, the later entry.
    if (character && !names.insert(character->name).second)
      issues.Add("/listCharacter/" + std::to_string(i), "\"" + character->name + "\" is listed twice");
  }
}

}  // namespace

void RegisterRosterCheck(engine::ContentRegistry& registry) {
  registry.AddAssetCheck(CharacterData::kTypeName, [](const engine::DataAsset& asset, const std::string& root,
                                                      engine::ContentIssues& issues) {
    // The cast relies on this check being added under CharacterData's own type name; change the
    // two together.
    CheckCharacter(static_cast<const CharacterData&>(asset), root, issues);
  });
  registry.AddAssetCheck(CharacterListConfig::kTypeName, [](const engine::DataAsset& asset, const std::string&,
                                                            engine::ContentIssues& issues) {
    CheckList(static_cast<const CharacterListConfig&>(asset), issues);
  });
}

}  // namespace tempest::game
