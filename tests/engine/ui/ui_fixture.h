#pragma once
// A headless UI scene for tests: a world with scripted input, the UI system and one canvas at
// the reference resolution (1920×1080, so scripted positions are canvas units).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace tempest::engine::testing {

class UiScene : public ::testing::Test {
 protected:
  UiScene() {
    Screen::SetSize(1280, 720);
    input = &world.AddSystem<InputSystem>();
    ui = &world.AddSystem<UiSystem>(world);
    script = input->scripted();
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }

  /// A UI object under `parent` (the canvas when null), its pivot at `at` from the parent's
  /// bottom-left corner, centred, of `size`.
  GameObject* Box(std::string name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(std::move(name));
    o->SetParent(parent ? parent : canvasObject, false);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = {0.0f, 0.0f};
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return o;
  }
  /// A box with an Image and a Button that counts its clicks into `clicks`.
  Button* MakeButton(std::string name, glm::vec2 at, glm::vec2 size, int* clicks,
                     GameObject* parent = nullptr) {
    GameObject* o = Box(std::move(name), at, size, parent);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  /// A press and release at `p` in one frame.
  void Tap(glm::vec2 p, PointerId id = 0) {
    script->PointerDown(id, p);
    script->PointerUp(id, p);
    Step();
  }

  World world;
  InputSystem* input = nullptr;
  UiSystem* ui = nullptr;
  ScriptedInput* script = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace tempest::engine::testing
