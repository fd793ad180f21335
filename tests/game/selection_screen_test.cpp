// The shipped selection scene, loaded headless: it opens on the first unlocked fighter without
// buying anything, a locked fighter is bought only when the wallet can pay and is stored at
// once, the three steps fill the selection slots, and Start loads the fight only once while Back
// waits for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/asset_cache.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "game/menu/char_selection_controler.h"
#include "game/menu/loading_helper.h"
#include "game/store/data_save_load_manager.h"

namespace tempest::game {
namespace {

// Walks through the selection screen by clicking cells and step buttons, and reads the outcome
// from the screen's controller, the wallet, the settings store and the log. The constructor builds
// the host and gives it a fresh in-memory store, Open() loads the scene and returns the current
// controller, and Ticks() moves the host on. The wallet keeps its contents from one opening to the
// next, so a test that needs certain coins or unlocked fighters sets them itself. A controller or
// cell belongs to one opening and is fetched again after the next.
class SelectionScreen : public ::testing::Test {
 protected:
  SelectionScreen() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    engine::EngineHostOptions options;
    options.registerContent = RegisterGameContent;
    host = std::make_unique<engine::EngineHost>(options);
    // The store is swapped in before a test loads the screen, so the screen works on memory and
    // finds nothing saved.
    engine::SetSettings(std::make_unique<engine::MemorySettingsStore>());
  }
  ~SelectionScreen() override {
    // The host goes while the log echo is still off. Left to the member's own destruction, it
    // would go after this body, with the echo back on.
    host.reset();
    engine::LogRing::SetEcho(true);
  }
  // Opens the screen anew; the run's assets (wallet, slots) stay as they are.
  CharSelectionControler* Open() {
    host->LoadScene("2_Menu_SelectCharacter");
    Ticks(2);
    return CharSelectionControler::instance.get();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) host->Tick(false);
  }
  static PlayerData& Wallet() { return *Singleton<DataSaveLoadManager>::instance()->playerData.get(); }
  static CharacterSlot& Cell(CharSelectionControler* screen, const std::string& name) {
    for (const auto& slot : screen->characterSlots())
      if (slot->characterData->name == name) return *slot.get();
    // A reference must be returned even for an unknown name, so the failure is recorded and the
    // first cell is handed back. This needs a screen with at least one cell.
    ADD_FAILURE() << "no cell for " << name;
    return *screen->characterSlots().front().get();
  }
  static const CharacterData& Player() { return *CharSelectionControler::instance->selectedPlayer.get(); }
  static const CharacterData& Enemy() { return *CharSelectionControler::instance->selectedEnemy.get(); }

  std::unique_ptr<engine::EngineHost> host;
};

TEST_F(SelectionScreen, OpensOnTheFirstUnlockedFighterWithoutBuying) {
  CharSelectionControler* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->characterSlots().size(), 10u);
  EXPECT_EQ(Player().name, "Tarvo");
  EXPECT_EQ(Enemy().name, "Tarvo");
  ASSERT_NE(screen->playerPreview(), nullptr);
  // The preview carries the fighter's PlayerController, which must be switched off while the
  // fighter is only on show.
  EXPECT_FALSE(screen->playerPreview()->GetComponent<PlayerController>()->enabled());
  EXPECT_EQ(screen->enemyPreview(), nullptr);
  CharacterSlot& vaskra = Cell(screen, "Vaskra");
  EXPECT_TRUE(vaskra.lockOverlay->activeSelf());
  EXPECT_EQ(vaskra.priceTxt->text(), "2500");
  EXPECT_FALSE(Cell(screen, "Tarvo").lockOverlay->activeSelf());

  // With the first listed fighter locked and affordable, the screen still buys nothing.
  Wallet().listCharacterUnlocked.listCharacterUnlockd = {"Semrik"};
  Wallet().SetCoin(5000);
  screen = Open();
  EXPECT_EQ(Player().name, "Semrik");
  EXPECT_EQ(Wallet().Coin(), 5000);
  EXPECT_TRUE(Cell(screen, "Tarvo").lockOverlay->activeSelf());
  // The enemy step makes an opening choice of its own, which must also land on Semrik and leave
  // the 5000 coins alone.
  screen->NextState();
  EXPECT_EQ(Enemy().name, "Semrik");
  EXPECT_EQ(Wallet().Coin(), 5000);
}

TEST_F(SelectionScreen, ALockedFighterIsBoughtOnlyWhenTheWalletCanPay) {
  // The rows sit on both sides of each price. Vaskra costs 2500 coins, so 2499 is refused and 2500
  // leaves 0; Zhorel costs 60 diamonds, so 59 is refused and 60 leaves 0, with the 900 coins
  // untouched both times.
  const struct { const char* name; int coins, diamonds; bool bought; int coinsAfter, diamondsAfter; const char* log; } cases[] = {
      {"Vaskra", 2499, 0, false, 2499, 0, "Not enough COIN"},
      {"Vaskra", 2500, 0, true, 0, 0, "bought Vaskra for 2500 COIN"},
      {"Zhorel", 900, 59, false, 900, 59, "Not enough DIAMON"},
      {"Zhorel", 900, 60, true, 900, 0, "bought Zhorel for 60 DIAMON"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.coins) + " coins, " + std::to_string(c.diamonds) + " diamonds");
    // A fresh store for each row keeps a purchase saved by the row before out of the stored text
    // checked at the end.
    engine::SetSettings(std::make_unique<engine::MemorySettingsStore>());
    CharSelectionControler* screen = Open();
    // The wallet is filled after Open(), so nothing done while opening can overwrite this row's
    // numbers.
    Wallet().listCharacterUnlocked.listCharacterUnlockd = {"Tarvo"};
    Wallet().SetCoin(c.coins);
    Wallet().SetDiamon(c.diamonds);
    // Cleared after the opening, so the message looked for can only come from what follows, the
    // click.
    engine::LogRing::Clear();
    CharacterSlot& cell = Cell(screen, c.name);
    cell.Click();
    EXPECT_TRUE(engine::LogRing::Contains(c.log));
    EXPECT_EQ(Wallet().Coin(), c.coinsAfter);
    EXPECT_EQ(Wallet().Diamon(), c.diamondsAfter);
    EXPECT_EQ(cell.lockOverlay->activeSelf(), !c.bought);
    // A purchase also selects the fighter, while a refused click leaves Tarvo selected.
    EXPECT_EQ(Player().name, c.bought ? c.name : "Tarvo");
    // The test makes no save of its own, so the purchase has to write the unlocked list itself,
    // and a refused name must be missing from it.
    const std::string stored = engine::Settings().GetString("CHAR_UNLOCKED");
    EXPECT_EQ(stored.find(c.name) != std::string::npos, c.bought) << stored;
  }
}

TEST_F(SelectionScreen, TheStepsFillTheSlotsAndStartLoadsOnceWithBackBlocked) {
  CharSelectionControler* screen = Open();
  Cell(screen, "Semrik").Click();
  EXPECT_EQ(Player().name, "Semrik");
  screen->selectPlayerBtn->Click();
  EXPECT_EQ(screen->state(), SelectScreenState::SELECTING_ENEMY);
  EXPECT_EQ(Enemy().name, "Tarvo");  // the enemy step starts on the first unlocked
  // The same cells now set the enemy, so the player's pick must stay Semrik and both previews must
  // exist side by side.
  Cell(screen, "Ormund").Click();
  EXPECT_EQ(Enemy().name, "Ormund");
  EXPECT_EQ(Player().name, "Semrik");
  ASSERT_NE(screen->playerPreview(), nullptr);
  ASSERT_NE(screen->enemyPreview(), nullptr);
  EXPECT_FALSE(Cell(screen, "Semrik").selectedFrame->activeSelf());
  screen->selectEnemyBtn->Click();
  EXPECT_EQ(screen->state(), SelectScreenState::SELECTING_BACKGROUND);
  EXPECT_FALSE(screen->characterPanel->activeSelf());
  EXPECT_TRUE(screen->stagePanel->activeSelf());
  EXPECT_TRUE(screen->startGameBtn->gameObject().activeSelf());
  ASSERT_EQ(screen->stageSlotList().size(), 4u);
  // Index 2 is the third of the four stages, and its sprite carries the same number.
  screen->stageSlotList()[2]->Click();
  EXPECT_EQ(screen->selectedStageData->sprite.name, "stage/2/sky");

  screen->startGameBtn->Click();
  // This and the Back call go to the methods and not through the buttons, so the methods
  // themselves must ignore them during loading, whatever state the buttons are in.
  screen->StartGame();  // a double tap
  screen->BackBtnClick();
  EXPECT_TRUE(LoadingHelper::IsLoading());
  EXPECT_FALSE(screen->backBtn->interactable());
  EXPECT_FALSE(screen->startGameBtn->interactable());
  Ticks(240);  // the overlay's showing and its least loading time
  int fights = 0;
  // Each scene adds 1 if it is the fight and 0 if not, so a second load from the double tap would
  // show up as 2.
  for (const auto& scene : host->world().scenes().scenes()) fights += scene->name() == "1_GameScene";
  EXPECT_EQ(fights, 1);
  EXPECT_EQ(host->world().scenes().GetScene("2_Menu_SelectCharacter"), nullptr);  // taken away, not left for Back
  EXPECT_EQ(host->world().scenes().GetScene("0_MenuScreen"), nullptr);
}

}  // namespace
}  // namespace tempest::game
