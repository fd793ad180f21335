/*
 * Maps between world, viewport and screen coordinates for an orthographic view, and finds the
 * cameras of the current world. The conversions rest on two rectangles: viewRect in world units
 * and pixelRect in screen pixels, with viewport fractions as the step between them. Enabling a
 * camera registers it with the world's RendererSystem, if there is one, and the static lookups
 * read that system's list or else scan the world.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/content/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer_system.h"
#include "engine/render/screen.h"

namespace tempest::engine {

namespace {
std::uint64_t gCameraSerial = 0;
}  // namespace

Camera::Camera() : serial_(++gCameraSerial) {}

// A copy takes its own serial, so it counts as made later than its source, and it leaves system_
// null because registration belongs to one object.
Camera::Camera(const Camera& o)
    : ComponentOf<Camera>(o), orthographic(o.orthographic), orthographicSize(o.orthographicSize),
      depth(o.depth), backgroundColor(o.backgroundColor), clearFlags(o.clearFlags),
      cullingMask(o.cullingMask), rect(o.rect), aspectOverride_(o.aspectOverride_),
      serial_(++gCameraSerial) {}

// The system's list holds plain pointers, so a camera still registered at destruction has to be
// taken out here.
Camera::~Camera() {
  if (system_) system_->Remove(this);
}

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  const Rect r = pixelRect();
  // A viewport of zero height falls back to 16:9 instead of dividing by zero.
  return r.height > 0.0f ? r.width / r.height : 16.0f / 9.0f;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// With orthographicSize 5 and aspect 2 at the origin, this gives x -10, y -5, width 20, height 10.
Rect Camera::viewRect() const {
  const glm::vec3 p = transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {p.x - halfW, p.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const Rect v = viewRect();
  return {(world.x - v.x) / v.width, (world.y - v.y) / v.height, world.z - transform().position().z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const Rect v = viewRect();
  return {v.x + viewport.x * v.width, v.y + viewport.y * v.height,
          transform().position().z + viewport.z};
}

// Goes through viewport fractions: 0.25 across a viewport that starts at pixel 960 and is 960 wide
// lands on 960 + 240 = 1200.
glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 vp = WorldToViewportPoint(world);
  const Rect px = pixelRect();
  return {px.x + vp.x * px.width, px.y + vp.y * px.height, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const Rect px = pixelRect();
  return ViewportToWorldPoint({(screen.x - px.x) / px.width, (screen.y - px.y) / px.height, screen.z});
}

void Camera::VisitFields(FieldVisitor& v) {
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  v.Field("depth", depth);
  v.Field("backgroundColor", backgroundColor);
  v.Field("clearFlags", clearFlags);
  auto mask = static_cast<std::int32_t>(cullingMask);  // all 32 bits, -1 for every layer
  v.Field("cullingMask", mask);
  // The visitor worked on a signed copy, so the value is written back for a change made by the
  // visitor to reach the field.
  cullingMask = static_cast<std::uint32_t>(mask);
  v.Field("rect", rect);
}

void Camera::OnEnable() {
  if (World* w = world())
    if (auto* system = w->GetSystem<RendererSystem>()) system->Add(this);
}

void Camera::OnDisable() {
  if (system_) system_->Remove(this);
}

namespace {

// Worlds that draw nothing (bare logic tests) still answer Camera::main().
const std::vector<Camera*>& ScanCameras(World& world) {
  // Shared between calls: the next scan overwrites the list that an earlier caller still refers
  // to.
  static std::vector<Camera*> found;
  found.clear();
  world.FindObjectsOfType(found);
  std::erase_if(found, [](Camera* c) { return !c->enabled(); });
  std::stable_sort(found.begin(), found.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return found;
}

}  // namespace

const std::vector<Camera*>& Camera::allCameras() {
  static const std::vector<Camera*> none;
  World* w = World::Current();
  if (!w) return none;
  if (auto* system = w->GetSystem<RendererSystem>()) return system->cameras();
  return ScanCameras(*w);
}

Camera* Camera::main() {
  const auto& cameras = allCameras();
  Camera* tagged = nullptr;
  // Among tagged cameras the lowest serial wins whatever its depth; depth order matters only for
  // the fallback to the front of the list.
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera") && (!tagged || c->serial_ < tagged->serial_))
      tagged = c;
  if (tagged) return tagged;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace tempest::engine
