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
#include "game/data/character_list_config.h"
#include "game/data/game_setting_config.h"
#include "game/data/reward_info.h"
#include "game/data/shared_values.h"
#include "game/economy/daily_reward_panel.h"
#include "game/economy/spining_manager.h"
#include "game/services/game_clock.h"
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

/// What the daily reward and the prize wheel pay out: coins, diamonds, stamina and a character.
struct RewardContent {
  game::CharacterData character;
  game::CharacterListConfig characters;
  game::ListDailyRewardInfo days;
  game::SpinRewardConfig segments[4];
  game::DailyRewardPanel* calendar = nullptr;
  game::SpiningManager* wheel = nullptr;

  RewardContent() {
    character.name = "Vaskra";
    characters.listCharacter.push_back(&character);
    days.listRewards = {{100, "", game::RewardType::COIN},    {200, "", game::RewardType::COIN},
                        {5, "", game::RewardType::DIAMON},    {400, "", game::RewardType::COIN},
                        {10, "", game::RewardType::STAMINA},  {10, "", game::RewardType::DIAMON},
                        {0, "Vaskra", game::RewardType::CHARACTER}};
    const std::pair<game::RewardType, int> kinds[] = {
        {game::RewardType::COIN, 250}, {game::RewardType::DIAMON, 2}, {game::RewardType::STAMINA, 5}, {game::RewardType::CHARACTER, 0}};
    for (std::size_t i = 0; i < std::size(segments); ++i) {
      segments[i].rewardType = kinds[i].first;
      segments[i].rewardValue = kinds[i].second;
    }
  }

  // The calendar and the wheel as the main menu holds them, woken on the rig's wallet.
  void SetUp(WalletRig& rig) {
    engine::GameObject* object = rig.world.CreateObject("Rewards");
    object->SetActive(false);
    calendar = object->AddComponent<game::DailyRewardPanel>();
    calendar->dayReward = &rig.day;
    calendar->dailyRewardInfo = &days;
    calendar->playerData = &rig.wallet;
    calendar->listCharacterConfig = &characters;
    wheel = object->AddComponent<game::SpiningManager>();
    wheel->section = static_cast<std::int32_t>(std::size(segments));
    for (auto& segment : segments) wheel->listRewardConfig.push_back(&segment);
    wheel->playerData = &rig.wallet;
    wheel->listCharacterConfig = &characters;
    wheel->timeSpins = {1.0f, 2.0f};
    wheel->spinPrice = 150;
    object->SetActive(true);
  }
};

/// The steps the child picks from at random.
inline std::vector<WalletStep> WalletSteps() {
  auto rewards = std::make_shared<RewardContent>();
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
      {"claim the daily reward",
       [rewards](WalletRig& rig) { rewards->SetUp(rig); },
       [rewards](WalletRig&) {
         // The next day's claim: a year after the last one stored, so one is always due.
         const int lastYear = engine::Settings().GetInt(game::store_keys::KEY_YEARD, 2000);
         game::GameClock::SetNow(game::LocalDateTime{lastYear + 1, 6, 1, 12, 0, 0});
         return rewards->calendar->Claim(rewards->calendar->CurrentDay());
       }},
      {"spin the prize wheel",
       nullptr,
       [rewards](WalletRig& rig) {
         // The charge is stored first, then the award: a kill between them leaves the charge.
         if (rig.wallet.Coin() < rewards->wheel->spinPrice) return true;  // the coin button only clicks
         rewards->wheel->SpinWithCoins();
         return rewards->wheel->isSpinning && rewards->wheel->Settle();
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
