#pragma once
// Camera: an orthographic view of the world from its object's position, drawn into a part of
// the picture; several cameras draw in order of depth (the UI has its own).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"

namespace tempest::engine {

class RendererSystem;

enum class CameraClearFlags {
  SolidColor,  // fill the camera's viewport with backgroundColor first
  Nothing,     // draw over what earlier cameras drew (overlay cameras)
};
inline EnumNameTable EnumNames(CameraClearFlags) {
  static constexpr EnumName k[] = {{"SolidColor", 0}, {"Nothing", 1}};
  return k;
}

class Camera : public ComponentOf<Camera> {
 public:
  static constexpr const char* kTypeName = "Camera";

  Camera();
  Camera(const Camera& o);
  ~Camera() override;

  /// Only orthographic projection is drawn; the flag is kept for content that sets it.
  bool orthographic = true;
  /// Half the view's height in world units.
  float orthographicSize = 5.0f;
  /// Lower depth draws first.
  float depth = 0.0f;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  /// Object layers (bit per GameObject layer) this camera draws and sees for visibility.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  /// Part of the picture the camera draws into, as fractions (0, 0, 1, 1 is all of it).
  Rect rect{0, 0, 1, 1};

  /// Width over height of the camera's viewport; follows the picture unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  /// The viewport in screen pixels (bottom-left origin).
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  /// The world rectangle this camera sees (x/y; the camera's rotation is not used).
  Rect viewRect() const;
  /// World point → screen pixels (bottom-left origin); z is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  /// Screen pixels → world point at the camera's z plus the given z.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// World point → viewport fractions (0..1 across the camera's rect).
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  /// True when the camera draws objects on `layer`.
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  /// The enabled camera tagged "MainCamera" (the first made), else the enabled camera of lowest
  /// depth, else null.
  static Camera* main();
  /// Every enabled camera of the current world, lowest depth first (stable for equal depths).
  static const std::vector<Camera*>& allCameras();

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RendererSystem;
  float aspectOverride_ = 0.0f;
  std::uint64_t serial_ = 0;       // creation order, to pick the first of equal cameras
  RendererSystem* system_ = nullptr;  // set while registered
};

}  // namespace tempest::engine
