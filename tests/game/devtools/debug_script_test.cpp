// The developers' on-screen buttons: where they stand, and what Reset, Clear data and Add 500
// coin do (a scripted click stands for the developer's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/debug_gui.h"
#include "game/devtools/debug_script.h"
#include "game/store/coin_controller.h"
#include "game/store/store_keys.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game::testing {
namespace {

// Presses the developers' buttons by script and checks what they leave behind in the settings
// store, the wallet and the scene. A test puts a DebugScript into the world, has Click() name a
// button by its label and step one frame, then reads the result straight away. The fixture's store
// counts its saves, so tests note the count before a click and compare the difference.
class DebugScriptTest : public StoreTest {
 protected:
  DebugScript* AddDebugScript() { return AddAndStep<DebugScript>("Debug"); }
  // The click is answered in the frame stepped here, so the caller can check its effect on the
  // next line.
  void Click(const char* label) {
    engine::DebugGui::ScriptClick(label);
    world.Step(1.0f / 60.0f);
  }
};

TEST_F(DebugScriptTest, TheButtonsStandInAColumnAtTheLeftEdge) {
  DebugScript* debug = AddDebugScript();
  debug->btnWidth = 240.0f;
  debug->btnHeight = 100.0f;
  // The buttons drawn by an earlier frame have the old size; a new frame draws them with the sizes
  // just set.
  world.Step(1.0f / 60.0f);
  const std::vector<engine::DebugGui::Drawn>& drawn = engine::DebugGui::drawnThisFrame();
  ASSERT_EQ(drawn.size(), 3u);
  const char* labels[] = {"Reset", "Clear data", "Add 500 coin"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i].label, labels[i]);
    EXPECT_FALSE(drawn[i].windowed);
    EXPECT_EQ(drawn[i].rect.x, 0.0f);
    EXPECT_EQ(drawn[i].rect.y, 100.0f * i) << labels[i];  // 0-100, 100-200, 200-300
    EXPECT_EQ(drawn[i].rect.width, 240.0f);
    EXPECT_EQ(drawn[i].rect.height, 100.0f);
  }
}

// With the persistence manager the wipe and a first run's defaults go in the one save, and its
// assets are reloaded, so no later save brings the old wallet back; without one the store is
// simply emptied and saved.
TEST_F(DebugScriptTest, ClearDataRemovesEveryKeyAndSavesAtOnce) {
  for (const bool withManager : {false, true}) {
    SCOPED_TRACE(withManager ? "with the persistence manager" : "without one");
    engine::Settings().DeleteAll();
    DataSaveLoadManager* manager = withManager ? AddManager() : nullptr;
    engine::Settings().SetInt(store_keys::KEY_COIN, 700);
    // Sound is stored as 0, the opposite of the first-run default, so reading 1 after the wipe
    // shows that the defaults were written and not that the old value stayed.
    engine::Settings().SetInt(store_keys::KEY_SOUND, 0);
    engine::Settings().SetString("SomeToolsKey", "left behind");
    if (manager) {
      wallet.SetCoin(9000);
      manager->SavePlayerData();
    }
    engine::Settings().Save();
    AddDebugScript();
    const int saves = store->saves;

    Click("Clear data");
    EXPECT_EQ(store->saves, saves + 1);
    EXPECT_FALSE(engine::Settings().HasKey(store_keys::KEY_COIN));
    EXPECT_FALSE(engine::Settings().HasKey("SomeToolsKey"));
    if (manager) {
      EXPECT_EQ(engine::Settings().GetInt(store_keys::KEY_SOUND), 1);  // a first run's default
      EXPECT_NE(wallet.Coin(), 9000);
      manager->SavePlayerData();
      EXPECT_EQ(engine::Settings().GetString(store_keys::KEY_PLAYER_DATA).find("9000"), std::string::npos);
      world.Destroy(&manager->gameObject());
    } else {
      EXPECT_FALSE(engine::Settings().HasKey(store_keys::KEY_SOUND));
      EXPECT_FALSE(engine::Settings().HasKey(store_keys::KEY_PLAYER_DATA));
    }
    // Both passes share one world, so the first pass's buttons must go before the second adds its
    // own under the same labels.
    world.Destroy(world.Find("Debug"));
    world.Step(1.0f / 60.0f);
  }
}

TEST_F(DebugScriptTest, AddCoinNeedsACoinController) {
  AddDebugScript();
  Click("Add 500 coin");
  EXPECT_FALSE(engine::Settings().HasKey(store_keys::KEY_COIN));
  EXPECT_TRUE(engine::LogRing::Contains("DebugScript: no coin controller; no coins added"));

  AddAndStep<CoinController>("Coins");
  // Nothing is stored yet, so two clicks make 0 + 500 + 500 = 1000, with one save per click.
  const int saves = store->saves;
  Click("Add 500 coin");
  Click("Add 500 coin");
  EXPECT_EQ(CoinController::GetCurrentCoin(), 1000);
  EXPECT_EQ(store->saves, saves + 2);
}

TEST_F(DebugScriptTest, ResetLoadsTheActiveSceneAgain) {
  int builds = 0;
  world.scenes().RegisterScene("Lab", [&builds](engine::World& w, engine::Scene&) {
    ++builds;
    // The scene carries its own DebugScript, so the Reset button is there without AddDebugScript()
    // and comes back with the reload.
    w.CreateObject("Debug")->AddComponent<DebugScript>();
    w.CreateObject("Moved");
  });
  world.scenes().LoadScene("Lab");
  world.Find("Moved")->transform().SetPosition({3.0f, 0.0f, 0.0f});
  world.Step(1.0f / 60.0f);
  Click("Reset");
  EXPECT_EQ(builds, 2);
  // Looked up again because the reload builds another object: the new one stands at x = 0, while
  // the earlier one was moved to 3.
  ASSERT_NE(world.Find("Moved"), nullptr);
  EXPECT_EQ(world.Find("Moved")->transform().position().x, 0.0f);
}

}  // namespace
}  // namespace tempest::game::testing
