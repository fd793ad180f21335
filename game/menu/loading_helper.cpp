/*
 * Runs the switch from the selection scene to the fight under an overlay that outlives both. Play
 * guards against a second load and starts IEPlay, which shows the overlay, has the fighters' art
 * painted, loads the fight scene additively, and then removes the selection scene. ShowProgress
 * keeps progress_ and the bar in step.
 */
#include "game/menu/loading_helper.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/data/scene_name.h"
#include "game/match/fight_launcher.h"
#include "game/menu/menu_ui.h"

namespace tempest::game {

void LoadingHelper::Awake() {
  animator = GetComponent<engine::Animator>();
  if (Instance.get() && Instance.get() != this) {
    world()->Destroy(&gameObject());
    return;
  }
  Instance = this;
  world()->DontDestroyOnLoad(&gameObject());
}

bool LoadingHelper::IsLoading() {
  const LoadingHelper* overlay = Instance.get();
  return overlay && overlay->isLoading();
}

void LoadingHelper::SetData() {
  const auto show = [](const CharacterData* fighter, engine::Text* name, engine::Image* icon) {
    // With no fighter set, the name and icon from before stay as they are.
    if (!fighter) return;
    if (name) name->SetText(fighter->displayName);
    if (icon) icon->SetSprite(fighter->selectScreenIcon.name);
  };
  show(selectedPlayer.get(), playerNameTxt.get(), playerIcon.get());
  show(selectedEnemy.get(), enemyNameTxt.get(), enemyIcon.get());
}

void LoadingHelper::ShowLoading() {
  SetData();
  menu_ui::SetShown(loadingPanel, true);
  if (engine::Animator* a = animator.get()) a->Play("ShowLoading");
}

void LoadingHelper::HideLoading() {
  SetData();
  if (engine::Animator* a = animator.get())
    a->Play("HideLoading");
  else
    OnHidden();
}

void LoadingHelper::OnHidden() { menu_ui::SetShown(loadingPanel, false); }

void LoadingHelper::OnGameLoaded() {
  if (GameEvent* loaded = onGameSceneLoadedEvent.get()) loaded->Raise();
}

void LoadingHelper::Play() {
  if (loading_) {
    engine::Log("LoadingHelper: the fight is loading already; Play ignored");
    return;
  }
  // Set before the routine starts, because IEPlay waits a frame first and a second press in that
  // gap must already be refused.
  loading_ = true;
  ShowProgress(0.0f);
  StartRoutine(IEPlay());
}

void LoadingHelper::ShowProgress(float progress) {
  progress_ = progress;
  if (engine::Image* bar = progressBar.get()) bar->fillAmount = progress;
}

engine::Routine LoadingHelper::IEPlay() {
  co_await engine::NextFrame{};
  engine::World& w = *world();
  // The waits below count game time, so a time scale of 0 left by a pause would hold the overlay
  // up for good.
  w.time().timeScale = 1.0f;
  SoundManager::MakeClickSound(true);
  ShowLoading();
  // The chosen fighters are painted now, on workers under the overlay, rather than all at
  // start-up; the fight scene comes in once they are.
  engine::EngineHost* host = engine::EngineHost::Current();
  if (host && selectedPlayer && selectedEnemy) {
    FightOptions fight;
    fight.player = selectedPlayer->name;
    fight.enemy = selectedEnemy->name;
    host->PaintArtAsync(FightArt(fight));
  }
  co_await engine::WaitForSeconds{kShowDelay};
  // The scene load is not even requested until the art is ready, so slow painting lengthens the
  // wait before the bar starts moving.
  if (host) co_await engine::WaitUntil{[host] { return host->ArtReady(); }};
  const std::shared_ptr<engine::SceneLoad> load =
      w.scenes().LoadSceneAsync(SceneName::GameScene, engine::LoadSceneMode::Additive);
  float elapsed = 0.0f;
  while (load) {
    // Both conditions must hold: a scene that is in after 0.5 seconds still waits until 2 seconds
    // have been counted.
    if (load->isDone && elapsed >= kMinLoadingTime) break;
    // The slower of the two measures wins. With the load at 0.8 after 1 second, the bar shows
    // min(0.8, 1 / 2) = 0.5; with the load at 0.6 after 2.5 seconds, it shows 0.6.
    ShowProgress(std::min(load->progress, elapsed / kMinLoadingTime));
    elapsed += w.time().deltaTime;
    co_await engine::WaitForEndOfFrame{};
  }
  // Without a load handle the loop was skipped, and the bar goes back to empty.
  ShowProgress(load ? 1.0f : 0.0f);
  HideLoading();
  // The selection scene is dropped only if a fight load was obtained; otherwise the player is left
  // on it and, with loading_ cleared, can press Start again.
  if (load) w.scenes().UnloadScene(SceneName::selectCharScene);
  loading_ = false;
}

void LoadingHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("selectedPlayer", selectedPlayer);
  v.Field("selectedEnemy", selectedEnemy);
  v.Field("playerNameTxt", playerNameTxt);
  v.Field("enemyNameTxt", enemyNameTxt);
  v.Field("playerIcon", playerIcon);
  v.Field("enemyIcon", enemyIcon);
  v.Field("onGameSceneLoadedEvent", onGameSceneLoadedEvent);
  v.Field("loadingPanel", loadingPanel);
  v.Field("progressBar", progressBar);
  v.Operation<&LoadingHelper::Play>("Play", this);
  v.Operation<&LoadingHelper::OnHidden>("OnHidden", this);
  v.Operation<&LoadingHelper::OnGameLoaded>("OnGameLoaded", this);
}

}  // namespace tempest::game
