#pragma once
// Rewards: a prize-wheel segment (SpinRewardConfig), one daily reward (RewardInfo, a value
// record) and the seven-day calendar (ListDailyRewardInfo: entry i is day i + 1).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/price_type.h"

namespace tempest::game {

class SpinRewardConfig : public engine::DataAssetOf<SpinRewardConfig> {
 public:
  static constexpr const char* kTypeName = "SpinRewardConfig";
  RewardType rewardType = RewardType::COIN;
  std::int32_t rewardValue = 0;
  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("rewardType", rewardType);
    v.Field("rewardValue", rewardValue);
  }
};

struct RewardInfo {
  std::int32_t value = 0;   // amount of a coin, stamina or diamond reward
  std::string characterId;  // CharacterData.name given by a CHARACTER reward
  RewardType rewardType = RewardType::COIN;
  void VisitFields(engine::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("characterId", characterId);
    v.Field("rewardType", rewardType);
  }
  bool operator==(const RewardInfo&) const = default;
};

class ListDailyRewardInfo : public engine::DataAssetOf<ListDailyRewardInfo> {
 public:
  static constexpr const char* kTypeName = "ListDailyRewardInfo";
  std::vector<RewardInfo> listRewards;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("listRewards", listRewards); }
};

}  // namespace tempest::game
