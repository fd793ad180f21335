#pragma once
// CharacterSlot: one cell of the selection screen's character grid: the portrait, the lock and
// the price while the character is locked, the highlight while it is chosen. Clicking a locked
// cell buys it when the wallet can pay.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/data/character_data.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Button;
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

/// The selection screen fills characterData and listens to onCharSelected.
class CharacterSlot : public engine::ComponentOf<CharacterSlot> {
 public:
  static constexpr const char* kTypeName = "CharacterSlot";

  engine::Ref<engine::Image> characterImg;
  /// The price unit's icon.
  engine::Ref<engine::Image> unlockTypeImg;
  engine::Ref<engine::Image> unlockBackground;
  engine::Ref<engine::GameObject> selectedFrame;
  engine::Ref<engine::GameObject> lockOverlay;
  engine::Ref<engine::Text> priceTxt;
  engine::AssetRef<CharacterData> characterData;
  /// Raised when the cell is chosen (pressed while unlocked, or just bought).
  Callback onCharSelected;
  engine::SpriteRef priceByCoin{"ui/coin"};
  engine::SpriteRef priceByDiamon{"ui/diamond"};
  engine::SpriteRef priceByVideo{"ui/icon/play"};
  engine::SpriteRef bgByCoin{"ui/button_rect/orange"};
  engine::SpriteRef bgyDiamon{"ui/button_rect/blue"};
  engine::SpriteRef bgByVideo{"ui/button_rect/green"};
  engine::AudioClipRef clickSound{"clickSound"};
  engine::AudioClipRef claimReward{"claimReward"};

  /// Shows the character: portrait, lock and price by its price unit.
  void SetData();
  /// The player's press: chooses an unlocked character, buys a locked one the wallet can pay
  /// for (stored at once), and refuses the rest with a log line.
  void Click();
  /// Chooses an unlocked character without buying anything; false (nothing chosen) when it is
  /// locked. The screen's own first choices go through here, never through Click.
  bool Choose();
  void DeSelect();
  /// Whether the persistence manager counts this cell's character as unlocked.
  bool IsUnlocked() const;

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ShowChosen();
  /// Takes the price, unlocks the character and stores both in one save, then chooses it.
  void Buy();

  bool videoPending_ = false;  // a rewarded video for this cell is playing
};

}  // namespace tempest::game
