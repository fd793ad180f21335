#pragma once
// GameUIController: the fight HUD's panels and buttons: pause, help and result panels, the
// ready text, the defend buttons and the two health bars the skill slots report to. It shows
// the result when the match ends.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/shared_values.h"

namespace tempest::engine {
class Button;
}

namespace tempest::game {

class HealthBar;
class ReadyTextScript;
class GameResultPanel;

class GameUIController : public engine::ComponentOf<GameUIController> {
 public:
  static constexpr const char* kTypeName = "GameUIController";

  engine::Ref<engine::Button> pauseBtn;
  engine::Ref<engine::GameObject> defendButton;
  engine::Ref<engine::Button> helpBtn;
  engine::Ref<engine::Button> resumeBtn;
  engine::Ref<engine::Button> quitBtn;
  /// The opening ready animation; inactive until the play-scene set-up shows it.
  engine::Ref<ReadyTextScript> readyText;
  engine::Ref<GameResultPanel> gameoverPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> helpPanel;
  engine::AssetRef<FloatValue> playerHealth;
  engine::AssetRef<FloatValue> enemyHealth;
  engine::AssetRef<FloatValue> maxHealth;
  /// Each fighter's skill slots find their bar here by the fighter's side.
  engine::Ref<HealthBar> playerHealthBar;
  engine::Ref<HealthBar> enemyHealthBar;
  /// The extra defend button offered while the enemy casts a focused special skill.
  engine::Ref<engine::Button> floatingDefendButton;
  /// Real seconds the floating defend button stays.
  float timeShowDefendButton = 2.0f;

  /// Shows the ready text, the pause button and the defend button.
  void SetupUIForPlayScene();
  /// Hides the ready text.
  void SetupUIForTrainingScene();
  void Pause();
  void Resume();
  /// Counts the finished game, shows the result panel with win or loss and the stars.
  void GameOver();
  void BackToMenu();
  void ShowHelpPanel();
  void HideHelpPanel();
  void RewardVideo();
  void HideRewardPanel();
  /// Offers the floating defend button (hiding the touch controls) for timeShowDefendButton
  /// real seconds.
  void ShowFloatingDefendButton();
  /// The floating button's press: the player's fighter defends against the special skill.
  void DefendSpecialSkill();

  /// The stars a win with `ratio` of the health left earns: 2 strictly between 0.3 and 0.5, else 3.
  static int StarsForHealthLeft(float ratio);

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine IEHideFloatingDefendButton();
  void SetFloatingDefendButtonShown(bool shown);
  static void Show(engine::GameObject* object, bool shown);
};

}  // namespace tempest::game
