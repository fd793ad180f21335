#pragma once
// SessionTest: whole fights run in-process as `tempest --headless` runs them, each in a fresh
// headless host, with the player's data in a scratch folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/platform/user_paths.h"
#include "game/debug/fight_session.h"
#include "game/game_content.h"

namespace tempest::game::testing {

class SessionTest : public ::testing::Test {
 protected:
  explicit SessionTest(const char* name)
      : dir_(std::filesystem::temp_directory_path() / (std::string("tempest-") + name + "-" + std::to_string(::getpid()))) {}
  void SetUp() override {
    engine::LogRing::SetEcho(false);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::SetUserDataDirOverride(dir_.string());
  }
  void TearDown() override {
    engine::SetUserDataDirOverride("");
    std::filesystem::remove_all(dir_);
    engine::LogRing::SetEcho(true);
  }

  /// One fight in a fresh headless host.
  static FightRunResult Fight(const FightRunOptions& run) {
    engine::EngineHostOptions options;
    options.seed = run.seed;
    options.registerContent = RegisterGameContent;
    engine::EngineHost host(options);
    FightSession session(host);
    std::string error;
    EXPECT_TRUE(session.Open(run, error)) << error;
    return session.Run();
  }

  std::filesystem::path dir_;
};

}  // namespace tempest::game::testing
