#pragma once
// Renderer: the part every drawn component shares (sorting layer and order, material, world
// bounds, visibility); SpriteRenderer and ParticleSystem derive from it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/rect.h"

namespace tempest::engine {

class RendererSystem;
class RenderQueue;
class Camera;

class Renderer : public Component {
 public:
  Renderer();
  /// Copies the settings; the copy sorts after the original among equals (a newer renderer).
  Renderer(const Renderer& o);
  ~Renderer() override;

  /// Sort key between layers: the layer's name, or its id (SortingLayers).
  const std::string& sortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int sortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id);
  /// Sort key inside a layer; higher draws later (in front).
  int sortingOrder = 0;

  /// The material shared with other renderers; never null.
  const Material& sharedMaterial() const { return *material_; }
  /// This renderer's own material, copied from the shared one the first time it is asked for.
  Material& material();
  /// Uses `material` (shared, unchanged by this renderer until material() is asked for).
  void SetSharedMaterial(std::shared_ptr<const Material> material);
  /// Uses a copy of `material` as this renderer's own.
  void SetMaterial(const Material& material);
  /// Uses the material resource or shader found by name; false (logged) when there is none.
  bool SetMaterial(std::string_view pathOrShader);

  /// The axis-aligned box the renderer covers in the world this frame.
  virtual Bounds bounds() const = 0;
  /// True when some camera saw the renderer's object on the last visibility pass.
  bool isVisible() const;
  /// A serial that grows with each renderer made; equal layer and order draw in this order.
  std::uint64_t creationSerial() const { return serial_; }

  /// Content fields: "sortingLayerName", "sortingOrder", "material" (path or shader name).
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class RendererSystem;
  /// Appends this renderer's quads to the queue for one camera.
  virtual void Submit(RenderQueue& queue, const Camera& camera) = 0;

 private:
  std::shared_ptr<const Material> material_;
  std::shared_ptr<Material> own_;  // set once material() made this renderer's copy
  int sortingLayerId_ = 0;
  std::uint64_t serial_ = 0;
  int systemIndex_ = -1;  // place in the system's renderer list while enabled
  RendererSystem* system_ = nullptr;
};

}  // namespace tempest::engine
