#pragma once
// A small headless scene for render tests: a world with a renderer system, a sprite library of
// solid squares and a main camera at the origin.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::engine::testing {

/// RGBA pixels of a w×h square of one colour.
inline std::vector<std::uint8_t> SolidPixels(int w, int h, std::uint8_t r, std::uint8_t g,
                                             std::uint8_t b, std::uint8_t a = 255) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  return px;
}

class RenderScene {
 public:
  explicit RenderScene(std::unique_ptr<RenderBackend> backend = nullptr) {
    auto px = SolidPixels(100, 100, 255, 255, 255);
    square = sprites.Add("test/square", 100, 100, px.data());  // 1×1 unit, pivot centre
    system = &world.AddSystem<RendererSystem>(std::move(backend), &sprites);
    cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = cameraObject->AddComponent<Camera>();
  }

  /// A white square sprite object at (x, y) on a layer and order, tinted.
  SpriteRenderer* AddSquare(std::string name, glm::vec2 at, const char* layer = "Default",
                            int order = 0, Color tint = Color::white()) {
    GameObject* o = world.CreateObject(std::move(name));
    o->transform().SetPosition({at, 0.0f});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = square;
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    r->color = tint;
    return r;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }

  SpriteLibrary sprites;
  World world;
  RendererSystem* system = nullptr;
  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  const Sprite* square = nullptr;
};

}  // namespace tempest::engine::testing
