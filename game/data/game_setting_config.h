#pragma once
// GameSettingConfig: the player's settings while the app runs; the persistence manager fills it
// from the settings store on wake and stores it back on request.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "game/data/bot_level.h"

namespace tempest::game {

class GameSettingConfig : public engine::DataAssetOf<GameSettingConfig> {
 public:
  static constexpr const char* kTypeName = "GameSettingConfig";

  bool isSoundOn = false;
  bool isBGMOn = false;
  BotLevel botLevel = BotLevel::EASY;

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("isSoundOn", isSoundOn);
    v.Field("isBGMOn", isBGMOn);
    v.Field("botLevel", botLevel);
  }
};

}  // namespace tempest::game
