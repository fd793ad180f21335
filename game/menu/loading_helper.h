#pragma once
// LoadingHelper: the run's loading overlay. Play() shows it with the two fighters' names, loads
// the fight scene on top of the selection scene, fills its bar with the load's progress, and
// takes the selection scene away once the fight is in and the overlay has shown long enough.
#include <memory>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/data/character_data.h"
#include "game/data/game_event.h"

namespace tempest::engine {
class Animator;
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

/// The first overlay to wake survives scene loads; a later copy removes its own object.
class LoadingHelper : public engine::ComponentOf<LoadingHelper> {
 public:
  static constexpr const char* kTypeName = "LoadingHelper";
  /// Seconds of game time the overlay shows before the load starts.
  static constexpr float kShowDelay = 0.5f;
  /// Seconds of game time the load is counted for at least, however fast the scene comes in.
  static constexpr float kMinLoadingTime = 2.0f;

  inline static engine::Ref<LoadingHelper> Instance;

  engine::AssetRef<CharacterData> selectedPlayer;
  engine::AssetRef<CharacterData> selectedEnemy;
  engine::Ref<engine::Text> playerNameTxt;
  engine::Ref<engine::Text> enemyNameTxt;
  /// The selected fighters' portraits.
  engine::Ref<engine::Image> playerIcon;
  engine::Ref<engine::Image> enemyIcon;
  engine::AssetRef<GameEvent> onGameSceneLoadedEvent;
  /// The overlay itself: shown while loading, hidden once HideLoading has played.
  engine::Ref<engine::GameObject> loadingPanel;
  /// Filled to progress() while loading.
  engine::Ref<engine::Image> progressBar;

  void Awake() override;

  /// The selected fighters' names and portraits on the overlay.
  void SetData();
  /// The names, then the overlay comes in ("ShowLoading").
  void ShowLoading();
  /// The names, then the overlay goes ("HideLoading", whose end calls OnHidden).
  void HideLoading();
  /// Hides the overlay's panel (the end of "HideLoading", or at once without an animator).
  void OnHidden();
  /// Raises onGameSceneLoadedEvent (for bindings made in content).
  void OnGameLoaded();
  /// Loads the fight scene under the overlay (the selection screen's Start raises the event the
  /// overlay's listener answers with it). Ignored while a load runs: a second tap on Start must
  /// not load the fight twice.
  void Play();

  /// True from Play() until the overlay hides.
  bool isLoading() const { return loading_; }
  /// Whether the run's overlay is loading the fight; the selection screen's Back waits for it.
  static bool IsLoading();
  /// How far the load is, 0 to 1: never ahead of the scene's own progress nor of the time
  /// counted towards kMinLoadingTime, so the bar is full exactly when the overlay goes.
  float progress() const { return progress_; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine IEPlay();
  void ShowProgress(float progress);

  engine::Ref<engine::Animator> animator;
  bool loading_ = false;
  float progress_ = 0.0f;
};

}  // namespace tempest::game
