#pragma once
// CoinController: the coin balance kept apart from the wallet, a plain integer under "coin",
// with its change callback; one survives every scene change.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::game {

/// Registers on wake (so a label's first frame always finds it) and survives scene loads; a
/// later copy destroys its own object. Each change is written and saved at once.
class CoinController : public engine::ComponentOf<CoinController> {
 public:
  static constexpr const char* kTypeName = "CoinController";
  enum class RewardCoinMode : std::int32_t { SOLO = 0, TEAM = 1 };

  /// The controller of the run; reads as none once it is destroyed.
  inline static engine::Ref<CoinController> instance;

  /// Registers or removes the copy.
  void Awake() override;
  /// Writes "coin" = 0 when the key is absent, and saves.
  void Start() override;

  /// Subscribes to balance changes; the token unsubscribes.
  Callback::Token RegisterDelegate(Callback::Handler onCoinChange);
  void UnRegisterDelegate(Callback::Token token);

  /// The balance under "coin" (0 when absent).
  static std::int32_t GetCurrentCoin();
  /// "coin" += `numCoin` (held to the 32-bit range), saved, then onCoinChange. True when the
  /// save made it durable; false (logged) leaves it pending for the next save.
  bool AddCoin(std::int32_t numCoin);
  /// "coin" -= `numCoin` (its callers check the balance first), saved, then onCoinChange.
  bool UseCoin(std::int32_t numCoin);
  /// SOLO 100, TEAM 200, else 0.
  static std::int32_t GetRewardCoin(RewardCoinMode mode);

 private:
  bool Change(std::int64_t amount);

  Callback onCoinChange;
};

}  // namespace tempest::game
