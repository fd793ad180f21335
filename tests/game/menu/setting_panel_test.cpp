// The settings panel stores each switch and each difficulty step the moment it is made, shows
// what a win pays at the difficulty, and erases the stored data only after its confirm; the
// level panel's first level can be pressed from the very first start.
#include "game/menu/setting_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/level_selection.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

// Drives the settings panel and the level panel through their buttons and checks the result in the
// settings object, in the store and in what the widgets show. Open() fills the reward table, wires
// a panel by hand and wakes it last, and the settings panel's tests begin with it. The store, the
// wallet and the settings are shared with the economy fixture, so a switch's or a difficulty
// step's write can be read back right after the click with no explicit save in between.
class SettingPanelTest : public testing::EconomyTest {
 protected:
  SettingPanel* Open() {
    // Each reward lists diamonds first and coins second: {2, 200} is read back later as "2"
    // diamonds and "200" coins. Easy pays 0 diamonds, the case in which the diamond display is
    // hidden.
    rewards.easyLevelRewad = {0, 100};
    rewards.normalLevelReward = {2, 200};
    rewards.hardLevelReward = {5, 400};
    engine::GameObject* root = nullptr;
    SettingPanel* panel = Add<SettingPanel>(root, "SettingPanel");
    panel->gameSetting = &settings;
    panel->endgameReward = &rewards;
    auto button = [&](const char* name) { return Add<engine::Button>(root, name, root); };
    panel->closeBtn = button("Close");
    panel->btnSoundOn = button("SoundOn");
    panel->btnSoundOff = button("SoundOff");
    panel->btnBGMOn = button("MusicOn");
    panel->btnBGMOff = button("MusicOff");
    panel->btnReset = button("Reset");
    panel->btnLevel = button("Level");
    panel->btnResetYes = button("Yes");
    panel->btnResetNo = button("No");
    // The panel wants the object here and not a component, so an Image is added and its object
    // taken.
    panel->resetConfirm = &Add<engine::Image>(root, "Confirm", root)->gameObject();
    panel->levelTxt = Add<engine::Text>(root, "LevelText", root);
    panel->coinRewadTxt = Add<engine::Text>(root, "Coins", root);
    panel->diamonReward = &Add<engine::Image>(root, "Diamonds", root)->gameObject();
    panel->diamonRewardTxt = Add<engine::Text>(root, "DiamondText", root);
    // Waking comes after the fields are set, so the panel's start-up finds its buttons, texts and
    // data in place.
    Wake(root);
    return panel;
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }

  EndGameReward rewards;
};

TEST_F(SettingPanelTest, EachSwitchIsStoredAtOnceWithoutClosingThePanel) {
  SettingPanel* panel = Open();
  ASSERT_TRUE(settings.isSoundOn);  // a first run's defaults
  EXPECT_TRUE(Shown(panel->btnSoundOn));
  EXPECT_FALSE(Shown(panel->btnSoundOff));
  // The On button is the one shown while the sound is on, and pressing it switches the sound off.
  // The music pair works the same way, so pressing Off further down stores 1 again.
  panel->btnSoundOn->Click();
  EXPECT_FALSE(settings.isSoundOn);
  EXPECT_TRUE(Shown(panel->btnSoundOff));
  // The fallback of 1 is the opposite of the expected 0, so a key that was never written fails the
  // check. The last music check turns this round, with a fallback of 0 and an expected 1.
  EXPECT_EQ(store->GetInt(store_keys::KEY_SOUND, 1), 0);  // a kill now keeps it
  panel->btnBGMOn->Click();
  EXPECT_EQ(store->GetInt(store_keys::KEY_MUSIC, 1), 0);
  panel->btnBGMOff->Click();
  EXPECT_EQ(store->GetInt(store_keys::KEY_MUSIC, 0), 1);
  panel->closeBtn->Click();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SettingPanelTest, TheDifficultyCyclesStoringEachStepAndShowsItsReward) {
  SettingPanel* panel = Open();
  EXPECT_EQ(panel->levelTxt->text(), "EASY");
  EXPECT_FALSE(panel->diamonReward->activeSelf());
  EXPECT_EQ(panel->coinRewadTxt->text(), "100");
  // The panel opens on EASY, so three clicks go to NORMAL, HARD and back to EASY, and the last row
  // covers the wrap. A null diamonds entry means the diamond display must be hidden and its text
  // is not read.
  const struct { const char* level; const char* coins; const char* diamonds; } steps[] = {
      {"NORMAL", "200", "2"}, {"HARD", "400", "5"}, {"EASY", "100", nullptr}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.level);
    panel->btnLevel->Click();
    EXPECT_EQ(store->GetString(store_keys::KEY_BOT_LEVEL), step.level);
    EXPECT_EQ(panel->levelTxt->text(), step.level);
    EXPECT_EQ(panel->coinRewadTxt->text(), step.coins);
    EXPECT_EQ(panel->diamonReward->activeSelf(), step.diamonds != nullptr);
    if (step.diamonds) {
      EXPECT_EQ(panel->diamonRewardTxt->text(), step.diamonds);
    }
  }
}

TEST_F(SettingPanelTest, TheDataIsErasedOnlyAfterTheConfirm) {
  SettingPanel* panel = Open();
  wallet.SetCoin(900);
  // Puts the 900 coins into the store first, so there is stored data to lose and the later 0 can
  // be told from a store that never held any.
  ASSERT_TRUE(Singleton<DataSaveLoadManager>::instance()->SavePlayerData());
  panel->btnReset->Click();
  EXPECT_TRUE(panel->resetConfirm->activeSelf());
  EXPECT_EQ(StoredCoins(), 900);
  panel->btnResetNo->Click();
  EXPECT_FALSE(panel->resetConfirm->activeSelf());
  EXPECT_EQ(StoredCoins(), 900);
  panel->btnReset->Click();
  panel->btnResetYes->Click();
  EXPECT_FALSE(panel->resetConfirm->activeSelf());
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(wallet.listCharacterUnlocked.listCharacterUnlockd.size(), 5u);  // the defaults only
  EXPECT_TRUE(engine::LogRing::Contains("Reset data"));
}

TEST_F(SettingPanelTest, TheFirstLevelCanBePressedFromTheFirstStart) {
  engine::GameObject* root = nullptr;
  LevelSelection* levels = Add<LevelSelection>(root, "Levels");
  for (int i = 0; i < 3; ++i) {
    LevelButton* level = Add<LevelButton>(root, "Level" + std::to_string(i), root);
    level->indexOfLevel = i;
    level->gameObject().AddComponent<engine::Button>();
    level->bgImage = level->gameObject().AddComponent<engine::Image>();
    levels->levelButtons.push_back(level);
  }
  Wake(root);
  Frames(1);
  // The test writes no level key itself, yet after the wake and one frame level 0 has one. Its
  // button can be pressed while level 1's cannot.
  ASSERT_TRUE(store->HasKey(store_keys::LevelKey(0)));
  EXPECT_TRUE(levels->levelButtons[0]->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(levels->levelButtons[1]->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(levels->levelButtons[0]->bgImage->color, levels->levelButtons[0]->highlightColor);
  // Click is called on the LevelButton and not on the engine Button beside it, so this checks the
  // selection and the colours only: the highlight moves from level 0 to level 2.
  levels->levelButtons[2]->Click();
  EXPECT_EQ(levels->currentLevelIndex, 2);
  EXPECT_EQ(levels->levelButtons[0]->bgImage->color, levels->levelButtons[0]->normalColor);
  EXPECT_EQ(levels->levelButtons[2]->bgImage->color, levels->levelButtons[2]->highlightColor);
}

}  // namespace
}  // namespace tempest::game
