#pragma once
// CharacterListConfig and StageListConfig: every character and every stage, in the order the
// selection screen shows them.
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/character_data.h"
#include "game/data/stage_data.h"

namespace tempest::game {

class CharacterListConfig : public engine::DataAssetOf<CharacterListConfig> {
 public:
  static constexpr const char* kTypeName = "CharacterListConfig";
  std::vector<engine::AssetRef<CharacterData>> listCharacter;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("listCharacter", listCharacter); }
};

class StageListConfig : public engine::DataAssetOf<StageListConfig> {
 public:
  static constexpr const char* kTypeName = "StageListConfig";
  std::vector<engine::AssetRef<StageData>> listStage;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("listStage", listStage); }
};

}  // namespace tempest::game
