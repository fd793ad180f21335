#pragma once
// SpriteRenderer: draws one sprite at its object's transform, tinted, flipped, sorted, through
// its material.
#include <cstdint>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tempest::engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";

  /// The frame shown; null draws nothing (bounds shrink to the object's position).
  const Sprite* sprite = nullptr;
  /// Tint and opacity, multiplied with the texture (and the material's "_Color").
  Color color = Color::white();
  /// Mirrors the sprite about its pivot, in the object's own space.
  bool flipX = false;
  bool flipY = false;

  /// Shows the library sprite with this name; an unknown name is logged and the sprite kept.
  /// Without a library (headless) the name is kept for when one exists.
  bool SetSprite(std::string_view name);

  /// Content fields: the renderer's, then "sprite" (a library name), "color", "flipX", "flipY".
  void VisitFields(FieldVisitor& v) override;
  void Awake() override;

  /// The sprite's rectangle through the object's transform, as an axis-aligned box.
  Bounds bounds() const override;
  /// The four corners in the world (bottom-left, bottom-right, top-right, top-left of the
  /// sprite as drawn, after flips).
  void WorldCorners(glm::vec3 out[4]) const;

 protected:
  void Submit(RenderQueue& queue, const Camera& camera) override;

 private:
  /// The sprite name content gave, looked up (again) in the current library on wake: read
  /// before a library existed, or read into a template that outlives the library it was
  /// first found in (the shared asset cache outlives a host).
  std::string pendingSprite_;
  // bounds() as last worked out, and what it was worked out from.
  struct BoundsFrom {
    std::uint64_t pose = 0;  // the transform's pose version; 0: never worked out
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    bool operator==(const BoundsFrom&) const = default;
  };
  mutable BoundsFrom boundsFrom_;
  mutable Bounds bounds_;
};

}  // namespace tempest::engine
