#pragma once
// A world with the shared assets the persistence manager fills, and a fresh memory store that
// counts its saves and can be told to fail them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/settings_store.h"
#include "game/data/game_setting_config.h"
#include "game/data/shared_values.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/player_data.h"

namespace tempest::game::testing {

// A store in memory whose saves are counted, and refused while `failSaves` is set.
class CountingStore final : public engine::SettingsStore {
 public:
  int saves = 0;
  bool failSaves = false;

 private:
  bool Persist(const ValueMap&, const PendingChanges&) override {
    ++saves;
    return !failSaves;
  }
};

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    auto owned = std::make_unique<CountingStore>();
    store = owned.get();
    engine::SetSettings(std::move(owned));
    DataSaveLoadManager::numPlayThisTurn = 0;
  }
  ~StoreTest() override { engine::SetSettings(nullptr); }

  // A component of type T on a new object named `name`, after the object's first frame.
  template <class T>
  T* AddAndStep(const char* name) {
    auto* component = world.CreateObject(name)->AddComponent<T>();
    world.Step(1.0f / 60.0f);
    return component;
  }

  // A persistence manager on an object of its own, woken at once.
  DataSaveLoadManager* AddManager(bool resetOnStart = false) {
    auto object = std::make_unique<engine::GameObject>("DataSaveLoadManager");
    auto* manager = object->AddComponent<DataSaveLoadManager>();
    manager->gameSetting = &settings;
    manager->playerData = &wallet;
    manager->dayReward = &day;
    manager->isResetOnStart = resetOnStart;
    world.Adopt(std::move(object));  // wakes it
    return manager;
  }

  // The assets outlive the world whose components point at them.
  GameSettingConfig settings;
  PlayerData wallet;
  IntValue day;
  engine::World world;
  CountingStore* store = nullptr;
};

}  // namespace tempest::game::testing
