#pragma once
// CharacterManager: the fight scene's spawner. It makes the player's and the enemy's fighters
// from the selected characters, places and turns them, sets their sides, AI switches, damage
// counters and skill cooldowns before their own first frame, registers them in the holder,
// hands them to the camera and binds the touch controls to the player's fighter.
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/ai/ai_info.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"
#include "game/data/stage_data.h"
#include "game/fighter/skill_status_info.h"

namespace tempest::game {

class CameraScript;
class CharacterHolder;
class DamageCounter;
class GameController;
class PlayerController;

class CharacterManager : public engine::ComponentOf<CharacterManager> {
 public:
  static constexpr const char* kTypeName = "CharacterManager";

  engine::Ref<GameController> gameController;
  /// The follow camera, handed the fighters' transforms.
  engine::Ref<CameraScript> cameraController;
  /// The scene's manager, set on wake.
  inline static engine::Ref<CharacterManager> instance;
  /// Entry 0 is the player's spawn, entry 1 the enemy's (position and rotation).
  std::vector<engine::Ref<engine::GameObject>> spawnPoint;
  /// The fighters spawned last.
  engine::Ref<PlayerController> newPlayerController;
  engine::Ref<PlayerController> newEnemyController;
  /// Where ResetEnemyPosition puts the enemy.
  engine::Ref<engine::GameObject> centerPoint;
  /// Supplies the charge speeds of both sides' skill slots.
  engine::AssetRef<AIInfo> aiInfo;
  engine::Ref<CharacterHolder> characterHolder;
  /// Team slots, made on the first frame; no team spawning reads them yet.
  std::vector<std::int32_t> teamCharsIndex;
  /// The wait of StartGame.
  float delayBeforeStartGame = 0.0f;
  /// The shared selection slots; their templates are the fighters made.
  engine::AssetRef<CharacterData> selectedPlayer;
  engine::AssetRef<CharacterData> selectedEnemy;
  engine::AssetRef<StageData> selectedStage;
  /// Parent of the fighters made.
  engine::Ref<engine::GameObject> runtimeInstantiateObjectParent;
  /// Counters of the damage each fighter takes.
  engine::Ref<DamageCounter> playerDamageCounter;
  engine::Ref<DamageCounter> enemyDamageCounter;
  /// The characters the arrow keys cycle through.
  engine::AssetRef<CharacterListConfig> allCharacters;
  std::int32_t startIndex = 0;
  /// Entries 0-2 are the player's slot cooldowns, 3-5 the enemy's.
  engine::AssetRef<SkillStatusInfo> skillStatusInfo;

  /// Spawns the player's fighter, then the enemy's (the first frame does the same).
  void InitCharacterForSoloBattle();
  /// Makes the player's fighter at spawn point 0 facing right.
  void GenPlayer();
  /// Makes the enemy fighter at spawn point 1 facing left.
  void GenEnemy();
  /// Puts the enemy at the centre point and plays its intro.
  void ResetEnemyPosition();
  /// Switches on the enemy's AI.
  void EnableAIEnemy();
  /// An alternative start: allows control after delayBeforeStartGame seconds.
  engine::Routine StartGame();
  /// Hands a fighter whose side is set its arena (the match controller) and connects the
  /// camera's shake, its side's HUD ready marks and the opponent's damage counter to its events.
  void ConnectToMatch(PlayerController& fighter) const;
  /// True when the enemy stands at or to the right of the player; false without both.
  bool IsEnemyToTheRight() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;
  /// spawnPoint holds both sides' spawns.
  void CheckFields(engine::ContentIssues& issues) const override;

 private:
  /// The match controller the fighters are handed as their arena.
  GameController* Arena() const;
  /// A fighter from `character`'s template at spawn point `spawn`, or null (logged).
  PlayerController* Spawn(const CharacterData* character, std::size_t spawn, const char* side);
  /// Loads a fighter's skill slots from cooldown entries `first`... and the charge speed.
  void LoadSkills(PlayerController& fighter, std::size_t first, float chargeSpeed) const;
  void SwapPlayer();
};

}  // namespace tempest::game
