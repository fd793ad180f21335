/*
 * Runs one match from the scene's wake to its exit. Buttons and the Escape key reach methods such
 * as Pause and Resume, which set a state on GSM; ProcessWhenGameStateChange, subscribed in Awake,
 * then applies it to the UI, the sound and the time scale. Start takes in fighters that were not
 * spawned and sets up the UI for the mode, and LateUpdate keeps time at 0 while the match is
 * stopped. Quit and Replay leave by loading a scene.
 */
#include "game/match/game_controller.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/audio/sound_manager.h"
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/data/game_mod_data.h"
#include "game/data/scene_name.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/match/character_manager.h"
#include "game/match/game_ui_controller.h"
#include "game/services/game_services.h"
#include "game/services/web_link.h"
#include "game/store/coin_controller.h"
#include "game/support/listen.h"

namespace tempest::game {

void GameController::Awake() {
  Instance = this;
  GSM.manager = std::make_unique<GameStateManager>();
  // Subscribing before the first SetGameState lets a change raised by that call reach the handler.
  stateToken_ = GSM->OnStateChange.Add([this] { ProcessWhenGameStateChange(); });
  GSM->SetGameState(GameState::Playing);
  appUrl = StoreListingLink(appUrl, kApplicationIdentifier).value_or("");
}

CharacterManager* GameController::Spawner() const {
  // The scene's spawner stands in when the field does not link it.
  CharacterManager* cm = characterManager.get();
  return cm ? cm : CharacterManager::instance.get();
}

void GameController::ShowFloatingDefendButton() {
  if (GameUIController* ui = gameUIController.get()) ui->ShowFloatingDefendButton();
}

CharacterHolder* GameController::fighters() const {
  const CharacterManager* cm = Spawner();
  return cm ? cm->characterHolder.get() : nullptr;
}

// An empty result means there is no spawner to ask, which differs from false, the answer when a
// fighter is missing or the enemy stands to the left.
std::optional<bool> GameController::IsEnemyToTheRight() const {
  const CharacterManager* cm = Spawner();
  if (!cm) return std::nullopt;
  return cm->IsEnemyToTheRight();
}

void GameController::OnDestroy() {
  if (GSM) GSM->OnStateChange.Remove(stateToken_);
}

// Sets the back pointer that marks a fighter as taken over; AdoptStandingFighters skips fighters
// that have one, so it does not connect their hits to the shaker again.
void GameController::Enlist(PlayerController& fighter) {
  fighter.arena = this;
  if (CameraShaker* shaker = cameraShaker.get()) Listen(fighter.onHitLanded, *shaker, &CameraShaker::Shake);
}

void GameController::AdoptStandingFighters() {
  std::vector<PlayerController*> standing;
  world()->FindObjectsOfType(standing);
  InputController* input = InputController::instance.get();
  for (PlayerController* pc : standing) {
    if (pc->arena) continue;  // spawned: the spawner handed it over
    Enlist(*pc);
    // Controls already bound to a fighter are left alone; a standing one takes them only when no
    // player is set.
    if (input && !input->player && pc->currentTypeObject == type_object::PLAYER) input->SetPlayer(pc);
  }
}

void GameController::Start() {
  AdoptStandingFighters();
  GameUIController* ui = gameUIController.get();
  switch (GameModData::gameMode) {
    case GameMode::SOLO:
    case GameMode::TEAM:
      if (ui) ui->SetupUIForPlayScene();
      break;
    case GameMode::TRAINING:
      if (ui) ui->SetupUIForTrainingScene();
      // Training has no ready text, so nothing else would ever start control; the enemy's AI
      // stays as its spawn left it (off).
      if (InputController* input = InputController::instance.get()) input->StartAllowControl();
      break;
    default:
      break;
  }
}

// Applies the state GSM already holds. Playing undoes what the two stopped states do: sound
// resumes and time runs at 1. GameOver stops the match as Paused does, but invokes neither onPause
// nor onResume.
void GameController::ProcessWhenGameStateChange() {
  engine::Log("Gamestate change from " + std::string(engine::EnumToString(GSM->lastGameState)) + " to " +
              std::string(engine::EnumToString(GSM->gameState)));
  engine::GameTime& time = world()->time();
  GameUIController* ui = gameUIController.get();
  switch (GSM->gameState) {
    case GameState::Playing:
      if (ui) ui->Resume();
      SetAudioPaused(false);
      time.timeScale = 1.0f;
      onResume.Invoke();
      break;
    case GameState::GameOver:
      if (ui) ui->GameOver();
      SetAudioPaused(true);
      time.timeScale = 0.0f;
      break;
    case GameState::Paused:
      time.timeScale = 0.0f;
      if (ui) ui->Pause();
      SetAudioPaused(true);
      onPause.Invoke();
      engine::Log("Show banne rhere");
      break;
    default:
      break;
  }
}

void GameController::SetAudioPaused(bool paused) {
  if (engine::AudioSystem* audio = world()->GetSystem<engine::AudioSystem>()) audio->SetListenerPaused(paused);
}

void GameController::OnGameStart() {
  if (gameMode() == GameMode::SOLO)
    if (CharacterManager* cm = characterManager.get())
      if (CharacterHolder* holder = cm->characterHolder.get()) holder->ActiveEnemyAI();
  if (InputController* input = InputController::instance.get()) input->StartAllowControl();
}

// Unlike OnGameStart, this asks for the enemy's AI whatever the mode.
void GameController::StartFight() {
  if (CharacterManager* cm = characterManager.get()) cm->EnableAIEnemy();
  if (InputController* input = InputController::instance.get()) input->StartAllowControl();
}

void GameController::Pause() {
  // A finished match is not paused: from Paused, Resume would set it back to Playing.
  if (state() == GameState::GameOver) {
    Quit();
    return;
  }
  GSM->SetGameState(GameState::Paused);
  SoundManager::MakeClickSound(false);
  GameServices::Ads().ShowInterstitial("Pause");
}

void GameController::Resume() {
  // The help panel is hidden here too, so resuming while it is open does not leave it over the
  // running fight.
  if (GameUIController* ui = gameUIController.get())
    if (engine::GameObject* help = ui->helpPanel.get()) help->SetActive(false);
  GSM->SetGameState(GameState::Playing);
  SoundManager::MakeClickSound(false);
}

void GameController::Quit() {
  // Quit leaves the state at Paused or GameOver, so without this flag LateUpdate would put the
  // time scale back to 0 while the menu loads.
  leaving_ = true;
  world()->time().timeScale = 1.0f;
  SoundManager::MakeClickSound(false);
  world()->scenes().LoadSceneAsync(SceneName::menuScene);
}

void GameController::Replay() {
  world()->time().timeScale = 1.0f;
  // Without a coin controller the reward is only logged, and the scene is still loaded again.
  if (CoinController* coins = CoinController::instance.get())
    coins->AddCoin(rewardCoin);
  else
    engine::Log("Replay: no coin controller for " + std::to_string(rewardCoin) + " coins");
  SoundManager::MakeClickSound(false);
  world()->scenes().LoadSceneAsync(SceneName::GameScene);
}

void GameController::Share() { Quit(); }

void GameController::Rate() {
  SoundManager::MakeClickSound(false);
  GameServices::Links().OpenURL(appUrl);
}

// Changes only the amount held here; Replay pays it out, so 50 doubled once is credited as 100.
void GameController::DoubleCoin() { rewardCoin *= 2; }

void GameController::RewardVideoBtnClick() {
  if (GameUIController* ui = gameUIController.get()) ui->RewardVideo();
}

void GameController::ClickYesToWatchVideo() {
  if (GameUIController* ui = gameUIController.get()) ui->HideRewardPanel();
}

void GameController::ClickNoToWatchVideo() {
  if (GameUIController* ui = gameUIController.get()) ui->HideRewardPanel();
}

void GameController::ShowHelpPanel() {
  if (GameUIController* ui = gameUIController.get()) ui->ShowHelpPanel();
}

void GameController::HideHelpPanel() {
  if (GameUIController* ui = gameUIController.get()) ui->HideHelpPanel();
}

void GameController::GameOver() {
  // Only the first request counts: the flag is not cleared here, so another call during the delay
  // starts no second routine.
  if (gameOverRequested_) return;
  gameOverRequested_ = true;
  StartRoutine(GameOverCoroutine());
}

engine::Routine GameController::GameOverCoroutine() {
  // The state is left alone during the wait, so the fight's last moments play on before GameOver
  // stops time.
  co_await engine::WaitForSeconds{kGameOverDelay};
  GSM->SetGameState(GameState::GameOver);
}

void GameController::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  // Escape steps back: a running match pauses, a paused one resumes and a finished one quits to
  // the menu.
  switch (state()) {
    case GameState::GameOver: Quit(); break;
    case GameState::Paused: Resume(); break;
    default: Pause(); break;
  }
}

void GameController::LateUpdate() {
  // A stopped match stays stopped: a hit-stop ramp (or any other writer) that raised the time
  // scale during this frame would otherwise run the fight under the pause or result panel.
  const GameState s = state();
  if (!leaving_ && (s == GameState::Paused || s == GameState::GameOver)) world()->time().timeScale = 0.0f;
}

// The quoted names are what the visitor is given; renaming a member in C++ does not change them,
// so the two must be kept in step by hand.
void GameController::VisitFields(engine::FieldVisitor& v) {
  v.Field("characterManager", characterManager);
  v.Field("gameUIController", gameUIController);
  v.Field("cameraShaker", cameraShaker);
  v.Field("delayGameOver", delayGameOver);
  v.Field("maxPointX", maxPointX);
  v.Field("minPointX", minPointX);
  v.Field("appUrl", appUrl);
  v.Field("rewardCoin", rewardCoin);
  v.Field("gameModeConfig", gameModeConfig);
  v.Operation<&GameController::Pause>("Pause", this);
  v.Operation<&GameController::Resume>("Resume", this);
  v.Operation<&GameController::Quit>("Quit", this);
  v.Operation<&GameController::StartFight>("StartFight", this);
  v.Operation<&GameController::Replay>("Replay", this);
  v.Operation<&GameController::Share>("Share", this);
  v.Operation<&GameController::Rate>("Rate", this);
  v.Operation<&GameController::DoubleCoin>("DoubleCoin", this);
  v.Operation<&GameController::RewardVideoBtnClick>("RewardVideoBtnClick", this);
  v.Operation<&GameController::ClickYesToWatchVideo>("ClickYesToWatchVideo", this);
  v.Operation<&GameController::ClickNoToWatchVideo>("ClickNoToWatchVideo", this);
  v.Operation<&GameController::ShowHelpPanel>("ShowHelpPanel", this);
  v.Operation<&GameController::HideHelpPanel>("HideHelpPanel", this);
}

}  // namespace tempest::game
