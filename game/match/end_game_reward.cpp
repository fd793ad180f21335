/*
 * Picks the win reward for a difficulty and, once the amounts have been loaded, corrects negative
 * ones in place.
 */
#include "game/match/end_game_reward.h"

#include <string>
#include <utility>

namespace tempest::game {

// The result refers to this asset's own field, so a caller that keeps the amounts beyond the
// asset's life must copy them.
const GameReward& EndGameReward::GetReward(BotLevel level) const {
  switch (level) {
    case BotLevel::EASY: return easyLevelRewad;
    case BotLevel::HARD: return hardLevelReward;
    default: return normalLevelReward;
  }
}

void EndGameReward::VisitFields(engine::FieldVisitor& v) {
  v.Field("looseReward", looseReward);
  v.Field("winReward", winReward);
  v.Field("easyLevelRewad", easyLevelRewad);
  v.Field("normalLevelReward", normalLevelReward);
  v.Field("hardLevelReward", hardLevelReward);
}

void EndGameReward::AfterLoad(engine::ContentIssues& issues) {
  auto check = [&](GameReward& r, const char* name) {
    // The pairs hold pointers so that the reward itself is changed: numCoin -5 in looseReward is
    // reported as /looseReward/numCoin and becomes 0.
    for (auto [amount, field] : {std::pair{&r.numCoin, "numCoin"}, std::pair{&r.numDiamon, "numDiamon"}})
      if (*amount < 0) {
        issues.Add(std::string("/") + name + "/" + field, "a reward cannot be negative; read as 0");
        *amount = 0;
      }
  };
  check(looseReward, "looseReward");
  check(easyLevelRewad, "easyLevelRewad");
  check(normalLevelReward, "normalLevelReward");
  check(hardLevelReward, "hardLevelReward");
}

}  // namespace tempest::game
