// BM_AnimatorsStep: 200 fighters' animators advancing one frame each — sprite frames with the
// look filled in, a curve, events answered through reflection, holds and one-shot attacks
// handing back to the run loop.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/alloc_counter.h"
#include "engine/anim/animation_reader.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/content/field_visitor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace tempest::engine;

// Stands in for the fighter: answers the clips' events and owns the held bool.
class Dancer : public ComponentOf<Dancer> {
 public:
  static constexpr const char* kTypeName = "Dancer";
  int steps = 0;
  int hits = 0;
  bool isDefend = false;
  void Step() { ++steps; }
  void CastAttack(int strong) { hits += 1 + strong; }
  void VisitFields(FieldVisitor& v) override {
    v.Field("isDefend", isDefend);
    v.Operation<&Dancer::Step>("Step", this);
    v.Operation<&Dancer::CastAttack>("CastAttack", this);
  }
};

constexpr const char* kController = R"({
  "default": "Run",
  "states": [
    {"name": "Run", "clip": {"loop": true, "frameRate": 12, "frames": [
      {"pose": "Run/0"}, {"pose": "Run/1"}, {"pose": "Run/2"}, {"pose": "Run/3"},
      {"pose": "Run/4"}, {"pose": "Run/5"}],
      "events": [{"frame": 0, "call": "Step"}, {"frame": 3, "call": "Step"}],
      "tracks": [{"path": "Aura", "property": "scale",
        "keys": [{"time": 0, "value": 1}, {"time": 0.25, "value": 1.2}, {"time": 0.5, "value": 1}]}]}},
    {"name": "Attack1", "next": "Run", "clip": {"frameRate": 15, "hold": "isDefend", "frames": [
      {"pose": "Attack1/0"}, {"pose": "Attack1/1"}, {"pose": "Attack1/2"}, {"pose": "Attack1/3"}],
      "events": [{"frame": 2, "call": "CastAttack", "int": 1}]}}
  ]})";

void BM_AnimatorsStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  LogRing::SetEcho(false);
  SpriteLibrary sprites;  // outlives the world, whose renderers point into it
  std::vector<ContentError> errors;
  ContentIssues issues("bench", &errors);
  std::shared_ptr<const AnimatorController> controller = ReadAnimatorController(
      nlohmann::json::parse(kController), issues,
      [](std::string_view, const std::string&) { return std::shared_ptr<const AnimationClip>(); });
  World world;
  // Every pose of both looks, so each frame change finds its sprite.
  const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
  for (const char* look : {"kael", "vex"}) {
    for (int f = 0; f < 6; ++f)
      sprites.Add(std::string("fighter/") + look + "/Run/" + std::to_string(f), 8, 8,
                  pixels.data());
    for (int f = 0; f < 4; ++f)
      sprites.Add(std::string("fighter/") + look + "/Attack1/" + std::to_string(f), 8, 8,
                  pixels.data());
  }
  std::vector<Animator*> animators;
  for (int i = 0; i < count; ++i) {
    GameObject* o = world.CreateObject("fighter");
    world.CreateObject("Aura")->SetParent(o);
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<Dancer>();
    Animator* a = o->AddComponent<Animator>();
    a->look = i % 2 ? "kael" : "vex";
    if (i % 4 == 0) a->updateMode = AnimatorUpdateMode::UnscaledTime;
    a->SetController(controller);
    animators.push_back(a);
  }
  AnimationSystem& system = *world.GetSystem<AnimationSystem>();
  world.time().deltaTime = world.time().unscaledDeltaTime = 1.0f / 60.0f;
  std::int64_t frame = 0;
  auto tick = [&] {
    // Every frame one fighter starts an attack, as a fight's button presses would.
    animators[static_cast<std::size_t>(frame % count)]->Play("Attack1");
    system.Animate();
    ++frame;
  };
  for (int i = 0; i < 2 * count; ++i) tick();  // every fighter has attacked once: caches warm
  const auto allocsBefore = tempest::bench::AllocationCount();
  const std::int64_t framesBefore = frame;
  for (auto _ : state) tick();
  const auto allocs = tempest::bench::AllocationCount() - allocsBefore;
  // Seconds per animator per frame (shown with an SI prefix: "190n" is 190 ns).
  state.counters["per_animator"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocs) / static_cast<double>(frame - framesBefore);
  LogRing::SetEcho(true);
}
BENCHMARK(BM_AnimatorsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
