/*
 * Input reaches the hero by two paths. Keys and the stick are read through Input in its Update,
 * while a press on the jump button goes through the UI system to a listener that sets jumpAsked
 * for Update to pick up. Each step then moves physics, animation and drawing along with it. All
 * randomness comes from the world's own generator, so the same seed and the same events should
 * give the same world.
 */
#pragma once
// Sandbox: a small headless game on the real engine systems (input, physics, UI, animation,
// drawing): a hero that runs, jumps and throws crates at random spots, a jump button and an
// on-screen stick. Determinism tests drive it with scripts and replays and compare hashes.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animation_reader.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer_system.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

namespace tempest::engine::testing {

/// Reads the keys, the stick and the jump button like a fighter would.
class SandboxHero : public ComponentOf<SandboxHero> {
 public:
  static constexpr const char* kTypeName = "SandboxHero";
  // Set by the button's listener and cleared by every Update, whether or not a jump followed. A
  // press in mid-air is dropped, not saved for the landing.
  bool jumpAsked = false;
  // Counts the crates thrown and also numbers their names. It stands at 3 once the Sandbox is
  // built.
  int crates = 0;

  void Update() override {
    auto* body = GetComponent<Rigidbody2D>();
    float h = Input::Horizontal();
    // Keys override the stick. A is read last, so it wins when D is held as well.
    if (Input::GetKey(Key::D)) h = 1.0f;
    if (Input::GetKey(Key::A)) h = -1.0f;
    // Only the sideways speed is replaced; the vertical part is kept so that falls and jumps carry
    // on.
    body->SetVelocity({h * 4.0f, body->velocity().y});
    // Vertical speed close to zero stands in for standing on something.
    if ((Input::GetKeyDown(Key::Space) || jumpAsked) && std::abs(body->velocity().y) < 0.01f) {
      body->AddForce({0.0f, 6.0f}, ForceMode2D::Impulse);
      GetComponent<Animator>()->Play("Jump");
    }
    jumpAsked = false;
    if (Input::GetKeyDown(Key::J)) ThrowCrate();
  }

  void ThrowCrate() {
    World& w = *world();
    GameObject* crate = w.CreateObject("Crate" + std::to_string(++crates));
    // Values in braces are evaluated from left to right, so x is always drawn before the height.
    // As ordinary call arguments their order would be up to the compiler, and the same seed could
    // give different worlds. The height falls between 4 and 5.
    crate->transform().SetPosition({w.random().Range(-4.0f, 4.0f), 4.0f + w.random().Value(), 0.0f});
    crate->AddComponent<Rigidbody2D>();
    // One draw sets both sides, giving a square from 0.4 to 0.8 wide.
    crate->AddComponent<BoxCollider2D>(glm::vec2(0.4f + 0.4f * w.random().Value()));
  }
};

inline std::shared_ptr<const AnimatorController> SandboxController() {
  static constexpr const char* kJson = R"({
    "default": "Idle",
    "states": [
      {"name": "Idle", "clip": {"loop": true, "length": 0.5}},
      {"name": "Jump", "next": "Idle", "clip": {"length": 0.4}}
    ]})";
  std::vector<ContentError> errors;
  ContentIssues issues("sandbox.json", &errors, false);
  // Both states carry their clip inline, so the callback has nothing to supply and returns null.
  return ReadAnimatorController(nlohmann::json::parse(kJson), issues,
                                [](std::string_view, const std::string&) { return std::shared_ptr<const AnimationClip>(); });
}

class Sandbox {
 public:
  // The systems are added by the member initialisers below, which run before this body, so
  // everything created here finds them in place.
  explicit Sandbox(std::uint64_t seed = 7) : world(seed) {
    GameObject* ground = world.CreateObject("Ground");
    ground->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    ground->AddComponent<BoxCollider2D>(glm::vec2(20.0f, 1.0f));
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});

    GameObject* h = world.CreateObject("Hero");
    h->transform().SetPosition({0.0f, 1.0f, 0.0f});
    h->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    h->AddComponent<BoxCollider2D>(glm::vec2(0.8f, 1.6f));
    h->AddComponent<Animator>()->SetController(SandboxController());
    hero = h->AddComponent<SandboxHero>();
    // Thrown before the first tick, these crates already use up random numbers, so their number
    // affects every later draw.
    for (int i = 0; i < 3; ++i) hero->ThrowCrate();

    GameObject* hud = ui::CreateCanvas(world, "HUD");
    GameObject* controls = &ui::CreatePanel(*hud, "Controls", {0.5f, 0.5f}, {0, 0}, {1920, 1080})->gameObject();
    jump = ui::CreateButton(*controls, "JumpButton", {1, 0}, {-200, 200}, {200, 200});
    // The listener keeps a pointer to this Sandbox, so the object has to stay at its address.
    jump->onClick.AddListener([this] {
      ++clicks;
      hero->jumpAsked = true;
    });
    stick = ui::CreateJoystick(*hud, "Stick", {0, 0}, {100, 100}, 300.0f);
  }

  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) world.Step(1.0f / 60.0f);
  }
  ScriptedInput& scripted() { return *input.scripted(); }

  // Declaration order is construction order here. The world must come first because the references
  // point into it, and input must precede uiSystem, which takes its state.
  World world;
  InputSystem& input = world.AddSystem<InputSystem>();
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(PhysicsSettings::Defaults());
  UiSystem& uiSystem = world.AddSystem<UiSystem>(world, &input.state());
  AnimationSystem& animation = world.AddSystem<AnimationSystem>(world);
  RendererSystem& renderer = world.AddSystem<RendererSystem>();
  SandboxHero* hero = nullptr;
  Button* jump = nullptr;
  Joystick* stick = nullptr;
  int clicks = 0;
};

}  // namespace tempest::engine::testing
