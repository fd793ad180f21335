#pragma once
// LevelButton: one level of the level panel: its icon, a mark once the level is unlocked, and
// a background that lights up while it is the chosen one.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace tempest::engine {
class Image;
}  // namespace tempest::engine

namespace tempest::game {

class LevelButton : public engine::ComponentOf<LevelButton> {
 public:
  static constexpr const char* kTypeName = "LevelButton";

  int indexOfLevel = 0;
  engine::Ref<engine::GameObject> completeIcon;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> levelIcon;
  engine::Color highlightColor = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
  engine::Color normalColor = engine::Color::white();

  /// Chooses this level on the level panel.
  void Click();
  void SwitchOn();
  void SWitchOff();

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
