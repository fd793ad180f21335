/*
 * Runs the settings panel on one settings asset. Awake wires the buttons and draws the asset's
 * current state; a press on a switch or the level button edits the asset, redraws its controls and
 * asks the persistence manager to save. Without the asset these presses change nothing; without a
 * manager they still change it in memory. Erasing takes two presses, since the reset button only
 * shows a question and its yes button does the work.
 */
#include "game/menu/setting_panel.h"

#include <string>

#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/economy/economy_ui.h"
#include "game/menu/menu_ui.h"
#include "game/store/data_save_load_manager.h"

namespace tempest::game {

namespace {

using menu_ui::SetShown;

// Looked up afresh on each call and may be null, so callers test the result before saving.
DataSaveLoadManager* Manager() {
  DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance();
  if (!manager) engine::Log("SettingPanel: no persistence manager; the change lasts for this run only");
  return manager;
}

}  // namespace

void SettingPanel::Awake() {
  const engine::Ref<SettingPanel> self(this);
  // Each press plays the click, then does its step, while the panel still lives.
  auto bind = [&](const engine::Ref<engine::Button>& button, void (SettingPanel::*step)()) {
    // An unassigned button is skipped. The listener copies self and step because it outlives this
    // call, whose locals end when Awake returns.
    if (engine::Button* b = button.get())
      b->onClick.AddListener([self, step] {
        SettingPanel* panel = self.get();
        if (!panel) return;
        economy_ui::PlaySound(panel->clickSound, true);
        (panel->*step)();
      });
  };
  bind(closeBtn, &SettingPanel::Close);
  // A missing asset reads as sound off, music off and EASY, so the panel still shows a definite
  // state.
  const GameSettingConfig* settings = gameSetting.get();
  SetSoundUI(settings && settings->isSoundOn);
  SetBGMUI(settings && settings->isBGMOn);
  // Both buttons of a pair share one toggle: the visible one matches the current state, so a press
  // asks for the other.
  bind(btnSoundOn, &SettingPanel::ToggleSound);
  bind(btnSoundOff, &SettingPanel::ToggleSound);
  bind(btnBGMOn, &SettingPanel::ToggleBGM);
  bind(btnBGMOff, &SettingPanel::ToggleBGM);
  bind(btnReset, &SettingPanel::AskReset);
  bind(btnResetYes, &SettingPanel::ResetData);
  bind(btnResetNo, &SettingPanel::CancelReset);
  bind(btnLevel, &SettingPanel::NextLevel);
  SetShown(resetConfirm, false);
  SetLevelButtonUI(settings ? settings->botLevel : BotLevel::EASY);
}

// True shows btnSoundOn and hides btnSoundOff, false the reverse. This touches the display alone;
// changing the asset is the caller's job.
void SettingPanel::SetSoundUI(bool isOn) {
  SetShown(btnSoundOn, isOn);
  SetShown(btnSoundOff, !isOn);
}

void SettingPanel::SetBGMUI(bool isBGMOn) {
  SetShown(btnBGMOn, isBGMOn);
  SetShown(btnBGMOff, !isBGMOn);
}

void SettingPanel::ToggleSound() {
  GameSettingConfig* settings = gameSetting.get();
  if (!settings) return;
  settings->isSoundOn = !settings->isSoundOn;
  SetSoundUI(settings->isSoundOn);
  // Stored now, not on Close: a game killed with the panel open keeps the switch.
  if (DataSaveLoadManager* manager = Manager()) manager->SaveGameSettingConfig();
}

void SettingPanel::ToggleBGM() {
  GameSettingConfig* settings = gameSetting.get();
  if (!settings) return;
  settings->isBGMOn = !settings->isBGMOn;
  SetBGMUI(settings->isBGMOn);
  if (DataSaveLoadManager* manager = Manager()) manager->SaveGameSettingConfig();
}

void SettingPanel::NextLevel() {
  GameSettingConfig* settings = gameSetting.get();
  if (!settings) return;
  switch (settings->botLevel) {
    case BotLevel::EASY: settings->botLevel = BotLevel::NORMAL; break;
    case BotLevel::NORMAL: settings->botLevel = BotLevel::HARD; break;
    case BotLevel::HARD: settings->botLevel = BotLevel::EASY; break;
  }
  // The level has its own save call, separate from the one the two switches use.
  if (DataSaveLoadManager* manager = Manager()) manager->SaveLevelConfig();
  SetLevelButtonUI(settings->botLevel);
}

void SettingPanel::SetLevelButtonUI(BotLevel botLevel) {
  economy_ui::SetLabel(levelTxt, engine::EnumToString(botLevel));
  // The level's name is set before this check, so it is right even without a reward table; the
  // reward labels then keep their earlier text.
  const EndGameReward* rewards = endgameReward.get();
  if (!rewards) return;
  switch (botLevel) {
    case BotLevel::EASY:
      // EASY shows the coin amount alone. The diamond label is not rewritten, so stepping from
      // HARD to EASY leaves HARD's number in it until NORMAL sets its own.
      SetShown(diamonReward, false);
      economy_ui::SetLabel(coinRewadTxt, std::to_string(rewards->easyLevelRewad.numCoin));
      break;
    case BotLevel::NORMAL:
    case BotLevel::HARD: {
      const GameReward& reward = botLevel == BotLevel::NORMAL ? rewards->normalLevelReward : rewards->hardLevelReward;
      SetShown(diamonReward, true);
      economy_ui::SetLabel(coinRewadTxt, std::to_string(reward.numCoin));
      economy_ui::SetLabel(diamonRewardTxt, std::to_string(reward.numDiamon));
      break;
    }
  }
}

void SettingPanel::Close() { gameObject().SetActive(false); }

void SettingPanel::AskReset() { SetShown(resetConfirm, true); }

void SettingPanel::CancelReset() { SetShown(resetConfirm, false); }

void SettingPanel::ResetData() {
  // The question goes away first, so it closes even when there is no manager or the erase fails.
  CancelReset();
  DataSaveLoadManager* manager = Manager();
  if (!manager) return;
  if (manager->DeleteAll()) engine::Log("Reset data");
  else engine::Log("SettingPanel: erasing the stored data failed; it stays as it was");
  // The first run's defaults are back in the settings: show them.
  if (const GameSettingConfig* settings = gameSetting.get()) {
    // These calls only redraw; going through the toggles would flip the values and save them
    // again.
    SetSoundUI(settings->isSoundOn);
    SetBGMUI(settings->isBGMOn);
    SetLevelButtonUI(settings->botLevel);
  }
}

void SettingPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("closeBtn", closeBtn);
  v.Field("btnSoundOn", btnSoundOn);
  v.Field("btnSoundOff", btnSoundOff);
  v.Field("btnBGMOn", btnBGMOn);
  v.Field("btnBGMOff", btnBGMOff);
  v.Field("btnReset", btnReset);
  v.Field("btnLevel", btnLevel);
  v.Field("levelTxt", levelTxt);
  v.Field("gameSetting", gameSetting);
  v.Field("coinRewad", coinRewad);
  v.Field("coinRewadTxt", coinRewadTxt);
  v.Field("diamonReward", diamonReward);
  v.Field("diamonRewardTxt", diamonRewardTxt);
  v.Field("endgameReward", endgameReward);
  v.Field("resetConfirm", resetConfirm);
  v.Field("btnResetYes", btnResetYes);
  v.Field("btnResetNo", btnResetNo);
  v.Field("clickSound", clickSound);
}

}  // namespace tempest::game
