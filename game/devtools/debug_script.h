#pragma once
// DebugScript: the developers' on-screen buttons down the picture's left edge (reload the
// scene, clear the stored data, add 500 coins) and, in a debug build, the O key's hit sound.
#include <cstdint>

#include "engine/content/field_visitor.h"
#include "engine/render/rect.h"

namespace tempest::game {

/// The buttons are the developer overlay's (DebugGui): drawn wherever it runs, over the game's
/// picture, and never part of it. Headless runs draw none, but a scripted click still counts.
class DebugScript : public engine::ComponentOf<DebugScript> {
 public:
  static constexpr const char* kTypeName = "DebugScript";

  /// Each button's size, in picture pixels, and its font size.
  float btnWidth = 200.0f;
  float btnHeight = 60.0f;
  std::int32_t fontsize = 24;

  /// The rectangle of the button in `row` (0 "Reset", 1 "Clear data", 2 "Add 500 coin").
  engine::Rect ButtonRect(int row) const;

  /// "Reset": loads the active scene again.
  void ReloadScene();
  /// "Clear data": every stored key is deleted and the store saved at once, through the
  /// persistence manager when there is one (so its assets cannot write the old data back).
  /// True when the save made it durable.
  bool ClearData();
  /// "Add 500 coin": through the coin controller; without one nothing is added (logged).
  bool AddCoins();

  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
