/*
 * Fills a wheel segment's label from its reward config. The wheel assigns spinRewardConfig first
 * and then calls SetData, which reads it once; a later change of reward needs another call.
 */
#include "game/economy/spin_reward.h"

#include <string>

#include "engine/ui/image.h"
#include "game/economy/economy_ui.h"

namespace tempest::game {

void SpinReward::SetData() {
  const SpinRewardConfig* config = spinRewardConfig.get();
  if (!config) return;
  // Stays null for a type outside the four cases, in which case the icon keeps its sprite and only
  // the amount is updated.
  const engine::SpriteRef* sprite = nullptr;
  switch (config->rewardType) {
    case RewardType::COIN: sprite = &coinReward; break;
    case RewardType::DIAMON: sprite = &diamonReward; break;
    case RewardType::STAMINA: sprite = &staminaReward; break;
    case RewardType::CHARACTER: sprite = &characterReward; break;
  }
  if (engine::Image* icon = rewardIcon.get(); icon && sprite) icon->SetSprite(sprite->name);
  economy_ui::SetLabel(rewardTxt, std::to_string(config->rewardValue));
}

void SpinReward::VisitFields(engine::FieldVisitor& v) {
  v.Field("rewardIcon", rewardIcon);
  v.Field("rewardTxt", rewardTxt);
  v.Field("characterReward", characterReward);
  v.Field("coinReward", coinReward);
  v.Field("diamonReward", diamonReward);
  v.Field("staminaReward", staminaReward);
  v.Field("spinRewardConfig", spinRewardConfig);
}

}  // namespace tempest::game
