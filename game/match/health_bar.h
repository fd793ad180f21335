#pragma once
// HealthBar: one fighter's HUD bar: health and energy fills, the fighter's icon and its three
// skill-ready marks. It is also where the end of a match is seen: a fighter at 0 health ends
// the match (or, in training, is healed at once).
#include <array>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/character_data.h"
#include "game/data/shared_values.h"
#include "game/data/game_mode_config.h"

namespace tempest::engine {
class Image;
}

namespace tempest::game {

class HealthBar : public engine::ComponentOf<HealthBar> {
 public:
  static constexpr const char* kTypeName = "HealthBar";

  engine::AssetRef<FloatValue> targetHealth;
  engine::AssetRef<FloatValue> maxHealth;
  engine::AssetRef<FloatValue> targetEnergy;
  engine::AssetRef<FloatValue> maxEnergy;
  engine::Ref<engine::Image> healthSlider;
  engine::Ref<engine::Image> energySlider;
  engine::Ref<engine::Image> charIcon;
  engine::Ref<engine::Image> outline;
  /// The shared selected-player or selected-enemy asset.
  engine::AssetRef<CharacterData> targetCharacterData;
  /// Entry i is the ready mark of skill i + 1.
  std::vector<engine::Ref<engine::GameObject>> skillsReady;
  engine::AssetRef<GameModeConfig> gameModeConfig;

  /// Shows or hides the ready mark of skill `index` (1 to 3).
  void SetSkillReady(int index, bool isReady);
  /// The ready state of skill `index` as last set (false for a slot out of range).
  bool IsSkillReady(int index) const;

  void Start() override;
  void FixedUpdate() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::array<bool, 3> skillReady_{};
};

}  // namespace tempest::game
