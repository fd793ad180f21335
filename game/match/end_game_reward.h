#pragma once
// EndGameReward: what a finished match pays: one reward per difficulty for a win, one for a
// loss. GameReward is one amount of diamonds and coins.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/bot_level.h"

namespace tempest::game {

struct GameReward {
  std::int32_t numDiamon = 0;
  std::int32_t numCoin = 0;

  /// Twice this reward (Claim x2), each amount held to the 32-bit range.
  GameReward Doubled() const {
    auto twice = [](std::int32_t n) {
      return static_cast<std::int32_t>(std::min<std::int64_t>(2LL * n, std::numeric_limits<std::int32_t>::max()));
    };
    return {twice(numDiamon), twice(numCoin)};
  }

  void VisitFields(engine::FieldVisitor& v) {
    v.Field("numDiamon", numDiamon);
    v.Field("numCoin", numCoin);
  }
};

class EndGameReward : public engine::DataAssetOf<EndGameReward> {
 public:
  static constexpr const char* kTypeName = "EndGameReward";
  static constexpr const char* kPath = "data/match/end_game_reward.json";

  GameReward looseReward;
  std::vector<GameReward> winReward;
  GameReward easyLevelRewad;
  GameReward normalLevelReward;
  GameReward hardLevelReward;

  /// The win reward of `level`; any value but EASY and HARD pays the normal one.
  const GameReward& GetReward(BotLevel level) const;

  void VisitFields(engine::FieldVisitor& v) override;
  /// Negative amounts are reported and read as 0.
  void AfterLoad(engine::ContentIssues& issues) override;
};

}  // namespace tempest::game
