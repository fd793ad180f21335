#pragma once
// LevelSelection: a row of level buttons, one highlighted at a time; a level's button can be
// pressed once its level is unlocked, and the first level is unlocked from the first start.
#include <string>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "game/menu/level_button.h"

namespace tempest::game {

/// Reached as `instance` while it lives.
class LevelSelection : public engine::ComponentOf<LevelSelection> {
 public:
  static constexpr const char* kTypeName = "LevelSelection";

  inline static engine::Ref<LevelSelection> instance;

  std::vector<engine::Ref<LevelButton>> levelButtons;
  /// One per button.
  std::vector<engine::SpriteRef> levelSprites;
  engine::Ref<LevelButton> currentSelectButton;
  int currentLevelIndex = 0;

  /// Whether level `levelIndex` is unlocked in the store ("level<i>" = 1).
  static bool HasUnlockLevel(int levelIndex);
  /// Highlights the button of `indexOfLevel` instead of the current one.
  void SelectLevel(int indexOfLevel);
  /// Hides the panel.
  void Back();

  void Start() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
