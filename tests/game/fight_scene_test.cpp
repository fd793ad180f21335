// The shipped fight scene, loaded headless as the game loads it: it builds without content
// errors, its HUD is laid out from the UI templates, its touch pad and HUD are laid out for
// thumbs at the phone's size, and its ready sequence starts the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset_cache.h"
#include "engine/content/json_field_writer.h"
#include "engine/content/scene_loader.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/scene_name.h"
#include "game/ai/ai.h"
#include "game/data/asset_paths.h"
#include "game/data/character_list_config.h"
#include "game/controls/input_controller.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/fight_launcher.h"
#include "game/game_content.h"
#include "game/match/game_controller.h"
#include "game/data/game_mod_data.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/match/ready_text_script.h"
#include "tests/game/shipped_fight.h"

namespace tempest::game {
namespace {

class FightScene : public testing::ShippedFightTest {
 protected:
  void SetUp() override {
    ShippedFightTest::SetUp();
    host_->Tick(false);  // the scene comes in; its objects' first frame follows
  }
  // A control's rectangle in canvas units (the 1920×1080 reference).
  static engine::Rect Box(const engine::Component& c) {
    return c.GetComponent<engine::RectTransform>()->ComputeLayout().Bounds();
  }

  // `theirs` and its children stand where `mine` and its children would in a mirror across
  // the canvas, and horizontal fills start from the other end.
  static void ExpectMirrored(const engine::GameObject& mine, const engine::GameObject& theirs, engine::Rect canvas,
                             int& pieces) {
    SCOPED_TRACE(engine::JsonFieldWriter::HierarchyPath(theirs));
    const engine::Rect a = Box(*mine.GetComponent<engine::RectTransform>());
    const engine::Rect b = Box(*theirs.GetComponent<engine::RectTransform>());
    EXPECT_NEAR(2.0f * canvas.x + canvas.width - a.xMax(), b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_NEAR(a.width, b.width, 0.5f);
    EXPECT_NEAR(a.height, b.height, 0.5f);
    const auto* fillA = mine.GetComponent<engine::Image>();
    const auto* fillB = theirs.GetComponent<engine::Image>();
    if (fillA && fillB && fillA->fillMethod == engine::FillMethod::Horizontal && mine.name() == "Fill") {
      EXPECT_EQ(fillB->fillOrigin, 1 - fillA->fillOrigin);
    }
    ++pieces;
    for (int i = 0; i < mine.childCount(); ++i) {
      const engine::GameObject* counterpart = theirs.FindChild(mine.GetChild(i)->name());
      ASSERT_NE(counterpart, nullptr) << mine.GetChild(i)->name();
      ExpectMirrored(*mine.GetChild(i), *counterpart, canvas, pieces);
    }
  }

};

TEST_F(FightScene, BuildsWithoutContentErrors) {
  for (const engine::ContentError& e : engine::AssetCache::Shared().errors()) {
    const bool ours = e.file.starts_with("scenes/1_GameScene") || e.file.starts_with("templates/ui/") ||
                      e.file.starts_with("data/match/") || e.file.starts_with("clips/hud/");
    EXPECT_FALSE(ours) << e.file << " " << e.pointer << ": " << e.message;
  }
  EXPECT_NE(GameController::Instance.get(), nullptr);
  EXPECT_NE(InputController::instance.get(), nullptr);
  const CharacterHolder* holder = CharacterManager::instance->characterHolder.get();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(CharacterHolder::At(holder->players, 0), nullptr);
  EXPECT_NE(CharacterHolder::At(holder->enemies, 0), nullptr);
}

// The scene file is a layout: its repeated parts are instances of the UI templates, never
// pasted copies of them.
TEST_F(FightScene, TheHudIsLaidOutFromTheUiTemplates) {
  const auto* scene = engine::AssetCache::Shared().ReadFile(engine::SceneFilePath(SceneName::GameScene));
  ASSERT_NE(scene, nullptr);
  // The scene's entry at a path of names ("HUD/PausePanel"), or null.
  auto entry = [scene](std::string_view path) -> const engine::AssetCache::Json* {
    const engine::AssetCache::Json* list = &scene->at("objects");
    for (std::size_t start = 0;;) {
      const std::size_t slash = std::min(path.find('/', start), path.size());
      const engine::AssetCache::Json* here = nullptr;
      for (const auto& e : *list)
        if (e.value("name", std::string()) == path.substr(start, slash - start)) here = &e;
      if (!here || slash == path.size()) return here;
      start = slash + 1;
      auto children = here->find("children");
      if (children == here->end()) return nullptr;
      list = &*children;
    }
  };
  const std::pair<const char*, const char*> parts[] = {
      {"HUD/PlayerBar", "hud_bar"},
      {"HUD/EnemyBar", "hud_bar_right"},
      {"HUD/PlayerDamage", "damage_counter"},
      {"HUD/EnemyDamage", "damage_counter"},
      {"HUD/PauseButton", "round_button"},
      {"HUD/FloatingDefendButton", "round_button"},
      {"HUD/TouchPad", "touch_pad"},  // shared with the tutorial; its buttons are touch and skill buttons
      {"HUD/PausePanel", "pause_panel"},
      {"HUD/HelpPanel", "help_panel"},
      {"HUD/ResultPanel", "result_panel"},
  };
  for (const auto& [path, name] : parts) {
    SCOPED_TRACE(path);
    const auto* e = entry(path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value("template", std::string()), "templates/ui/" + std::string(name) + ".json");
  }
}

// The enemy's bar is the player's seen in a mirror, its fills running from the right, and both
// rows of skill marks read 1 2 3 from the left.
TEST_F(FightScene, TheEnemyBarMirrorsThePlayers) {
  const GameUIController& ui = *GameController::Instance->gameUIController;
  const engine::GameObject& player = ui.playerHealthBar->gameObject();
  const engine::GameObject& enemy = ui.enemyHealthBar->gameObject();
  const engine::Rect canvas = Box(*ui.playerHealthBar);  // the bar spans the whole canvas
  int pieces = 0;
  for (int i = 0; i < player.childCount(); ++i) {
    const engine::GameObject& mine = *player.GetChild(i);
    // The marks are mirrored as a row: each one's counterpart is the mark at the other end.
    std::string name = mine.name();
    if (name.starts_with("Ready")) name = "Ready" + std::to_string(4 - std::stoi(name.substr(5)));
    const engine::GameObject* theirs = enemy.FindChild(name);
    ASSERT_NE(theirs, nullptr) << name;
    ExpectMirrored(mine, *theirs, canvas, pieces);
  }
  EXPECT_GE(pieces, 11);
  for (const engine::GameObject* bar : {&player, &enemy}) {
    std::vector<std::pair<float, std::string>> marks;
    for (const char* name : {"Ready1", "Ready2", "Ready3"}) {
      const engine::GameObject* mark = bar->FindChild(name);
      ASSERT_NE(mark, nullptr);
      marks.emplace_back(Box(*mark->GetComponent<engine::RectTransform>()).x,
                         mark->FindChild("Number")->GetComponent<engine::Text>()->text());
    }
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks[0].second + marks[1].second + marks[2].second, "123") << bar->name();
  }
}

TEST_F(FightScene, TouchPadAndHudFitAPhoneScreenWithoutOverlapping) {
  const InputController& controls = *InputController::instance;
  const engine::Joystick* stick = engine::Joystick::Active();
  ASSERT_NE(stick, nullptr);
  struct Control {
    std::string name;
    engine::Rect box;
  };
  std::vector<Control> actions;
  for (const engine::Ref<engine::Button>* b : {&controls.btnAtk, &controls.btnJump, &controls.btnCharge, &controls.btnDefend,
                                                &controls.btnTeleport, &controls.dashAtkButton, &controls.btnSkill1,
                                                &controls.btnSkill2, &controls.btnSkill3}) {
    ASSERT_TRUE(*b) << "a touch button is not wired";
    actions.push_back({(*b)->gameObject().name(), Box(**b)});
  }
  const engine::Rect pad = Box(*stick);
  // Thumbs: the stick in the bottom-left quarter, every action button in the bottom-right half
  // of the right side, each large enough for a thumb (at least 8 mm on a 6-inch phone ≈ 110 units).
  EXPECT_LT(pad.center().x, 480.0f);
  EXPECT_LT(pad.center().y, 400.0f);
  for (const Control& c : actions) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(c.box.center().x, 1920.0f * 0.6f);
    EXPECT_LT(c.box.center().y, 1080.0f * 0.62f);
    EXPECT_GE(c.box.width, 110.0f);
  }
  // Nothing overlaps: round buttons by their circles, everything on screen.
  const GameUIController& ui = *GameController::Instance->gameUIController;
  std::vector<Control> all = actions;
  all.push_back({"Joystick", pad});
  all.push_back({"PauseButton", Box(*ui.pauseBtn)});
  all.push_back({"PlayerBar", Box(*ui.playerHealthBar->healthSlider)});
  all.push_back({"EnemyBar", Box(*ui.enemyHealthBar->healthSlider)});
  all.push_back({"PlayerIcon", Box(*ui.playerHealthBar->charIcon)});
  all.push_back({"EnemyIcon", Box(*ui.enemyHealthBar->charIcon)});
  for (std::size_t i = 0; i < all.size(); ++i) {
    const engine::Rect& a = all[i].box;
    EXPECT_TRUE(a.x >= 0.0f && a.y >= 0.0f && a.xMax() <= 1920.0f && a.yMax() <= 1080.0f) << all[i].name;
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const engine::Rect& b = all[j].box;
      const float gap = glm::length(a.center() - b.center()) - (a.width + b.width) * 0.5f;
      const bool roundPair = i < actions.size() + 1 && j < actions.size() + 1;
      EXPECT_FALSE(roundPair ? gap < 8.0f : a.Overlaps(b)) << all[i].name << " and " << all[j].name;
    }
  }
}

TEST_F(FightScene, EveryTextReadsAt1280By720) {
  std::vector<engine::Text*> texts;
  // Inactive panels hold most of the text; look through the whole canvas.
  for (engine::Component* c : world().components())
    if (auto* t = dynamic_cast<engine::Text*>(c)) texts.push_back(t);
  ASSERT_GT(texts.size(), 10u);
  for (const engine::Text* t : texts) {
    SCOPED_TRACE(t->gameObject().name());
    // At 1280×720 a canvas unit is 2/3 of a pixel: 28 units is a 19 px font.
    EXPECT_GE(t->fontSize, 28);
  }
}

TEST_F(FightScene, TheReadyTextStartsTheFightAndLeaves) {
  const InputController& controls = *InputController::instance;
  const CharacterHolder& holder = *CharacterManager::instance->characterHolder;
  PlayerController* enemy = CharacterHolder::At(holder.enemies, 0);
  ASSERT_NE(enemy, nullptr);
  ASSERT_TRUE(GameController::Instance->gameUIController->readyText);
  EXPECT_FALSE(controls.hasStart);
  EXPECT_FALSE(enemy->aiController->enabled());
  int ticks = 0;
  while (!controls.hasStart && ticks < 300) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_TRUE(controls.hasStart);
  EXPECT_GT(ticks, 60);  // the fighters stand through "Ready?"
  EXPECT_TRUE(enemy->aiController->enabled());
  Ticks(120);
  EXPECT_FALSE(GameController::Instance->gameUIController->readyText);
}

TEST_F(FightScene, TrainingOpensWithoutTheReadyTextAndWithAStandingEnemy) {
  FightOptions fight;
  fight.mode = GameMode::TRAINING;
  std::string error;
  ASSERT_TRUE(OpenFight(fight, *host_, error)) << error;
  Ticks(2);
  const InputController& controls = *InputController::instance;
  PlayerController* enemy = CharacterHolder::At(CharacterManager::instance->characterHolder->enemies, 0);
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(controls.hasStart);
  Ticks(300);
  EXPECT_FALSE(enemy->aiController->enabled());
  const auto* ready = GameController::Instance->gameUIController->readyText.get();
  EXPECT_TRUE(!ready || !ready->gameObject().activeSelf());
}

// Every character of the shipped list fights: its template (a variant of Tarvo's) loads without
// errors, spawns under its own name with its own tuning, and a few seconds of the match run.
TEST_F(FightScene, EveryCharacterInTheListSpawnsWithItsOwnTuning) {
  const auto* list = engine::AssetCache::Shared().Get<CharacterListConfig>(asset_paths::kCharacterList);
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->listCharacter.size(), 7u);
  std::vector<float> speeds;
  for (const auto& entry : list->listCharacter) {
    const CharacterData* character = entry.get();
    ASSERT_NE(character, nullptr);
    SCOPED_TRACE(character->name);
    FightOptions fight;
    fight.player = character->name;
    std::string error;
    ASSERT_TRUE(OpenFight(fight, *host_, error)) << error;
    Ticks(2);
    PlayerController* player = CharacterHolder::At(CharacterManager::instance->characterHolder->players, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), character->name);
    ASSERT_NE(player->dataConfig.get(), nullptr);
    EXPECT_FLOAT_EQ(player->normalMoveSpeed, player->dataConfig->normalMoveSpeed);
    speeds.push_back(player->normalMoveSpeed);
    Ticks(240);
    EXPECT_EQ(player->skillStatus.size(), 3u);
  }
  for (const engine::ContentError& e : engine::AssetCache::Shared().errors())
    EXPECT_FALSE(e.file.starts_with("templates/fighters/") || e.file.starts_with("data/fighters/"))
        << e.file << " " << e.pointer << ": " << e.message;
  std::sort(speeds.begin(), speeds.end());
  EXPECT_GT(std::unique(speeds.begin(), speeds.end()) - speeds.begin(), 3) << "the roster moves at several speeds";
}

}  // namespace
}  // namespace tempest::game
