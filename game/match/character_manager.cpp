/*
 * Creates the two fighters from the selected characters and ties them to the match, camera, input
 * and skill cooldowns. Awake finds the holder, then Start makes the player and the enemy; each
 * comes out of Spawn, gets its side, and passes through ConnectToMatch and LoadSkills before it
 * enters the holder. Later calls find the fighters through that holder or through the two
 * controller references kept here. While the match is not paused, Update lets the up and down keys
 * exchange the player's fighter.
 */
#include "game/match/character_manager.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/ai/ai_info.h"
#include "game/camera/camera_script.h"
#include "game/controls/input_controller.h"
#include "game/data/game_mod_data.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fighter_ai.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/damage_counter.h"
#include "game/match/game_controller.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/support/listen.h"

namespace tempest::game {

void CharacterManager::Awake() {
  instance = this;
  characterHolder = GetComponent<CharacterHolder>();
}

void CharacterManager::Start() {
  teamCharsIndex.assign(4, 0);
  GenPlayer();
  GenEnemy();
}

void CharacterManager::InitCharacterForSoloBattle() {
  GenPlayer();
  GenEnemy();
}

// Returns null when there is no character, when the template makes no object or when the object
// has no PlayerController; GenPlayer and GenEnemy then stop. A missing spawn point is only logged,
// and the fighter is still made.
PlayerController* CharacterManager::Spawn(const CharacterData* character, std::size_t spawn, const char* side) {
  if (!character) {
    engine::Log(std::string("CharacterManager: no selected character for the ") + side);
    return nullptr;
  }
  glm::vec3 position{0.0f};
  // glm takes w first, so this is the identity rotation.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  if (const engine::GameObject* point = spawn < spawnPoint.size() ? spawnPoint[spawn].get() : nullptr) {
    position = point->transform().position();
    rotation = point->transform().rotation();
  } else {
    engine::Log("CharacterManager: spawn point " + std::to_string(spawn) + " is missing; the " + side +
                " starts at the origin");
  }
  engine::GameObject* made = engine::InstantiateTemplate(*world(), character->characterPrefab, position, rotation,
                                                         runtimeInstantiateObjectParent.get());
  if (!made) return nullptr;
  auto* pc = made->GetComponent<PlayerController>();
  if (!pc) engine::Log("CharacterManager: " + character->characterPrefab.path() + " has no PlayerController");
  return pc;
}

// The argument first is the side's offset into the shared table: 0 for the player, 3 for the
// enemy, so the enemy's second slot reads entry 3 + 1 = 4. A missing table or entry gives a
// cooldown of 0, and empty slots are skipped.
void CharacterManager::LoadSkills(PlayerController& fighter, std::size_t first, float chargeSpeed) const {
  const SkillStatusInfo* info = skillStatusInfo.get();
  for (std::size_t i = 0; i < fighter.skillStatus.size(); ++i) {
    SkillStatus* slot = fighter.skillStatus[i].get();
    if (!slot) continue;
    float cooldown = 0.0f;
    if (info && first + i < info->skillCooldown.size()) {
      cooldown = info->skillCooldown[first + i];
    } else {
      engine::Log("CharacterManager: no skill cooldown entry " + std::to_string(first + i) + "; the slot is ready at once");
    }
    slot->MAX_COOLDOWN = cooldown;
    slot->fastChargeSpeed = chargeSpeed;
    slot->cooldown = cooldown;
  }
}

// The assigned controller wins; the shared instance is the fallback.
GameController* CharacterManager::Arena() const {
  GameController* gc = gameController.get();
  return gc ? gc : GameController::Instance.get();
}

// Needs currentTypeObject set already, because the side picks both the damage counter and the
// health bar.
void CharacterManager::ConnectToMatch(PlayerController& fighter) const {
  // A skill of the player makes the enemy's counter run, and the other way round.
  DamageCounter* opponentsCounter =
      fighter.currentTypeObject == type_object::PLAYER ? enemyDamageCounter.get() : playerDamageCounter.get();
  GameController* gc = Arena();
  if (gc) gc->Enlist(fighter);
  // Comes before the return below, so the damage counter is connected even without a game
  // controller.
  if (opponentsCounter) Listen(fighter.onSkillUsed, *opponentsCounter, &DamageCounter::Counting);
  if (!gc) return;
  const GameUIController* ui = gc->gameUIController.get();
  if (!ui) return;
  const engine::Ref<HealthBar> bar =
      fighter.currentTypeObject == type_object::PLAYER ? ui->playerHealthBar : ui->enemyHealthBar;
  // The callback captures references instead of raw pointers and looks both up at each raise, so
  // it does nothing when the bar or the slot comes back null.
  for (const engine::Ref<SkillStatus>& s : fighter.skillStatus)
    if (SkillStatus* slot = s.get())
      slot->onReadyChanged.Add([bar, slotRef = s] {
        const SkillStatus* shown = slotRef.get();
        if (HealthBar* b = bar.get(); b && shown) b->SetSkillReady(shown->indexSkill, shown->canUseSkill);
      });
}

void CharacterManager::GenPlayer() {
  PlayerController* pc = Spawn(selectedPlayer.get(), 0, "player");
  if (!pc) return;
  newPlayerController = pc;
  pc->ChangeDirection("right");
  // The side must be written before ConnectToMatch, which would otherwise choose the counter and
  // bar by the old value.
  pc->currentTypeObject = type_object::PLAYER;
  pc->TakeSide();
  // A character's template can bring an AI along; on the player's side it is switched off.
  if (FighterAI* ai = pc->aiController.get()) ai->SetEnabled(false);
  ConnectToMatch(*pc);
  LoadSkills(*pc, 0, aiInfo ? aiInfo->chargeSpeed : 0.0f);
  if (CharacterHolder* holder = characterHolder.get()) holder->AddPlayer(pc);
  if (CameraScript* camera = cameraController.get()) camera->SetPlayerTransform(&pc->transform());
  if (InputController* input = InputController::instance.get()) input->SetPlayer(pc);
}

void CharacterManager::GenEnemy() {
  PlayerController* pc = Spawn(selectedEnemy.get(), 1, "enemy");
  if (!pc) return;
  newEnemyController = pc;
  pc->ChangeDirection("left");
  pc->currentTypeObject = type_object::ENEMY;
  pc->TakeSide();
  ConnectToMatch(*pc);
  LoadSkills(*pc, 3, aiInfo ? aiInfo->enemyChargeSpeed : 0.0f);
  if (CharacterHolder* holder = characterHolder.get()) holder->AddEnemy(pc);
  // Outside training the AI keeps the enabled state it came with; EnableAIEnemy can turn it on
  // later.
  if (GameModData::IsTrainingMode())
    if (FighterAI* ai = pc->aiController.get()) ai->SetEnabled(false);
  if (CameraScript* camera = cameraController.get()) camera->SetEnemyTransform(&pc->transform());
}

void CharacterManager::Update() {
  const CharacterListConfig* list = allCharacters.get();
  const int count = list ? static_cast<int>(list->listCharacter.size()) : 0;
  if (count == 0) return;
  // The arrow keys move through an open panel while paused; the fighter stays.
  if (const GameController* gc = Arena(); gc && gc->state() == GameState::Paused) return;
  if (engine::Input::GetKeyDown(engine::Key::Up)) {
    // With 3 characters, Up goes from 2 to 0. Down needs its own test for the lower end, because
    // -1 % 3 is -1 in C++, not 2.
    startIndex = (startIndex + 1) % count;
    SwapPlayer();
  }
  if (engine::Input::GetKeyDown(engine::Key::Down)) {
    startIndex = startIndex - 1 < 0 ? count - 1 : startIndex - 1;
    SwapPlayer();
  }
}

void CharacterManager::SwapPlayer() {
  const CharacterListConfig* list = allCharacters.get();
  // startIndex is also a content field, so a loaded value may lie outside the list; the range is
  // checked before it is used as an index.
  if (!list || startIndex < 0 || startIndex >= static_cast<int>(list->listCharacter.size())) return;
  // The field now names the list entry; the shared selection asset keeps its own values.
  selectedPlayer = list->listCharacter[static_cast<std::size_t>(startIndex)].get();
  CharacterHolder* holder = characterHolder.get();
  if (!holder) return;
  // The old fighter is looked up through the holder before Reset and destroyed before GenPlayer
  // adds the new one. The new fighter starts at the player's spawn point, not where the old one
  // stood.
  if (PlayerController* old = CharacterHolder::At(holder->players, 0)) world()->Destroy(&old->gameObject());
  holder->Reset();
  GenPlayer();
}

void CharacterManager::ResetEnemyPosition() {
  CharacterHolder* holder = characterHolder.get();
  PlayerController* enemy = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
  const engine::GameObject* centre = centerPoint.get();
  if (!enemy || !centre) return;
  enemy->transform().SetPosition(centre->transform().position());
  engine::Animator* animator = enemy->animator.get();
  // The controller's own animator reference comes first; the component on the same object is used
  // when that is empty.
  if (!animator) animator = enemy->GetComponent<engine::Animator>();
  if (animator) animator->Play("Start");
}

void CharacterManager::EnableAIEnemy() {
  CharacterHolder* holder = characterHolder.get();
  PlayerController* enemy = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
  if (FighterAI* ai = enemy ? enemy->aiController.get() : nullptr) ai->SetEnabled(true);
}

engine::Routine CharacterManager::StartGame() {
  co_await engine::WaitForSeconds{delayBeforeStartGame};
  // The input controller is looked up after the wait, so one that appears during the delay is
  // still found.
  if (InputController* input = InputController::instance.get()) input->hasStart = true;
}

// Equal x positions count as to the right. Without both fighters the answer is false, the same as
// for an enemy on the left.
bool CharacterManager::IsEnemyToTheRight() const {
  const PlayerController* e = newEnemyController.get();
  const PlayerController* p = newPlayerController.get();
  if (!e || !p) return false;
  return e->transform().position().x >= p->transform().position().x;
}

void CharacterManager::VisitFields(engine::FieldVisitor& v) {
  v.Field("gameController", gameController);
  v.Field("cameraController", cameraController);
  v.Field("spawnPoint", spawnPoint);
  v.Field("centerPoint", centerPoint);
  v.Field("aiInfo", aiInfo);
  v.Field("delayBeforeStartGame", delayBeforeStartGame);
  v.Field("selectedPlayer", selectedPlayer);
  v.Field("selectedEnemy", selectedEnemy);
  v.Field("selectedStage", selectedStage);
  v.Field("runtimeInstantiateObjectParent", runtimeInstantiateObjectParent);
  v.Field("playerDamageCounter", playerDamageCounter);
  v.Field("enemyDamageCounter", enemyDamageCounter);
  v.Field("allCharacters", allCharacters);
  v.Field("startIndex", startIndex);
  v.Field("skillStatusInfo", skillStatusInfo);
  v.Operation<&CharacterManager::ResetEnemyPosition>("ResetEnemyPosition", this);
  v.Operation<&CharacterManager::EnableAIEnemy>("EnableAIEnemy", this);
}

void CharacterManager::CheckFields(engine::ContentIssues& issues) const {
  // Only reports the problem: with a single point, Spawn finds no entry 1 and starts the enemy at
  // the origin.
  if (spawnPoint.size() < 2)
    issues.Add("/spawnPoint", "expected at least 2 spawn points (entry 0 the player's, 1 the enemy's), found " +
                                  std::to_string(spawnPoint.size()));
}

}  // namespace tempest::game
