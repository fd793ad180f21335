#pragma once
// SettingPanel: the main menu's settings: the sound and music switches, the opponent's
// difficulty with what a won match pays at it, and the erase-all-data button behind a confirm.
// Every change is stored the moment it is made.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/bot_level.h"
#include "game/data/game_setting_config.h"
#include "game/match/end_game_reward.h"

namespace tempest::engine {
class Button;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class SettingPanel : public engine::ComponentOf<SettingPanel> {
 public:
  static constexpr const char* kTypeName = "SettingPanel";

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> btnSoundOn;
  engine::Ref<engine::Button> btnSoundOff;
  engine::Ref<engine::Button> btnBGMOn;
  engine::Ref<engine::Button> btnBGMOff;
  /// Opens the confirm; only its yes erases.
  engine::Ref<engine::Button> btnReset;
  engine::Ref<engine::Button> btnLevel;
  engine::Ref<engine::Text> levelTxt;
  engine::AssetRef<GameSettingConfig> gameSetting;
  engine::Ref<engine::GameObject> coinRewad;
  engine::Ref<engine::Text> coinRewadTxt;
  engine::Ref<engine::GameObject> diamonReward;
  engine::Ref<engine::Text> diamonRewardTxt;
  /// The "erase all data?" question, with its two answers.
  engine::Ref<engine::GameObject> resetConfirm;
  engine::Ref<engine::Button> btnResetYes;
  engine::Ref<engine::Button> btnResetNo;
  /// What a won match pays at each difficulty.
  engine::AssetRef<EndGameReward> endgameReward;
  engine::AudioClipRef clickSound{"clickSound"};

  void SetSoundUI(bool isOn);
  void SetBGMUI(bool isBGMOn);
  /// Flips the switch and stores it at once.
  void ToggleSound();
  void ToggleBGM();
  /// EASY → NORMAL → HARD → EASY, stored at once.
  void NextLevel();
  void SetLevelButtonUI(BotLevel botLevel);
  /// Hides the panel (the switches are stored already).
  void Close();
  /// Shows the "erase all data?" question; CancelReset hides it.
  void AskReset();
  void CancelReset();
  /// Erases every stored key and starts the stored data afresh, as on a first run.
  void ResetData();

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
