#pragma once
// The wallet kill check: a child plays the game's wallet steps (earn, spend, and whatever other
// steps join WalletSteps()) on a real settings file while the parent kills it at random; after
// every kill the store must open and hold exactly the last acknowledged wallet, or the one
// whose save was in flight. Shared by the suite's short run and tempest_wallet_kill.
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/content/json_record.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/sqlite_settings_store.h"
#include "game/data/game_setting_config.h"
#include "game/data/shared_values.h"
#include "game/store/coin_controller.h"
#include "game/store/list_character_unlocked.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/player_data.h"
#include "game/store/store_keys.h"
#include "tests/support/kill_loop.h"

namespace tempest::testing {

/// What the kill check compares: the wallet's two balances, how many characters it has
/// unlocked (a character stored without its price taken is a free one) and the coin key.
struct WalletState {
  std::int32_t coin = 0;
  std::int32_t diamon = 0;
  std::size_t unlocked = std::size(game::ListCharacterUnlocked::kDefaultIds);
  std::int32_t coinKey = 0;
  bool operator==(const WalletState&) const = default;
  std::string Text() const {
    return "coin " + std::to_string(coin) + ", diamon " + std::to_string(diamon) + ", " + std::to_string(unlocked) +
           " unlocked, coin key " + std::to_string(coinKey);
  }
};

/// One report of the child: 'I' (an intent: this wallet may be stored from now on) or 'A'
/// (acknowledged: the game said this wallet is stored).
struct WalletReport {
  char kind;
  WalletState state;
};

/// The child's game: a persistence manager and a coin controller woken on the settings file, as
/// the first scene wakes them. Steps report each wallet they are about to store (an intent)
/// through ReportIntent; the wallet's change callback reports those made through its properties.
class WalletRig {
 public:
  WalletRig(int reportFd, unsigned seed) : rng(seed), reportFd_(reportFd) {
    engine::GameObject* keeper = world.CreateObject("DataSaveLoadManager");
    keeper->SetActive(false);
    manager = keeper->AddComponent<game::DataSaveLoadManager>();
    manager->gameSetting = &settings;
    manager->playerData = &wallet;
    manager->dayReward = &day;
    keeper->SetActive(true);
    coins = world.CreateObject("CoinController")->AddComponent<game::CoinController>();
    world.Step(1.0f / 60.0f);
    wallet.onDataUpdate.Add([this] { ReportIntent(Current()); });
  }

  /// The wallet as the game holds it now.
  WalletState Current() const {
    return {wallet.Coin(), wallet.Diamon(), wallet.listCharacterUnlocked.listCharacterUnlockd.size(),
            game::CoinController::GetCurrentCoin()};
  }
  /// Tells the parent that `state` may be stored from now on.
  void ReportIntent(const WalletState& state) const { Report('I', state); }
  /// Tells the parent that `state` is stored.
  void ReportStored(const WalletState& state) const { Report('A', state); }

  game::GameSettingConfig settings;
  game::PlayerData wallet;
  game::IntValue day;
  engine::World world;
  game::DataSaveLoadManager* manager = nullptr;
  game::CoinController* coins = nullptr;
  std::mt19937 rng;

 private:
  void Report(char kind, const WalletState& state) const {
    const WalletReport report{kind, state};
    if (::write(reportFd_, &report, sizeof report) != sizeof report) ::_exit(4);
  }
  int reportFd_;
};

/// One thing a player does that changes the wallet, played through the game's own operations.
/// `setUp` runs once in the child after the rig wakes (it may add the step's objects to the
/// world); `run` returns whether the game acknowledged the change as stored.
struct WalletStep {
  const char* name;
  std::function<void(WalletRig&)> setUp;
  std::function<bool(WalletRig&)> run;
};

inline int Amount(WalletRig& rig, int most) { return std::uniform_int_distribution<int>(1, most)(rig.rng); }

/// The steps the child picks from at random. The daily reward's claim and the prize wheel's
/// spin join here.
inline std::vector<WalletStep> WalletSteps() {
  return {
      {"earn",
       nullptr,
       [](WalletRig& rig) {
         // A match's payout: added to the balance and stored at once.
         rig.wallet.SetCoin(game::AddToBalance(rig.wallet.Coin(), Amount(rig, 400)));
         rig.wallet.SetDiamon(game::AddToBalance(rig.wallet.Diamon(), Amount(rig, 3)));
         return rig.manager->SavePlayerData();
       }},
      {"buy",
       nullptr,
       [](WalletRig& rig) {
         game::CharacterData character;
         character.name = "Hero" + std::to_string(Amount(rig, 30));
         character.price = Amount(rig, 600);
         character.priceType = Amount(rig, 4) == 1 ? game::PriceType::DIAMON : game::PriceType::COIN;
         if (rig.manager->IsUnlockCharacter(character.name) || !rig.wallet.AffordToBuy(character.price, character.priceType))
           return true;  // the selection screen refuses: nothing changes
         rig.wallet.UnlockCharacter(character);
         return rig.manager->SavePlayerData();
       }},
      {"earn coin key",
       nullptr,
       [](WalletRig& rig) {
         const int amount = Amount(rig, 500);
         WalletState next = rig.Current();
         next.coinKey = game::AddToBalance(next.coinKey, amount);
         rig.ReportIntent(next);
         return rig.coins->AddCoin(amount);
       }},
      {"spend coin key",
       nullptr,
       [](WalletRig& rig) {
         const int amount = Amount(rig, 500);
         if (game::CoinController::GetCurrentCoin() < amount) return true;
         WalletState next = rig.Current();
         next.coinKey -= amount;
         rig.ReportIntent(next);
         return rig.coins->UseCoin(amount);
       }},
  };
}

/// The child: opens the store at `path`, wakes the rig and plays random steps until it is
/// killed, reporting after each acknowledged one. Never returns.
[[noreturn]] inline void PlayWalletUntilKilled(const std::string& path, int reportFd, unsigned seed) {
  engine::LogRing::SetEcho(false);
  engine::SetSettings(std::make_unique<engine::SqliteSettingsStore>(path));
  {
    WalletRig rig(reportFd, seed);
    std::vector<WalletStep> steps = WalletSteps();
    for (WalletStep& step : steps)
      if (step.setUp) step.setUp(rig);
    for (;;) {
      WalletStep& step = steps[std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(rig.rng)];
      if (!step.run(rig)) ::_exit(3);
      rig.ReportStored(rig.Current());
    }
  }
}

/// The parent's check after a kill: reads the child's reports from `readFd`, opens the store at
/// `path` and compares. `confirmed` is what the store held after the previous kill, and becomes
/// what it holds now. Returns what is wrong, or empty.
inline std::string CheckWalletAfterKill(int readFd, const std::string& path, WalletState& confirmed, bool& reported) {
  WalletState stored = confirmed;
  std::vector<WalletState> inFlight;
  WalletReport m{};
  while (::read(readFd, &m, sizeof m) == sizeof m) {
    reported = true;
    if (m.kind == 'A') {
      stored = m.state;
      inFlight.clear();
    } else {
      inFlight.push_back(m.state);
    }
  }
  engine::SqliteSettingsStore store(path);
  if (!store.IsDurable()) return "the store does not open";
  game::PlayerData onDisk;
  if (store.HasKey(game::store_keys::KEY_PLAYER_DATA) &&
      !engine::ReadJsonRecord(store.GetString(game::store_keys::KEY_PLAYER_DATA), onDisk))
    return "the stored wallet does not read";
  game::ListCharacterUnlocked list;
  if (store.HasKey(game::store_keys::KEY_CHAR_UNLOCKED) &&
      !engine::ReadJsonRecord(store.GetString(game::store_keys::KEY_CHAR_UNLOCKED), list))
    return "the stored list does not read";
  const WalletState found{onDisk.Coin(), onDisk.Diamon(), list.listCharacterUnlockd.size(),
                          store.GetInt(game::store_keys::KEY_COIN)};
  confirmed = found;
  if (found == stored) return {};
  for (const WalletState& s : inFlight)
    if (found == s) return {};
  return "found " + found.Text() + ", last acknowledged " + stored.Text();
}

/// `rounds` kills of a wallet child on a store in `folder`.
inline KillLoopResult RunWalletKills(const std::string& folder, int rounds, unsigned seed) {
  const std::string path = folder + "/settings.db";
  WalletState confirmed;
  return RunKillLoop(
      rounds, seed, [&](int fd) { PlayWalletUntilKilled(path, fd, seed + static_cast<unsigned>(confirmed.coin)); },
      [&](int, int fd, bool& reported) { return CheckWalletAfterKill(fd, path, confirmed, reported); });
}

}  // namespace tempest::testing
