#pragma once
// DayRewardItem: one day's cell of the daily reward calendar: its caption, the reward's icon and
// amount (or the character it gives), the claimed and next-day marks, and the CLAIM label of the
// day that can be claimed now.
#include <string>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/character_list_config.h"
#include "game/data/reward_info.h"

namespace tempest::engine {
class Button;
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

/// The cell's own button is pressed to claim; the calendar binds it.
class DayRewardItem : public engine::ComponentOf<DayRewardItem> {
 public:
  static constexpr const char* kTypeName = "DayRewardItem";

  /// The claimed mark.
  engine::Ref<engine::GameObject> clearObj;
  /// The mark of the day that comes next.
  engine::Ref<engine::GameObject> focusObj;
  /// The CLAIM label, shown while a press claims the day.
  engine::Ref<engine::GameObject> claimObj;
  engine::Ref<engine::Text> txtDay;
  /// The amount, or the character's name.
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Image> rewardIcon;
  engine::SpriteRef coinIcon{"ui/coin"};
  engine::SpriteRef diamonIcon{"ui/diamond"};
  engine::SpriteRef staminaIcon{"ui/stamina"};
  /// Shown for a character that has no portrait or is not listed.
  engine::SpriteRef characterIcon{"ui/lock"};
  /// Where a character reward's portrait is looked up.
  engine::AssetRef<CharacterListConfig> listCharacterConfig;

  /// Shows day `day` ("Day3") and its reward; null shows the day with nothing to give.
  void SetInfo(int day, const RewardInfo* rewardInfo);
  void SetNormal();
  void SetClear();
  void SetFocus();
  /// Whether a press claims the day: the button answers and the CLAIM label shows.
  void SetClaimable(bool claimable);
  /// The cell's button, or null.
  engine::Button* button() const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void SetMarks(bool clear, bool focus);
};

}  // namespace tempest::game
