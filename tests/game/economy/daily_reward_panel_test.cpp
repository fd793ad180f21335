// The daily reward: a claim pays the day's reward and stores it with the next day and the
// claim's date in one save, after which no cell can be pressed until a later date; days outside
// the week, short lists and unknown characters are handled.
#include "game/economy/daily_reward_panel.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game {
namespace {

class DailyRewardPanelTest : public testing::EconomyTest {
 protected:
  DailyRewardPanelTest() {
    vaskra.name = "Vaskra";
    characters.listCharacter.push_back(&vaskra);
    rewards.listRewards = {{100, "", RewardType::COIN},  {200, "", RewardType::COIN},      {5, "", RewardType::DIAMON},
                           {400, "", RewardType::COIN},  {10, "", RewardType::STAMINA},    {10, "", RewardType::DIAMON},
                           {0, "Vaskra", RewardType::CHARACTER}};
  }

  // The panel with `cells` day cells, shown (so it lays them out).
  DailyRewardPanel* Open(int cells = 7) {
    engine::GameObject* root = nullptr;
    DailyRewardPanel* panel = Add<DailyRewardPanel>(root, "DailyReward");
    panel->dayReward = &day;
    panel->dailyRewardInfo = &rewards;
    panel->playerData = &wallet;
    panel->listCharacterConfig = &characters;
    for (int i = 0; i < cells; ++i) {
      engine::GameObject* cell = nullptr;
      DayRewardItem* item = Add<DayRewardItem>(cell, "Day" + std::to_string(i + 1));
      cell->AddComponent<engine::Button>();
      item->listCharacterConfig = &characters;
      item->txtDay = Add<engine::Text>(cell, "Caption", cell);
      item->txtValue = Add<engine::Text>(cell, "Value", cell);
      item->rewardIcon = Add<engine::Image>(cell, "Icon", cell);
      item->clearObj = &Add<engine::Image>(cell, "Claimed", cell)->gameObject();
      item->focusObj = &Add<engine::Image>(cell, "Next", cell)->gameObject();
      item->claimObj = &Add<engine::Image>(cell, "Claim", cell)->gameObject();
      root->AddChild(std::unique_ptr<engine::GameObject>(cell));
      panel->dayRewards.push_back(item);
    }
    Wake(root);
    return panel;
  }
  static engine::Button* Cell(DailyRewardPanel* panel, int day) { return panel->dayRewards[day - 1]->button(); }
  // The cells a press claims; each of them, and no other, shows its CLAIM label.
  static int Pressable(DailyRewardPanel* panel) {
    int n = 0;
    for (auto& cell : panel->dayRewards) {
      n += cell->button()->interactable();
      EXPECT_EQ(cell->claimObj->activeSelf(), cell->button()->interactable()) << cell->gameObject().name();
    }
    return n;
  }

  CharacterData vaskra;
  CharacterListConfig characters;
  ListDailyRewardInfo rewards;
};

TEST_F(DailyRewardPanelTest, AClaimPaysTheDayAndStoresItWithTheNextDayAndTheDateInOneSave) {
  DailyRewardPanel* panel = Open();
  EXPECT_TRUE(Cell(panel, 1)->interactable());
  EXPECT_EQ(Pressable(panel), 1);
  EXPECT_EQ(panel->dayRewards[0]->txtDay->text(), "Day1");
  EXPECT_EQ(panel->dayRewards[6]->txtValue->text(), "Vaskra");
  GameClock::SetNow(LocalDateTime{2026, 12, 25, 0, 5, 0});  // past midnight since the panel opened
  const int savesBefore = store->saves;
  Cell(panel, 1)->Click();
  EXPECT_EQ(store->saves, savesBefore + 1);
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_EQ(day.value, 2);
  EXPECT_EQ(store->GetInt(store_keys::KEY_DAY_REWARD), 2);
  EXPECT_EQ(store->GetInt(store_keys::KEY_DAY), 359);  // the 25th of December, read at the claim
  EXPECT_EQ(store->GetInt(store_keys::KEY_YEARD), 2026);
  EXPECT_EQ(Pressable(panel), 0);  // not even tomorrow's cell, now the current day
  EXPECT_TRUE(panel->dayRewards[0]->clearObj->activeSelf());
  Cell(panel, 2)->Click();
  panel->Claim(2);
  EXPECT_EQ(day.value, 2);
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_FALSE(DailyRewardPanel::IsClaimDue());

  GameClock::SetNow(LocalDateTime{2027, 1, 3, 9, 0, 0});  // a later date, however many days later
  world.Destroy(&panel->gameObject());
  Frames(1);
  panel = Open();
  EXPECT_TRUE(Cell(panel, 2)->interactable());
  Cell(panel, 2)->Click();
  EXPECT_EQ(StoredCoins(), 300);
  EXPECT_EQ(day.value, 3);
}

TEST_F(DailyRewardPanelTest, EachKindOfRewardIsPaid) {
  struct Case {
    int day;
    int coins, diamonds, stamina;
    bool vaskraUnlocked;
  };
  const Case cases[] = {{3, 0, 5, 0, false}, {5, 0, 0, 10, false}, {7, 0, 0, 0, true}};
  for (const Case& c : cases) {
    wallet.SetDefault();
    store->DeleteKey(store_keys::KEY_DAY);
    day.value = c.day;
    DailyRewardPanel* panel = Open();
    Cell(panel, c.day)->Click();
    EXPECT_EQ(wallet.Coin(), c.coins) << c.day;
    EXPECT_EQ(wallet.Diamon(), c.diamonds) << c.day;
    EXPECT_EQ(wallet.Stamina(), c.stamina) << c.day;
    EXPECT_EQ(wallet.listCharacterUnlocked.Contains("Vaskra"), c.vaskraUnlocked) << c.day;
    EXPECT_EQ(StoredWallet().at("stamina").get<int>(), c.stamina) << c.day;
    world.Destroy(&panel->gameObject());
    Frames(1);
  }
  EXPECT_EQ(day.value, 1);  // the seventh claim wraps to day 1
  EXPECT_NE(store->GetString(store_keys::KEY_CHAR_UNLOCKED).find("Vaskra"), std::string::npos);
}

TEST_F(DailyRewardPanelTest, DaysOutsideTheWeekShortListsAndUnknownCharactersAreHandled) {
  for (int stored : {0, 8, -4}) {
    day.value = stored;
    DailyRewardPanel* panel = Open();
    EXPECT_EQ(day.value, 1) << stored;
    EXPECT_TRUE(Cell(panel, 1)->interactable()) << stored;
    world.Destroy(&panel->gameObject());
    Frames(1);
  }
  rewards.listRewards.resize(2);  // days 3 to 7 give nothing, and still move the week on
  rewards.listRewards[1] = {0, "Nobody", RewardType::CHARACTER};
  day.value = 2;
  DailyRewardPanel* panel = Open(5);  // two cells short
  EXPECT_EQ(panel->dayRewards[2]->txtValue->text(), "");
  Cell(panel, 2)->Click();
  EXPECT_EQ(day.value, 3);
  EXPECT_FALSE(wallet.listCharacterUnlocked.Contains("Nobody"));
  EXPECT_TRUE(engine::LogRing::Contains("no character \"Nobody\""));
  store->DeleteKey(store_keys::KEY_DAY);
  day.value = 7;
  panel->Refresh();
  panel->Claim(7);  // no cell for day 7: nothing to press, and no reward
  EXPECT_EQ(day.value, 1);
}

TEST_F(DailyRewardPanelTest, TheClockSetBackKeepsTheCalendarClosed) {
  store->SetInt(store_keys::KEY_YEARD, 2026);
  store->SetInt(store_keys::KEY_DAY, 360);
  EXPECT_FALSE(DailyRewardPanel::IsClaimDue());  // the 24th is before the 26th
  DailyRewardPanel* panel = Open();
  EXPECT_EQ(Pressable(panel), 0);
  GameClock::SetNow(LocalDateTime{2026, 12, 27, 8, 0, 0});
  EXPECT_TRUE(DailyRewardPanel::IsClaimDue());
}

}  // namespace
}  // namespace tempest::game
