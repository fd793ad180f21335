/*
 * Runs one cell of the character grid, from showing its price to buying and choosing its fighter.
 * Start wires the button to Click and fills the cell. Click tries Choose first, and only a locked
 * cell goes on to payment, by wallet or by rewarded video, both of which end in Buy. Choose and
 * Buy meet in ShowChosen, the one place that raises onCharSelected. The lock state is asked of the
 * persistence manager each time, so the cell keeps no copy of it.
 */
#include "game/menu/character_slot.h"

#include <string>

#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/economy_ui.h"
#include "game/menu/menu_ui.h"
#include "game/services/game_services.h"
#include "game/store/data_save_load_manager.h"

namespace tempest::game {

namespace {

using menu_ui::SetShown;

void ShowSprite(const engine::Ref<engine::Image>& image, const engine::SpriteRef& sprite) {
  if (engine::Image* i = image.get()) i->SetSprite(sprite.name);
}

}  // namespace

// The lookup goes by the character's name; a cell without data, or a run without the manager,
// counts as locked.
bool CharacterSlot::IsUnlocked() const {
  const CharacterData* data = characterData.get();
  const DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance();
  return data && manager && manager->IsUnlockCharacter(data->name);
}

void CharacterSlot::Start() {
  // The listener holds a Ref and looks it up on each press, so a press after the cell is gone does
  // nothing.
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([self = engine::Ref<CharacterSlot>(this)] {
      if (CharacterSlot* slot = self.get()) slot->Click();
    });
  // Data set after Start has run needs its own SetData call, since nothing here watches the field.
  if (characterData.get()) SetData();
}

void CharacterSlot::SetData() {
  const CharacterData* data = characterData.get();
  if (!data) return;
  ShowSprite(characterImg, data->selectScreenIcon);
  SetShown(lockOverlay, !IsUnlocked());
  // A video unlock has no amount to show: the label asks for the watch instead.
  economy_ui::SetLabel(priceTxt, data->priceType == PriceType::VIDEO ? std::string("WATCH") : std::to_string(data->price));
  // Icon and background change together with the unit: a price of 50 in DIAMON gives the label
  // "50", priceByDiamon and bgyDiamon.
  switch (data->priceType) {
    case PriceType::COIN: ShowSprite(unlockTypeImg, priceByCoin); ShowSprite(unlockBackground, bgByCoin); break;
    case PriceType::DIAMON: ShowSprite(unlockTypeImg, priceByDiamon); ShowSprite(unlockBackground, bgyDiamon); break;
    case PriceType::VIDEO: ShowSprite(unlockTypeImg, priceByVideo); ShowSprite(unlockBackground, bgByVideo); break;
  }
}

void CharacterSlot::ShowChosen() {
  SetShown(selectedFrame, true);
  onCharSelected.Invoke();
}

bool CharacterSlot::Choose() {
  if (!IsUnlocked()) return false;
  ShowChosen();
  return true;
}

void CharacterSlot::Click() {
  CharacterData* data = characterData.get();
  DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance();
  PlayerData* wallet = manager ? manager->playerData.get() : nullptr;
  if (!data) return;
  // An unlocked character ends here, so pressing it again never reaches the paying code below.
  if (Choose()) {
    economy_ui::PlaySound(clickSound, true);
    return;
  }
  economy_ui::PlaySound(clickSound, true);
  if (!wallet) {
    engine::Log("CharacterSlot: no wallet to buy " + data->name + " with");
    return;
  }
  // A video price skips the AffordToBuy check; the finished video stands in for payment.
  if (data->priceType == PriceType::VIDEO) {
    if (videoPending_) return;  // one video at a time: a second press while it plays is no second offer
    videoPending_ = true;
    GameServices::Ads().ShowRewardedVideo("CharacterSlot", [self = engine::Ref<CharacterSlot>(this)](RewardedVideoResult result) {
      CharacterSlot* slot = self.get();
      if (!slot) return;
      // Cleared before the result is looked at, so a video broken off can be started again with
      // another press.
      slot->videoPending_ = false;
      if (result == RewardedVideoResult::Earned) slot->Buy();
      else engine::Log("CharacterSlot: the video was not watched to the end; the character stays locked");
    });
    return;
  }
  if (!wallet->AffordToBuy(data->price, data->priceType)) {
    engine::Log(std::string("Not enough ") + std::string(engine::EnumToString(data->priceType)));
    return;
  }
  Buy();
}

// Looks up data and wallet again instead of taking them from Click, because the video's callback
// can arrive much later. The caller must have settled that the price can be met; nothing is
// checked here.
void CharacterSlot::Buy() {
  CharacterData* data = characterData.get();
  DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance();
  PlayerData* wallet = manager ? manager->playerData.get() : nullptr;
  if (!data || !wallet) return;
  wallet->UnlockCharacter(*data);
  // A failed save does not undo the unlock: the character is still shown as chosen below.
  if (manager->SavePlayerData())
    engine::Log("CharacterSlot: bought " + data->name + " for " + std::to_string(data->price) + " " +
                std::string(engine::EnumToString(data->priceType)));
  else
    engine::Log("CharacterSlot: " + data->name + " is unlocked for this run; storing it failed");
  SetShown(lockOverlay, false);
  ShowChosen();
  economy_ui::PlaySound(claimReward, false);
}

// Only hides the frame; no event is raised, so the screen has to track the current choice itself.
void CharacterSlot::DeSelect() { SetShown(selectedFrame, false); }

void CharacterSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("characterImg", characterImg);
  v.Field("unlockTypeImg", unlockTypeImg);
  v.Field("unlockBackground", unlockBackground);
  v.Field("selectedFrame", selectedFrame);
  v.Field("lockOverlay", lockOverlay);
  v.Field("priceTxt", priceTxt);
  v.Field("characterData", characterData);
  v.Field("priceByCoin", priceByCoin);
  v.Field("priceByDiamon", priceByDiamon);
  v.Field("priceByVideo", priceByVideo);
  v.Field("bgByCoin", bgByCoin);
  v.Field("bgyDiamon", bgyDiamon);
  v.Field("bgByVideo", bgByVideo);
  v.Field("clickSound", clickSound);
  v.Field("claimReward", claimReward);
}

}  // namespace tempest::game
