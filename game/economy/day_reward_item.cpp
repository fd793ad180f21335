/*
 * Draws one calendar cell from a day number and a reward, and holds no claim rules of its own.
 * SetInfo fills in the caption, icon and text, while the mark setters and SetClaimable set the
 * cell's state separately, so the two can be refreshed in either order. Each UI handle is checked
 * before use, so a cell built without some of its parts still shows the rest.
 */
#include "game/economy/day_reward_item.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/economy_ui.h"
#include "game/economy/reward_credit.h"

namespace tempest::game {
using economy_ui::SetLabel;

void DayRewardItem::SetInfo(int day, const RewardInfo* rewardInfo) {
  SetLabel(txtDay, "Day" + std::to_string(day));
  engine::Image* icon = rewardIcon.get();
  if (!rewardInfo) {
    SetLabel(txtValue, "");
    // The icon is hidden, not just left alone, because a cell that is filled again would keep the
    // sprite of its former reward.
    if (icon) icon->gameObject().SetActive(false);
    return;
  }
  if (icon) icon->gameObject().SetActive(true);
  auto show = [&](const engine::SpriteRef& sprite, const std::string& text) {
    if (icon) icon->SetSprite(sprite.name);
    SetLabel(txtValue, text);
  };
  switch (rewardInfo->rewardType) {
    case RewardType::COIN: return show(coinIcon, std::to_string(rewardInfo->value));
    case RewardType::STAMINA: return show(staminaIcon, std::to_string(rewardInfo->value));
    case RewardType::DIAMON: return show(diamonIcon, std::to_string(rewardInfo->value));
    // A character reward ignores the value: the text is the character's id. An id that is not
    // listed is logged and still shown, with the fallback icon.
    case RewardType::CHARACTER: {
      const CharacterData* character = RewardCredit::FindCharacter(listCharacterConfig.get(), rewardInfo->characterId);
      if (!character)
        engine::Log("DayRewardItem: day " + std::to_string(day) + " gives \"" + rewardInfo->characterId +
                    "\", which is no listed character");
      const bool portrait = character && !character->selectScreenIcon.empty();
      return show(portrait ? character->selectScreenIcon : characterIcon, rewardInfo->characterId);
    }
  }
}

// Both marks are written on each call, so going from claimed to next-day never leaves the old mark
// showing.
void DayRewardItem::SetMarks(bool clear, bool focus) {
  if (engine::GameObject* o = clearObj.get()) o->SetActive(clear);
  if (engine::GameObject* o = focusObj.get()) o->SetActive(focus);
}

void DayRewardItem::SetNormal() { SetMarks(false, false); }
void DayRewardItem::SetClear() { SetMarks(true, false); }
void DayRewardItem::SetFocus() { SetMarks(false, true); }

// Independent of the marks: the day to press has the Normal mark in RewardCalendar's layout, so
// SetNormal alone does not make it claimable.
void DayRewardItem::SetClaimable(bool claimable) {
  if (engine::Button* b = button()) b->SetInteractable(claimable);
  if (engine::GameObject* o = claimObj.get()) o->SetActive(claimable);
}

engine::Button* DayRewardItem::button() const { return GetComponent<engine::Button>(); }

void DayRewardItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("clearObj", clearObj);
  v.Field("focusObj", focusObj);
  v.Field("claimObj", claimObj);
  v.Field("txtDay", txtDay);
  v.Field("txtValue", txtValue);
  v.Field("rewardIcon", rewardIcon);
  v.Field("coinIcon", coinIcon);
  v.Field("diamonIcon", diamonIcon);
  v.Field("staminaIcon", staminaIcon);
  v.Field("characterIcon", characterIcon);
  v.Field("listCharacterConfig", listCharacterConfig);
}

}  // namespace tempest::game
