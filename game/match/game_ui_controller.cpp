/*
 * Switches the fight HUD's panels and buttons and turns the end of a match into a result. Start
 * routes pause, resume and quit clicks towards GameController, while help and defend clicks are
 * handled here. GameOver reads the shared health values to decide win or loss and hands the
 * outcome to GameResultPanel. Panels change through Show, which tolerates an absent object, so a
 * scene may leave parts of the HUD unset.
 */
#include "game/match/game_ui_controller.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/controls/input_controller.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/game_controller.h"
#include "game/match/game_result_panel.h"
#include "game/match/health_bar.h"
#include "game/match/ready_text_script.h"
#include "game/store/data_save_load_manager.h"

namespace tempest::game {

void GameUIController::Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameUIController::Start() {
  // The handlers that need this object hold a Ref and check it on each click, so one outliving the
  // HUD does nothing.
  engine::Ref<GameUIController> self(this);
  auto bind = [](engine::Button* button, std::function<void()> call) {
    if (button) button->onClick.AddListener(std::move(call));
  };
  bind(pauseBtn.get(), [] {
    if (GameController* gc = GameController::Instance.get()) gc->Pause();
  });
  bind(helpBtn.get(), [self] {
    if (GameUIController* ui = self.get()) ui->ShowHelpPanel();
  });
  bind(resumeBtn.get(), [] {
    if (GameController* gc = GameController::Instance.get()) gc->Resume();
  });
  // Goes through BackToMenu, so the time scale is back at 1 before the controller is asked to
  // quit.
  bind(quitBtn.get(), [self] {
    if (GameUIController* ui = self.get()) ui->BackToMenu();
  });
  bind(floatingDefendButton.get(), [self] {
    if (GameUIController* ui = self.get()) ui->DefendSpecialSkill();
  });
}

void GameUIController::SetupUIForPlayScene() {
  // The reference is tested first because gameObject() cannot be called through an empty one; Show
  // then gets null and does nothing.
  Show(readyText ? &readyText->gameObject() : nullptr, true);
  Show(pauseBtn ? &pauseBtn->gameObject() : nullptr, true);
  Show(defendButton.get(), true);
}

void GameUIController::SetupUIForTrainingScene() { Show(readyText ? &readyText->gameObject() : nullptr, false); }

void GameUIController::Pause() { Show(pausePanel.get(), true); }

void GameUIController::Resume() {
  engine::Log("Resume");
  Show(pausePanel.get(), false);
  world()->time().timeScale = 1.0f;
}

int GameUIController::StarsForHealthLeft(float ratio) { return ratio > 0.3f && ratio < 0.5f ? 2 : 3; }

void GameUIController::GameOver() {
  // Counted before the panel is looked up, so a scene without a result panel still counts the
  // game.
  DataSaveLoadManager::IncreaseNumGamePlayed();
  Show(pausePanel.get(), false);
  GameResultPanel* result = gameoverPanel.get();
  Show(result ? &result->gameObject() : nullptr, true);
  if (!result) return;
  // A missing health value reads as 0 and so shows a loss.
  const float health = playerHealth ? playerHealth->value : 0.0f;
  if (health <= 0.0f) {
    result->SetReward(false, 0);
    return;
  }
  const float max = maxHealth ? maxHealth->value : 0.0f;
  // 40 health of a maximum of 100 gives 0.4 and two stars. A missing or zero maximum skips the
  // division and counts as full health, three stars.
  result->SetReward(true, StarsForHealthLeft(max > 0.0f ? health / max : 1.0f));
}

void GameUIController::BackToMenu() {
  world()->time().timeScale = 1.0f;
  if (GameController* gc = GameController::Instance.get()) gc->Quit();
}

// Help replaces the pause panel; closing it resumes the match instead of returning to that panel.
void GameUIController::ShowHelpPanel() {
  SoundManager::MakeClickSound(true);
  Show(helpPanel.get(), true);
  Show(pausePanel.get(), false);
}

void GameUIController::HideHelpPanel() {
  Show(helpPanel.get(), false);
  if (GameController* gc = GameController::Instance.get()) gc->Resume();
}

void GameUIController::RewardVideo() { Show(gameoverPanel ? &gameoverPanel->gameObject() : nullptr, false); }

// Counterpart of RewardVideo: brings the result panel back.
void GameUIController::HideRewardPanel() { Show(gameoverPanel ? &gameoverPanel->gameObject() : nullptr, true); }

void GameUIController::SetFloatingDefendButtonShown(bool shown) {
  Show(floatingDefendButton ? &floatingDefendButton->gameObject() : nullptr, shown);
}

void GameUIController::ShowFloatingDefendButton() {
  SetFloatingDefendButtonShown(true);
  if (InputController* input = InputController::instance.get()) input->gameObject().SetActive(false);
  StartRoutine(IEHideFloatingDefendButton());
}

engine::Routine GameUIController::IEHideFloatingDefendButton() {
  // Real time: the special skill that offers the button has stopped game time.
  co_await engine::WaitForSecondsRealtime{timeShowDefendButton};
  SetFloatingDefendButtonShown(false);
}

void GameUIController::DefendSpecialSkill() {
  SoundManager::MakeClickSound(true);
  const CharacterManager* cm = CharacterManager::instance.get();
  const CharacterHolder* holder = cm ? cm->characterHolder.get() : nullptr;
  // The player is slot 0 of the roster. If the manager, the holder or the fighter is missing, the
  // press just hides the button.
  if (PlayerController* player = holder ? CharacterHolder::At(holder->players, 0) : nullptr) player->DefendSpecialSkill();
  SetFloatingDefendButtonShown(false);
}

void GameUIController::VisitFields(engine::FieldVisitor& v) {
  v.Field("pauseBtn", pauseBtn);
  v.Field("defendButton", defendButton);
  v.Field("helpBtn", helpBtn);
  v.Field("resumeBtn", resumeBtn);
  v.Field("quitBtn", quitBtn);
  v.Field("readyText", readyText);
  v.Field("gameoverPanel", gameoverPanel);
  v.Field("pausePanel", pausePanel);
  v.Field("helpPanel", helpPanel);
  v.Field("playerHealth", playerHealth);
  v.Field("enemyHealth", enemyHealth);
  v.Field("maxHealth", maxHealth);
  v.Field("playerHealthBar", playerHealthBar);
  v.Field("enemyHealthBar", enemyHealthBar);
  v.Field("floatingDefendButton", floatingDefendButton);
  v.Field("timeShowDefendButton", timeShowDefendButton);
  // Besides the fields, these methods are registered by name, bound to this object.
  v.Operation<&GameUIController::ShowHelpPanel>("ShowHelpPanel", this);
  v.Operation<&GameUIController::HideHelpPanel>("HideHelpPanel", this);
  v.Operation<&GameUIController::BackToMenu>("BackToMenu", this);
  v.Operation<&GameUIController::ShowFloatingDefendButton>("ShowFloatingDefendButton", this);
  v.Operation<&GameUIController::DefendSpecialSkill>("DefendSpecialSkill", this);
}

}  // namespace tempest::game
