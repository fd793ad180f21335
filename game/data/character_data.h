#pragma once
// CharacterData: one playable character: portrait, fighter template, unlock price and ids.
// The selection slots are CharacterData assets too, overwritten with Clone.
#include <cstdint>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "game/data/price_type.h"

namespace tempest::game {

class CharacterData : public engine::DataAssetOf<CharacterData> {
 public:
  static constexpr const char* kTypeName = "CharacterData";

  engine::SpriteRef selectScreenIcon;    // selection screen, HUD and character rewards
  engine::TemplateRef characterPrefab;   // the fighter made for this character
  std::int32_t price = 0;                // in the unit priceType names
  PriceType priceType = PriceType::COIN;
  std::string name;                      // the character id ("Tarvo"), compared exactly
  std::string displayName;               // shown on the loading overlay

  /// Copies every field of `target` into this asset: the argument is the source.
  void Clone(const CharacterData& target);

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("selectScreenIcon", selectScreenIcon);
    v.Field("characterPrefab", characterPrefab);
    v.Field("price", price);
    v.Field("priceType", priceType);
    v.Field("name", name);
    v.Field("displayName", displayName);
  }
};

}  // namespace tempest::game
