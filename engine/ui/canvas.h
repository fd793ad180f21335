#pragma once
// Canvas: the root of a UI tree, laid out at a reference resolution and scaled to the picture.
// The scale blends the width and height ratios (matchWidthOrHeight 0 follows the width, 1 the
// height, 0.5 both, in log space); the picture is always 16:9 like the reference, so in the
// game both ratios agree and the UI scales uniformly with the window.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace tempest::engine {

class Canvas final : public ComponentOf<Canvas> {
 public:
  static constexpr const char* kTypeName = "Canvas";

  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  /// Canvases draw in increasing order; a higher one is on top and is hit first.
  std::int32_t sortOrder = 0;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Picture pixels per canvas unit for a picture of `picture` pixels.
  float ScaleFor(glm::vec2 picture) const;
  /// The canvas's size in its own units for a picture of `picture` pixels.
  glm::vec2 SizeFor(glm::vec2 picture) const { return picture / ScaleFor(picture); }
  /// The same for the picture of the running game (Screen).
  float scaleFactor() const;
  glm::vec2 size() const;
  /// A point given as a fraction of the picture (input's pointers) in canvas units.
  glm::vec2 NormalizedToCanvas(glm::vec2 normalized) const { return normalized * size(); }
};

}  // namespace tempest::engine
