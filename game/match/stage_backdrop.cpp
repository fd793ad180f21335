/*
 * Builds the stage picture once in Start and then moves it with the camera in every LateUpdate.
 * StageIndex picks the art set, and BuildStrip lays out each tiled strip and records its root and
 * parallax in layers_. The sky is kept apart in sky_ and skyHeight_, because it is scaled to the
 * view instead of tiled. When Start finds no art, both stay empty and LateUpdate moves nothing.
 */
#include "game/match/stage_backdrop.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::game {
namespace {

constexpr const char* kLayer = "Background";

std::string ArtName(int index, const char* part) { return "stage/" + std::to_string(index) + "/" + part; }

}  // namespace

// Stages are compared by sprite and not by address, because the selected slot is an asset of its
// own that a list entry is cloned into. If two entries share a picture, the first one wins.
int StageBackdrop::StageIndex() const {
  const StageData* selected = stageData.get();
  const StageListConfig* list = stageList.get();
  if (!selected || !list) return 0;
  for (std::size_t i = 0; i < list->listStage.size(); ++i)
    if (const StageData* s = list->listStage[i].get(); s && s->sprite == selected->sprite) return static_cast<int>(i);
  engine::Log("StageBackdrop: stage " + selected->sprite.name + " is not in the stage list; the first stage is shown");
  return 0;
}

void StageBackdrop::Start() {
  // Headless runs have no pictures: the stage is only drawn where there is art.
  engine::SpriteLibrary* library = engine::SpriteLibrary::Current();
  if (!library) return;
  const int index = StageIndex();
  // The sky stands for the whole set: without it no layer is built, even if the strips have
  // pictures.
  if (!library->Find(ArtName(index, "sky"))) {
    engine::Log("StageBackdrop: no art for stage " + std::to_string(index));
    return;
  }
  auto sky = std::make_unique<engine::GameObject>("Sky");
  auto* renderer = sky->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayerName(kLayer);
  renderer->sortingOrder = 0;
  renderer->SetSprite(ArtName(index, "sky"));
  // LateUpdate divides by this height, and leaves the sky alone while it is 0.
  if (const engine::Sprite* s = renderer->sprite) skyHeight_ = s->size().y;
  sky_ = renderer;
  world()->Adopt(std::move(sky), &gameObject());
  // Orders 1 to 3 stack the strips over the sky, which has order 0 in the same sorting layer.
  BuildStrip(index, "far", 1, farParallax, 1.0f);
  BuildStrip(index, "mid", 2, midParallax, 1.0f);
  BuildStrip(index, "ground", 3, 0.0f, groundScale);
  LateUpdate();
}

void StageBackdrop::BuildStrip(int index, const char* part, int order, float parallax, float scale) {
  auto strip = std::make_unique<engine::GameObject>(part);
  const std::string name = ArtName(index, part);
  float width = 0.0f;
  for (int i = 0; i < tiles; ++i) {
    auto tile = std::make_unique<engine::GameObject>(name);
    auto* renderer = tile->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingLayerName(kLayer);
    renderer->sortingOrder = order;
    renderer->SetSprite(name);
    // The width is taken after scaling, so neighbouring tiles meet edge to edge. With 5 tiles of
    // width 10 the left edges fall at -25, -15, -5, 5 and 15, and the strip ends at 25.
    if (const engine::Sprite* s = renderer->sprite) width = s->size().x * scale;
    tile->transform().SetLocalScale({scale, scale, 1.0f});
    // Strips hang from their left edge: the tiles run from -tiles/2 widths to +tiles/2.
    tile->transform().SetLocalPosition({(static_cast<float>(i) - static_cast<float>(tiles) * 0.5f) * width, 0.0f, 0.0f});
    strip->AddChild(std::move(tile));
  }
  engine::GameObject* live = world()->Adopt(std::move(strip), &gameObject());
  layers_.push_back({live, parallax});
}

void StageBackdrop::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 eye = camera->transform().position();
  // With the camera at x = 4, a layer of parallax 0.75 stands at 3 and so shifts by only 1 unit in
  // the view.
  for (const Layer& layer : layers_)
    if (engine::GameObject* o = layer.root.get()) o->transform().SetLocalPosition({eye.x * layer.parallax, 0.0f, 0.0f});
  // orthographicSize is half the view's height. At size 5 and a sky 20 units high the scale is 2 *
  // 5 / 20 * 1.1 = 0.55, which makes the sky 11 units high over a view of 10.
  if (engine::SpriteRenderer* sky = sky_.get(); sky && skyHeight_ > 0.0f) {
    // A little larger than the view, so a shake never shows its edge.
    const float scale = 2.0f * camera->orthographicSize / skyHeight_ * 1.1f;
    sky->transform().SetPosition({eye.x, eye.y, 0.0f});
    sky->transform().SetLocalScale({scale, scale, 1.0f});  // the picture is 16:9 like the view
  }
}

void StageBackdrop::VisitFields(engine::FieldVisitor& v) {
  v.Field("stageData", stageData);
  v.Field("stageList", stageList);
  v.Field("farParallax", farParallax);
  v.Field("midParallax", midParallax);
  v.Field("groundScale", groundScale);
  v.Field("tiles", tiles);
}

}  // namespace tempest::game
