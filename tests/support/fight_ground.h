#pragma once
// The fighters' world without a stage: input, physics and animation systems, and a long
// ground tagged and layered "Ground" whose top is y = 0. Fighter tests and benchmarks stand
// their fighters on it.
#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace tempest::testing {

inline void SetUpFightGround(engine::World& world) {
  world.AddSystem<engine::InputSystem>();
  world.AddSystem<engine::PhysicsWorld>();
  engine::AnimationSystem::Of(world);
  auto ground = std::make_unique<engine::GameObject>("Ground");
  ground->SetTag("Ground");
  ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
  ground->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<engine::BoxCollider2D>(glm::vec2(60.0f, 1.0f));
  world.Adopt(std::move(ground));
}

}  // namespace tempest::testing
