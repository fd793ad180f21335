/*
 * Checks a requested fight, writes it into the shared assets the scene reads and opens that scene.
 * OpenFight sees to the stored settings, calls PrepareFight for the checks and writes, queues the
 * art named by FightSceneArt and asks the host for the scene. The order matters: the choices must
 * go over the loaded settings and be in place before the scene reads them.
 */
#include "game/match/fight_launcher.h"

#include <algorithm>
#include <cctype>

#include "engine/content/asset_cache.h"
#include "engine/content/template.h"
#include "game/art/game_art.h"
#include "game/data/asset_paths.h"
#include "game/data/character_list_config.h"
#include "game/data/game_setting_config.h"
#include "game/data/game_mod_data.h"
#include "game/data/game_mode_config.h"
#include "game/data/scene_name.h"
#include "game/store/data_save_load_manager.h"

namespace tempest::game {
namespace {

std::string Lower(std::string s) {
  // tolower needs a value in unsigned char's range, and a plain char may be negative.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Both names are lowered, so "TARVO" finds "Tarvo"; null entries are skipped and the first match
// wins.
const CharacterData* FindCharacter(const CharacterListConfig& list, const std::string& id) {
  const std::string wanted = Lower(id);
  for (const auto& ref : list.listCharacter)
    if (const CharacterData* c = ref.get(); c && Lower(c->name) == wanted) return c;
  return nullptr;
}

std::string Names(const CharacterListConfig& list) {
  std::string names;
  for (const auto& ref : list.listCharacter)
    if (const CharacterData* c = ref.get()) names += (names.empty() ? "" : ", ") + c->name;
  return names;
}

}  // namespace

bool PrepareFight(const FightOptions& options, engine::AssetCache& cache, std::string& error) {
  auto* characters = cache.Get<CharacterListConfig>(asset_paths::kCharacterList);
  auto* stages = cache.Get<StageListConfig>(asset_paths::kStageList);
  auto* player = cache.Get<CharacterData>(asset_paths::kSelectedPlayer);
  auto* enemy = cache.Get<CharacterData>(asset_paths::kSelectedEnemy);
  auto* stage = cache.Get<StageData>(asset_paths::kSelectedStage);
  auto* modeConfig = cache.Get<GameModeConfig>(GameModeConfig::kPath);
  auto* settings = cache.Get<GameSettingConfig>(asset_paths::kGameSetting);
  // Nothing is written until the assets and choices have all been checked, so a failed call leaves
  // the slots as they were.
  if (!characters || !stages || !player || !enemy || !stage || !modeConfig || !settings) {
    error = "the character list, stage list, selection slots, mode or settings assets did not load";
    return false;
  }
  const CharacterData* chosenPlayer = FindCharacter(*characters, options.player);
  const CharacterData* chosenEnemy = FindCharacter(*characters, options.enemy);
  for (auto [chosen, id] : {std::pair{chosenPlayer, &options.player}, std::pair{chosenEnemy, &options.enemy}})
    if (!chosen) {
      error = "no character \"" + *id + "\" (characters: " + Names(*characters) + ")";
      return false;
    }
  const int stageCount = static_cast<int>(stages->listStage.size());
  // The range test comes before the index: with four stages, 0 to 3 are looked up, while -1 or 4
  // gives null. An entry that holds no stage is refused the same way.
  const StageData* chosenStage =
      options.stage >= 0 && options.stage < stageCount ? stages->listStage[static_cast<std::size_t>(options.stage)].get() : nullptr;
  if (!chosenStage) {
    error = "no stage " + std::to_string(options.stage) + " (stages 0 to " + std::to_string(stageCount - 1) + ")";
    return false;
  }
  player->Clone(*chosenPlayer);
  enemy->Clone(*chosenEnemy);
  stage->Clone(*chosenStage);
  modeConfig->gameMode = options.mode;
  // GameController reads this static holder when it picks the match's UI, so it must agree with
  // the config asset.
  GameModData::gameMode = options.mode;
  if (options.level) settings->botLevel = *options.level;
  return true;
}

std::vector<std::string> FightArt(const FightOptions& options) {
  std::vector<std::string> looks{Lower(options.player)};
  // A mirror match needs its look only once: "Tarvo" against "tarvo" gives one entry.
  if (Lower(options.enemy) != looks[0]) looks.push_back(Lower(options.enemy));
  return looks;
}

std::vector<std::string> FightSceneArt(const FightOptions& options) {
  // Two different fighters give eight groups (two looks, two portraits, then icons, UI, effects
  // and stage); a mirror match gives six.
  const std::vector<std::string> looks = FightArt(options);
  std::vector<std::string> groups = looks;
  for (const std::string& look : looks) groups.push_back(art::PortraitGroup(look));  // the HUD's
  groups.push_back(art::SkillIconGroup(Lower(options.player)));
  groups.push_back(art::kUiGroup);
  groups.push_back(art::kSharedEffectsGroup);
  groups.push_back(art::StageGroup(options.stage));
  return groups;
}

bool OpenFight(const FightOptions& options, engine::EngineHost& host, std::string& error) {
  // The persistence manager loads the stored settings first, as on the menu's road into a fight;
  // the command line's choices then go over them, and the payout is stored.
  if (!Singleton<DataSaveLoadManager>::instance())
    if (const auto* managers = engine::AssetCache::Shared().Get<engine::Template>(asset_paths::kPersistentManagers))
      host.world().Instantiate(*managers->root());
  // A refusal returns before art is queued or the scene requested, though the persistent managers
  // may already have been made.
  if (!PrepareFight(options, engine::AssetCache::Shared(), error)) return false;
  // On workers while the scene loads; a picture the load asks for first waits for its group.
  host.PaintArtAsync(FightSceneArt(options));
  host.LoadScene(SceneName::GameScene);
  return true;
}

}  // namespace tempest::game
