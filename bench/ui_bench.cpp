// UI benchmarks on a fight HUD: 12 buttons with triggers, bars with fills, radial cooldown
// overlays, labels and the joystick.
//   BM_UiHudFrame      a whole frame with a finger on the stick and a tap every 10 frames
//   BM_UiRaycast       one hit test through the HUD
//   BM_UiCounterText   a label whose text changes every frame (the damage counter), re-laid
//                      out and re-rendered with SDL_ttf
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/renderer_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace tempest::engine;

// Claims to draw so the UI builds its triangles and renders its labels; nothing is shown.
class DrawingNullBackend : public NullRenderBackend {
 public:
  bool drawsPixels() const override { return true; }
};

// The world owns the systems and components; the raw pointers here only borrow them and are good
// while this struct lives. The button triggers capture this, so a Hud must stay where it was built
// and not be copied or moved.
struct Hud {
  World world;
  ScriptedInput* script = nullptr;
  UiSystem* ui = nullptr;
  Text* counter = nullptr;
  int taps = 0;

  Hud() {
    LogRing::SetEcho(false);
    script = world.AddSystem<InputSystem>().scripted();
    world.AddSystem<RendererSystem>(std::make_unique<DrawingNullBackend>());
    ui = &world.AddSystem<UiSystem>(world);
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Makes a named object with a placed rectangle; a null parent puts it directly under the
    // canvas.
    const auto box = [&](const char* name, glm::vec2 at, glm::vec2 size, GameObject* parent) {
      GameObject* o = world.CreateObject(name);
      o->SetParent(parent ? parent : canvas, false);
      o->AddComponent<RectTransform>()->Place({0, 0}, at, size);
      return o;
    };
    for (int i = 0; i < 12; ++i) {
      // Two rows of six, with i / 6 divided as integers to get the row. Button 7 is column 1 of
      // row 1, at (1230, 270).
      GameObject* b = box("button", {1100.0f + 130.0f * static_cast<float>(i % 6), 120.0f + 150.0f * static_cast<float>(i / 6)}, {120, 120}, nullptr);
      b->AddComponent<Image>();
      b->AddComponent<Button>();
      b->AddComponent<EventTrigger>()->Add(PointerEventType::PointerDown, [this] { ++taps; });
      // The first three buttons get an overlay of their own size as a child, filled to 0.3, 0.5
      // and 0.7. It is no raycast target, so that a press on the button is not caught by the
      // overlay covering it.
      if (i < 3) {
        Image* overlay = box("cooldown", {0, 0}, {120, 120}, b)->AddComponent<Image>();
        overlay->fillMethod = FillMethod::Radial360;
        overlay->fillOrigin = 2;
        overlay->fillAmount = 0.3f + 0.2f * static_cast<float>(i);
        overlay->color = {0, 0, 0, 0.6f};
        overlay->raycastTarget = false;
      }
    }
    for (int i = 0; i < 4; ++i) {
      // Two columns at x 300 and 1200, two rows at y 1000 and 960; bar 3 is at (1200, 960).
      Image* bar = box("bar", {300.0f + 900.0f * static_cast<float>(i % 2), 1000.0f - 40.0f * static_cast<float>(i / 2)}, {500, 30}, nullptr)->AddComponent<Image>();
      bar->fillAmount = 0.7f;
    }
    for (int i = 0; i < 6; ++i) {
      Text* t = box("label", {200.0f + 300.0f * static_cast<float>(i), 900}, {280, 60}, nullptr)->AddComponent<Text>();
      t->SetText("Player " + std::to_string(i));
    }
    counter = box("counter", {960, 700}, {600, 100}, nullptr)->AddComponent<Text>();
    counter->SetText("0 Damage");
    box("stick", {250, 250}, {300, 300}, nullptr)->AddComponent<Joystick>();
  }
  void Step() { world.Step(1.0f / 60.0f); }
};

void BM_UiHudFrame(benchmark::State& state) {
  Hud hud;
  // Finger 0 goes down at the joystick's position before the warm-up and is never lifted, so the
  // stick is held throughout the measured frames.
  hud.script->PointerDown(0, {250, 250});
  for (int i = 0; i < 120; ++i) hud.Step();  // reach steady play
  const auto allocsBefore = tempest::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // The finger slides one unit a frame from x 250 to 349, then jumps back to 250, so its
    // position differs from frame to frame.
    hud.script->PointerMove(0, {250.0f + static_cast<float>(frames % 100), 250});
    // Finger 1 presses and lifts before the same step, at the position of button 0, while finger 0
    // keeps the stick. The taps counter goes up through that button's trigger, so it shows whether
    // the presses arrive.
    if (frames % 10 == 0) {
      hud.script->PointerDown(1, {1100, 120});
      hud.script->PointerUp(1, {1100, 120});
    }
    hud.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(tempest::bench::AllocationCount() - allocsBefore) / static_cast<double>(frames);
  state.counters["taps"] = hud.taps;
}
BENCHMARK(BM_UiHudFrame)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  Hud hud;
  // The HUD gets one frame before the casts; the loop does not step it, so each cast meets the
  // same layout.
  hud.Step();
  int hits = 0;
  for (auto _ : state) hits += hud.ui->Raycast({0.6f, 0.15f}) != nullptr;
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiCounterText(benchmark::State& state) {
  Hud hud;
  hud.Step();
  int damage = 0;
  std::string text;
  for (auto _ : state) {
    // The number wraps to stay within three digits: 999 is followed by 0. Consecutive texts always
    // differ, so no frame can reuse the previous one. The time covers a step of the whole HUD, not
    // the label alone.
    text = std::to_string(++damage % 1000) + " Damage";
    hud.counter->SetText(text);
    hud.Step();
  }
}
BENCHMARK(BM_UiCounterText)->Unit(benchmark::kMicrosecond);

}  // namespace
