#pragma once
// ShippedFightTest: the shipped fight scene loaded headless in one host per suite, as the game
// loads it; each test opens the fight anew.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "game/data/game_mod_data.h"
#include "game/game_content.h"
#include "game/match/fight_launcher.h"

namespace tempest::game::testing {

class ShippedFightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::EngineHostOptions options;
    options.registerContent = RegisterGameContent;
    host_ = new engine::EngineHost(options);
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  void SetUp() override {
    engine::LogRing::SetEcho(false);
    OpenShippedFight({});
  }
  void TearDown() override {
    engine::LogRing::SetEcho(true);
    GameModData::gameMode = GameMode::SOLO;
  }
  // Opens the fight `fight` describes; the scene comes in on the next tick.
  static void OpenShippedFight(const FightOptions& fight) {
    std::string error;
    ASSERT_TRUE(OpenFight(fight, *host_, error)) << error;
  }
  static engine::World& world() { return host_->world(); }
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) host_->Tick(false);
  }

  inline static engine::EngineHost* host_ = nullptr;
};

}  // namespace tempest::game::testing
