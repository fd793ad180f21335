#pragma once
// A world with the persistence manager on a counting memory store, the rewarded-video stand-in
// answering on the next frame, and helpers to build panels detached and wake them whole.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/game_clock.h"
#include "game/services/game_services.h"
#include "game/store/store_keys.h"
#include "tests/game/store/store_fixture.h"

namespace tempest::game::testing {

class EconomyTest : public StoreTest {
 protected:
  EconomyTest() {
    world.MakeCurrent();
    AddManager();
    RecordingAdService& ads = GameServices::AdStandIn();
    ads.rewardedAnswer = RewardedVideoResult::Earned;
    ads.placeholderSeconds = 0.0f;
    ads.rewardedVideos.clear();
    ads.interstitials.clear();
    GameClock::SetNow(LocalDateTime{2026, 12, 24, 10, 0, 0});
  }
  ~EconomyTest() override { GameClock::SetNow(std::nullopt); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }

  // A detached object under `parent` (a new root when null) with a T on it.
  template <class T>
  static T* Add(engine::GameObject*& root, const std::string& name, engine::GameObject* parent = nullptr) {
    auto object = std::make_unique<engine::GameObject>(name);
    T* component = object->AddComponent<T>();
    if (parent) parent->AddChild(std::move(object));
    else root = object.release();
    return component;
  }
  // Wakes a tree built detached.
  void Wake(engine::GameObject* root) { world.Adopt(std::unique_ptr<engine::GameObject>(root)); }

  // The balances as the store holds them.
  nlohmann::json StoredWallet() const { return nlohmann::json::parse(store->GetString(store_keys::KEY_PLAYER_DATA)); }
  int StoredCoins() const { return StoredWallet().at("coin").get<int>(); }
  int StoredDiamonds() const { return StoredWallet().at("diamon").get<int>(); }
};

}  // namespace tempest::game::testing
