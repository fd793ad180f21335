#pragma once
// SpinReward: the label of one prize-wheel segment: the reward's icon and amount.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/reward_info.h"

namespace tempest::engine {
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class SpinReward : public engine::ComponentOf<SpinReward> {
 public:
  static constexpr const char* kTypeName = "SpinReward";

  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardTxt;
  engine::SpriteRef characterReward{"ui/lock"};
  engine::SpriteRef coinReward{"ui/coin"};
  engine::SpriteRef diamonReward{"ui/diamond"};
  engine::SpriteRef staminaReward{"ui/stamina"};
  /// The segment's reward; the wheel sets it.
  engine::AssetRef<SpinRewardConfig> spinRewardConfig;

  /// Shows the reward's icon and amount; nothing without a reward.
  void SetData();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
