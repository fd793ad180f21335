#pragma once
// GameController: the fight scene's match controller. It owns the match state, turns each
// change of it into time scale, audio pause and HUD panel, starts control when the ready
// sequence ends, handles pause, resume and the Back key, runs the game-over delay and leaves
// for the main menu. It is the fighters' arena: the stage bounds, mode and state they read.
#include <memory>
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/game_mode_config.h"
#include "game/fighter/fight_arena.h"
#include "game/match/game_state_manager.h"

namespace tempest::game {

class CharacterHolder;
class CharacterManager;
class PlayerController;
class GameUIController;
class CameraShaker;

class GameController : public engine::ComponentOf<GameController, FightArena> {
 public:
  static constexpr const char* kTypeName = "GameController";
  /// Seconds of game time from the first sight of a fallen fighter to GameOver.
  static constexpr float kGameOverDelay = 2.0f;

  /// The fight scene's controller, set on wake; reads as none once it is destroyed.
  inline static engine::Ref<GameController> Instance;

  engine::Ref<CharacterManager> characterManager;
  engine::Ref<GameUIController> gameUIController;
  engine::Ref<CameraShaker> cameraShaker;
  /// Kept for scenes that set it; the wait is kGameOverDelay.
  float delayGameOver = 0.0f;
  /// The match state, made on wake (a copied controller makes its own).
  struct StateManagerHandle {
    StateManagerHandle() = default;
    StateManagerHandle(const StateManagerHandle&) {}
    std::unique_ptr<GameStateManager> manager;
    GameStateManager* operator->() const { return manager.get(); }
    explicit operator bool() const { return manager != nullptr; }
  } GSM;
  /// The store page's link: set as its prefix, the app's encoded identifier is appended on wake
  /// (a prefix that is no web address leaves it empty, and Rate opens nothing).
  std::string appUrl;
  /// Coins Replay adds.
  std::int32_t rewardCoin = 0;
  engine::AssetRef<GameModeConfig> gameModeConfig;

  /// The configured game mode; a scene without a config counts as a solo fight.
  GameMode gameMode() const override { return gameModeConfig ? gameModeConfig->gameMode : GameMode::SOLO; }
  /// The current match state (NullState before wake).
  GameState state() const override { return GSM ? GSM->gameState : GameState::NullState; }
  /// Makes this the fighter's arena and lets its landed blows shake the camera.
  void Enlist(PlayerController& fighter);
  /// The character manager's roster.
  CharacterHolder* fighters() const override;
  std::optional<bool> IsEnemyToTheRight() const override;
  void ShowFloatingDefendButton() override;

  /// Handler of every state change: log line, time scale, audio pause, HUD panel.
  void ProcessWhenGameStateChange();
  /// End of the ready sequence: the enemy's AI in a solo fight, then the player's control.
  void OnGameStart();
  /// The same start without the ready sequence, switching the enemy's AI on in any mode.
  void StartFight();
  void Pause();
  void Resume();
  /// Time scale 1, then the main menu, loaded over the next frames.
  void Quit();
  /// The rematch: time scale 1, rewardCoin to the coin controller, then the same fight afresh
  /// (the selection slots still hold it), loaded over the next frames.
  void Replay();
  void Share();
  void Rate();
  void DoubleCoin();
  void RewardVideoBtnClick();
  void ClickYesToWatchVideo();
  void ClickNoToWatchVideo();
  void ShowHelpPanel();
  void HideHelpPanel();
  /// Asks for the end of the match: GameOver follows kGameOverDelay seconds later. Only the
  /// first request of a match counts; the health bar repeats it every step while a fighter
  /// lies at 0, and one match must end, be counted and pay out once.
  void GameOver();
  /// True once Quit asked for the menu.
  bool leavingForMenu() const { return leaving_; }
  /// True once GameOver was asked for.
  bool gameOverRequested() const { return gameOverRequested_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  CharacterManager* Spawner() const;
  /// Fighters that stand in the scene instead of being spawned (the sandbox) get this arena,
  /// and the player's side the scene's controls when they drive nobody yet.
  void AdoptStandingFighters();
  engine::Routine GameOverCoroutine();
  void SetAudioPaused(bool paused);

  Callback::Token stateToken_ = 0;
  bool gameOverRequested_ = false;
  bool leaving_ = false;  // Quit asked for the menu: time runs again
};

}  // namespace tempest::game
