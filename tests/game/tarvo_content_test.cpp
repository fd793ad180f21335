// The shipped fighter content: the Tarvo template, its clips and the sandbox scene, checked as
// the content check does and then played headless through the real clips and keys.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/content/content_check.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/user_paths.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "game/data/game_mod_data.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

// Checks the whole assets root but fails only for files under the fighter, sandbox and Tarvo
// paths, so an error in other content does not break this test.
TEST(TarvoContent, TheFighterFilesPassTheContentCheck) {
  engine::EngineHostOptions options;
  options.registerContent = RegisterGameContent;
  engine::EngineHost host(options);
  std::vector<std::string> mine;
  for (const engine::ContentError& e : engine::CheckContent(engine::AssetsRoot())) {
    const bool ours = e.file.starts_with("templates/fighters/") || e.file.starts_with("clips/fighter/") ||
                      e.file.starts_with("scenes/sandbox") || e.file.starts_with("data/fighters/tarvo");
    if (ours) mine.push_back(e.ToString());
  }
  EXPECT_TRUE(mine.empty()) << ::testing::PrintToString(mine);
}

// Runs the sandbox scene in a fresh host for each test and drives it with scripted keys, one fixed
// tick at a time.
class Sandbox : public ::testing::Test {
 protected:
  Sandbox() {
    engine::LogRing::SetEcho(false);
    // The mode is static and outlives a test, so it is set before the scene loads and cannot carry
    // over from an earlier one.
    GameModData::gameMode = GameMode::SOLO;
    engine::EngineHostOptions options;
    options.registerContent = RegisterGameContent;
    host = std::make_unique<engine::EngineHost>(options);
    host->LoadScene("sandbox");
    player = Fighter("Player");
    sparring = Fighter("Sparring");
    // A few ticks pass first, so the tests meet fighters that have started and are standing on the
    // ground.
    Ticks(5);
  }
  // Gives null when the object or its controller is missing; the first sandbox test asserts that
  // both fighters were found.
  PlayerController* Fighter(const char* name) {
    engine::GameObject* o = host->world().Find(name);
    return o ? o->GetComponent<PlayerController>() : nullptr;
  }
  engine::ScriptedInput& keys() { return *host->input().scripted(); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) host->Tick(false);
  }
  // Takes ticks + 1 ticks in all: the extra one lets the fighter react to the release before the
  // caller looks at its state.
  void Hold(engine::Key k, int ticks) {
    keys().PressKey(k);
    Ticks(ticks);
    keys().ReleaseKey(k);
    Ticks(1);
  }
  float X(const PlayerController* p) const { return p->transform().position().x; }
  float Y(const PlayerController* p) const { return p->transform().position().y; }

  std::unique_ptr<engine::EngineHost> host;
  // Both fighters belong to the host's world; these pointers are borrowed and last only as long as
  // their objects.
  PlayerController* player = nullptr;
  PlayerController* sparring = nullptr;
};

TEST_F(Sandbox, TwoFightersStandReady) {
  ASSERT_TRUE(player && sparring);
  EXPECT_EQ(player->currentTypeObject, type_object::PLAYER);
  EXPECT_EQ(sparring->currentTypeObject, type_object::ENEMY);
  EXPECT_FLOAT_EQ(player->health->value, player->max_health->value);
  EXPECT_FLOAT_EQ(player->normalMoveSpeed, 3.0f);  // from Tarvo's CharacterDataConfig
  EXPECT_EQ(player->GetIntDirection(), 1);
  EXPECT_EQ(sparring->GetIntDirection(), -1);
  EXPECT_NEAR(Y(player), 0.0f, 0.05f);  // standing on the ground
  EXPECT_EQ(player->animator->GetCurrentStateName(), "Idle");
  EXPECT_EQ(player->skillStatus.size(), 3u);
}

TEST_F(Sandbox, TheArrowsWalkAndTheDoubleJumpReadsClearly) {
  const float x0 = X(player);
  // Sixty ticks are one second, so a speed of 3.0 covers 3.0 units; the tolerance of 0.15 is three
  // ticks of walking at 0.05 each.
  Hold(engine::Key::Right, 60);
  EXPECT_NEAR(X(player) - x0, 3.0f, 0.15f);
  EXPECT_EQ(player->currentState, State::IDLE);

  keys().PressKey(engine::Key::Space);
  Ticks(1);
  // The key has to go up here, or the later press would not be a new one and could not start the
  // second jump.
  keys().ReleaseKey(engine::Key::Space);
  float top = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Ticks(1);
    top = std::max(top, Y(player));
  }
  keys().PressKey(engine::Key::Space);  // the second jump, near the first one's peak
  Ticks(1);
  keys().ReleaseKey(engine::Key::Space);
  // Starts from the first peak, so the check below demands that the second jump adds more than 1.0
  // to it.
  float top2 = top;
  int airborne = 21;
  // The limit of 180 ends the loop for a fighter that never lands; the check for fewer than 90
  // ticks then reports it.
  while (player->isJumping && airborne < 180) {
    Ticks(1);
    top2 = std::max(top2, Y(player));
    ++airborne;
  }
  EXPECT_GT(top, 1.5f);
  EXPECT_GT(top2, top + 1.0f);
  EXPECT_LT(airborne, 90);  // back down within a second and a half
  EXPECT_EQ(player->currentState, State::IDLE);
}

TEST_F(Sandbox, HoldingAttackRunsTheWholeComboIntoTheSparringPartner) {
  // The player faces right, so standing 1.3 to the left of the partner puts the partner in front
  // of the blows.
  player->transform().SetPosition({X(sparring) - 1.3f, 0.0f, 0.0f});
  Ticks(2);
  // Read after the fighters are placed, so that only damage from the combo counts.
  const float before = sparring->health->value;
  keys().PressKey(engine::Key::A);
  std::vector<std::string> steps;
  for (int i = 0; i < 90; ++i) {
    Ticks(1);
    const std::string& s = player->animator->GetCurrentStateName();
    // A state lasts many ticks but is noted once, when it differs from the last one noted:
    // Attack1, Attack1, Attack2 gives two steps.
    if (s.starts_with("Attack") && (steps.empty() || steps.back() != s)) steps.push_back(s);
  }
  keys().ReleaseKey(engine::Key::A);
  Ticks(1);
  ASSERT_GE(steps.size(), 3u);
  // Only the first three steps are compared, because the key is held for 90 ticks and the combo
  // may start over in that time.
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 3),
            (std::vector<std::string>{"Attack1", "Attack2", "Attack3"}));
  // All three blows landed: 3 + 4 + 7 (the finisher, strong or last hit, deals the same).
  EXPECT_LE(sparring->health->value, before - 14.0f);
}

TEST_F(Sandbox, TeleportAndDashFromTheKeyboard) {
  const float stamina = player->stamina->value;
  const float x0 = X(player);
  // The key stays down for 20 ticks, yet the distance and stamina below are those of a single
  // teleport: 3.5 units for 2 stamina.
  Hold(engine::Key::T, 20);
  EXPECT_NEAR(X(player) - x0, 3.5f, 0.05f);
  EXPECT_NEAR(player->stamina->value, stamina - 2.0f, 0.3f);  // regain is running too
  EXPECT_EQ(player->currentState, State::IDLE);
  EXPECT_FALSE(player->isTeleporting);

  // Gives the dash a known start, whatever the teleport did: the last check wants x beyond -6 + 3
  // = -3.
  player->transform().SetPosition({-6.0f, 0.0f, 0.0f});
  Ticks(2);
  keys().PressKey(engine::Key::Q);
  Ticks(1);
  keys().ReleaseKey(engine::Key::Q);
  // Checked right after the tick of the press, while the dash is still running.
  EXPECT_EQ(player->currentState, State::DASHING);
  Ticks(30);
  EXPECT_GT(X(player), -6.0f + 3.0f);
}

}  // namespace
}  // namespace tempest::game
