// The spawner: two fighters from the selected characters' templates in one frame, placed,
// turned, sided and tuned before their own first frame; the holder's registry; the arrow keys'
// character cycling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/asset_cache.h"
#include "engine/physics/physics_content.h"
#include "game/camera/camera_script.h"
#include "game/fighter/skill_status.h"
#include "game/game_content.h"
#include "tests/game/match/match_fixture.h"

namespace tempest::game::testing {
namespace {

// A content root of its own: one fighter template whose AI is switched on, and two characters.
class SpawnContent {
 public:
  // The process id in the folder name keeps two runs at the same time out of each other's files.
  // The files are written and both sets of types registered before the cache is built over them.
  SpawnContent() : root_(std::filesystem::temp_directory_path() / ("tempest_spawn_" + std::to_string(::getpid()))) {
    // The AI entry has no "enabled" key while DefendAI is switched off by name; the spawn tests
    // rely on that difference. The skillStatus paths start at the root's own name and must match
    // the children below. indexSkill counts from 1, so skill 1 sits in skillStatus[0].
    Write("templates/fighter.json", R"({"type": "Template", "root": {
      "name": "Fighter",
      "components": [
        {"type": "Rigidbody2D", "gravityScale": 2.0, "constraints": 4},
        {"type": "BoxCollider2D", "size": [0.8, 1.8], "offset": [0.0, 0.9]},
        {"type": "AI"},
        {"type": "DefendAI", "enabled": false},
        {"type": "PlayerController", "rightRotationY": 0, "leftRotationY": 180,
         "skillStatus": ["Fighter/Skill1", "Fighter/Skill2", "Fighter/Skill3"]}],
      "children": [
        {"name": "Skill1", "components": [{"type": "SkillStatus", "indexSkill": 1}]},
        {"name": "Skill2", "components": [{"type": "SkillStatus", "indexSkill": 2}]},
        {"name": "Skill3", "components": [{"type": "SkillStatus", "indexSkill": 3}]}]}})");
    // Both characters share the one template, so a swap from "a" to "b" shows in the character's
    // name and in a new fighter object, not in its components.
    for (const char* id : {"a", "b"})
      Write(std::string("data/characters/") + id + ".json",
            std::string(R"({"type": "CharacterData", "characterPrefab": "templates/fighter.json", "name": ")") + id + "\"}");
    // The order matters: "a" is entry 0 and "b" is entry 1, the indexes the arrow key test
    // expects.
    Write("data/characters/list.json",
          R"({"type": "CharacterListConfig", "listCharacter": ["data/characters/a.json", "data/characters/b.json"]})");
    engine::RegisterPhysicsContent(registry_);
    RegisterGameContent(registry_);
    cache_ = std::make_unique<engine::AssetCache>(root_.string(), registry_);
  }
  // The cache goes first, while the files it was built over are still there, and then the whole
  // folder is removed.
  ~SpawnContent() {
    cache_.reset();
    std::filesystem::remove_all(root_);
  }
  template <class T>
  T* Get(const char* path) {
    return cache_->Get<T>(path);
  }

 private:
  // Takes a path relative to the root and makes its folders first, since opening an output stream
  // does not create them. The stream is a temporary, so the text is flushed and the file closed
  // when the statement ends.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  std::filesystem::path root_;
  engine::ContentRegistry registry_;
  std::unique_ptr<engine::AssetCache> cache_;
};

class Spawn : public MatchTest {
 protected:
  // Everything the spawner reads is set here, before a test runs its first frame, because the
  // fighters are made in that frame. BuildMatch comes first: the lines after it write through the
  // cm it provides. A test can still change these inputs before it calls Frames.
  void SetUp() override {
    BuildMatch();
    // One list serves both sides: entries 0 to 2 go to the player's three skills and 3 to 5 to the
    // enemy's, so the enemy's first skill gets 4.0.
    cooldowns.skillCooldown = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    ai.chargeSpeed = 3.0f;
    ai.enemyChargeSpeed = 2.0f;
    cm->skillStatusInfo = &cooldowns;
    cm->aiInfo = &ai;
    cm->selectedPlayer = content.Get<CharacterData>("data/characters/a.json");
    cm->selectedEnemy = content.Get<CharacterData>("data/characters/b.json");
    cm->allCharacters = content.Get<CharacterListConfig>("data/characters/list.json");
    // The order of the points decides the side: index 0 at x = -3 is the player's and index 1 at x
    // = 3 the enemy's.
    for (float x : {-3.0f, 3.0f}) {
      engine::GameObject* point = Child(nullptr, "Spawn");
      point->transform().SetPosition({x, 0.5f, 0.0f});
      cm->spawnPoint.push_back(point);
    }
    parent = Child(nullptr, "Fighters");
    cm->runtimeInstantiateObjectParent = parent;
    camera = Child(nullptr, "Camera")->AddComponent<CameraScript>();
    cm->cameraController = camera;
  }
  // Reads slot 0 of the registry at each call, so after a character swap it gives the new fighter.
  // A pointer kept from before the swap must not be used to reach it.
  PlayerController* Player() { return CharacterHolder::At(cm->characterHolder->players, 0); }
  PlayerController* Enemy() { return CharacterHolder::At(cm->characterHolder->enemies, 0); }
  static std::vector<float> Cooldowns(const PlayerController& pc) {
    std::vector<float> out;
    for (const auto& s : pc.skillStatus) out.push_back(s->MAX_COOLDOWN);
    return out;
  }

  // The match holds plain pointers into content, cooldowns and ai, so these members have to stay
  // in place for as long as frames run.
  SpawnContent content;
  SkillStatusInfo cooldowns;
  AIInfo ai;
  engine::GameObject* parent = nullptr;
  CameraScript* camera = nullptr;
};

TEST_F(Spawn, BothFightersComeInTheFirstFrameSidedTurnedAndTuned) {
  Frames(1);
  PlayerController* p = Player();
  PlayerController* e = Enemy();
  ASSERT_TRUE(p && e);
  EXPECT_EQ(cm->newPlayerController.get(), p);
  EXPECT_EQ(cm->newEnemyController.get(), e);
  EXPECT_EQ(p->gameObject().parent(), parent);
  EXPECT_FLOAT_EQ(X(*p), -3.0f);
  EXPECT_FLOAT_EQ(X(*e), 3.0f);
  EXPECT_EQ(p->GetIntDirection(), 1);
  EXPECT_EQ(e->GetIntDirection(), -1);
  EXPECT_EQ(p->currentTypeObject, type_object::PLAYER);
  EXPECT_EQ(e->currentTypeObject, type_object::ENEMY);
  // The template leaves the AI on, so the spawner itself must have switched it off for the
  // player's side.
  EXPECT_FALSE(p->aiController->enabled());
  EXPECT_TRUE(e->aiController->enabled());  // as its template has it
  EXPECT_EQ(Cooldowns(*p), (std::vector<float>{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(Cooldowns(*e), (std::vector<float>{4.0f, 5.0f, 6.0f}));
  EXPECT_FLOAT_EQ(p->skillStatus[0]->fastChargeSpeed, 3.0f);
  EXPECT_FLOAT_EQ(e->skillStatus[2]->fastChargeSpeed, 2.0f);
  // The tolerance leaves room for the time the first frame may already have taken off the 2.0
  // seconds.
  EXPECT_NEAR(p->skillStatus[1]->cooldown, 2.0f, 0.05f);  // each slot starts a full cooldown
  EXPECT_EQ(camera->playerTransform.get(), &p->gameObject());
  EXPECT_EQ(camera->enemyTransform.get(), &e->gameObject());
  EXPECT_TRUE(camera->readyToFollow);
  EXPECT_EQ(controls->player.get(), p);
  EXPECT_EQ(cm->teamCharsIndex.size(), 4u);

  // Each side's skills make the other side's counter run.
  p->unGetDamageWhileLying = false;
  // Skill 1 has a cooldown of 1.0 s and starts with all of it to run, so 1.1 s makes it ready.
  // Without the wait the skill would still be cooling down and no counter could be expected to
  // start.
  Seconds(1.1f);
  p->UseSkill(1);
  EXPECT_TRUE(enemyCounter->isCounting);
  EXPECT_FALSE(playerCounter->isCounting);
}

TEST_F(Spawn, TrainingByTheMenuSwitchesTheEnemysAIOffAtSpawn) {
  // Set before the first frame, because the mode is applied as the enemy is spawned. The template
  // has the AI on, so a disabled one can be put down to the mode.
  GameModData::gameMode = GameMode::TRAINING;
  Frames(1);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_FALSE(Enemy()->aiController->enabled());
}

TEST_F(Spawn, ArrowKeysCycleThePlayersCharacterAndWrap) {
  Frames(1);
  // Kept across all three swaps to show that changing the player's character leaves the enemy
  // object alone.
  PlayerController* enemyBefore = Enemy();
  struct Step {
    engine::Key key;
    int index;
    const char* character;
  };
  // From entry 0: Up → 1, Up wraps → 0, Down wraps → 1.
  for (Step step : {Step{engine::Key::Up, 1, "b"}, Step{engine::Key::Up, 0, "a"}, Step{engine::Key::Down, 1, "b"}}) {
    PlayerController* before = Player();
    // The key is held for one frame and let go for one, so the next step starts with a fresh
    // press. The second Up would otherwise be a key that is still down.
    input().PressKey(step.key);
    Frames(1);
    input().ReleaseKey(step.key);
    Frames(1);
    SCOPED_TRACE(step.character);
    EXPECT_EQ(cm->startIndex, step.index);
    EXPECT_EQ(cm->selectedPlayer->name, step.character);
    EXPECT_NE(Player(), before);
    // The registry, the controls and the camera each keep their own reference to the player. All
    // of them have to move to the new fighter, or one would go on pointing at the fighter that was
    // removed.
    EXPECT_EQ(Player(), cm->newPlayerController.get());
    EXPECT_EQ(controls->player.get(), Player());
    EXPECT_EQ(camera->playerTransform.get(), &Player()->gameObject());
    EXPECT_EQ(Enemy(), enemyBefore);
    // The count stays at 1 because the new fighter takes over slot 0 instead of being added behind
    // the old one.
    EXPECT_EQ(cm->characterHolder->currentIndexPlayer, 1);
  }
  std::vector<PlayerController*> fighters;
  world.FindObjectsOfType(fighters);
  EXPECT_EQ(fighters.size(), 2u);  // the swapped-out fighters are gone
}

TEST_F(Spawn, MissingContentSpawnsWhatItCanAndSaysWhy) {
  cm->selectedEnemy = nullptr;
  // Leaves index 0, which is the player's point, so the player can still be placed.
  cm->spawnPoint.resize(1);
  // Entries 0 and 1 remain. The player's third skill looks for entry 2, finds none, and is left
  // with a cooldown of 0 and a line in the log.
  cooldowns.skillCooldown.resize(2);
  Frames(1);
  ASSERT_NE(Player(), nullptr);
  EXPECT_EQ(Enemy(), nullptr);
  EXPECT_FLOAT_EQ(Player()->skillStatus[2]->MAX_COOLDOWN, 0.0f);
  EXPECT_TRUE(engine::LogRing::Contains("no selected character for the enemy"));
  EXPECT_TRUE(engine::LogRing::Contains("no skill cooldown entry 2"));
}

// --- The holder -----------------------------------------------------------------------------

TEST_F(MatchTest, HolderAnswersPositionsDistancesAndWakesEveryEnemy) {
  BuildMatch();
  CharacterHolder& holder = *cm->characterHolder;
  // Before any fighter is registered the distance is 0 and the side question answers false, so
  // callers may ask early.
  EXPECT_FLOAT_EQ(holder.DistanceBetweenCharacters(), 0.0f);
  EXPECT_FALSE(cm->IsEnemyToTheRight());
  PlayerController* p = AddPlayer(2.0f);
  PlayerController* e = AddEnemy(5.0f);
  PlayerController* e2 = AddEnemy(6.0f);
  holder.AddPlayer(p);
  holder.AddEnemy(e);
  holder.AddEnemy(e2);  // beyond the scene's one slot: the list grows
  Settle();
  // Measured from the player at 2 to the first enemy at 5; the second enemy at 6 does not count.
  EXPECT_FLOAT_EQ(holder.DistanceBetweenCharacters(), 3.0f);
  // The empty slot pushes the two enemies to indexes 1 and 2. The calls below must step over it
  // and still reach the last one.
  holder.enemies.insert(holder.enemies.begin(), engine::Ref<PlayerController>());  // an empty slot
  // The insert went round AddEnemy, so the count is set by hand to cover all three slots, the
  // empty one included.
  holder.currentIndexEnemy = 3;
  // Counted from 0: every fighter stands right of 0, so the smallest is 0 itself.
  EXPECT_FLOAT_EQ(holder.GetMinCharPosX(), 0.0f);
  EXPECT_FLOAT_EQ(holder.GetMaxCharPosX(), 6.0f);
  holder.ActiveEnemyAI();
  EXPECT_TRUE(e->aiController->enabled());
  EXPECT_TRUE(e2->aiController->enabled());
  // Reset sets the count back to 0 but leaves the references in the list, as the check of
  // players[0] shows.
  holder.Reset();
  EXPECT_EQ(holder.currentIndexPlayer, 0);
  EXPECT_EQ(holder.players[0].get(), p);

  cm->newPlayerController = p;
  cm->newEnemyController = e;
  // Puts the enemy at x = 2, the same as the player, to test the tie.
  e->transform().SetPosition({2.0f, 0.0f, 0.0f});
  EXPECT_TRUE(cm->IsEnemyToTheRight());  // level counts as to the right
}

}  // namespace
}  // namespace tempest::game::testing
