// Objects that run on real time (the skill effects' animators and particles) while game time
// is frozen for a focus, but stop with the match when it pauses.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/headless_runner.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/skills/ignoreable_time_scale.h"
#include "tests/game/fighter/test_arena.h"

namespace tempest::game {
namespace {

TEST(IgnoreableTimeScale, RunsOnRealTimeExceptWhileTheMatchIsPaused) {
  engine::World world;
  auto m = std::make_unique<engine::GameObject>("Match");
  auto* arena = m->AddComponent<testing::TestArena>();
  world.Adopt(std::move(m));
  auto o = std::make_unique<engine::GameObject>("Caster");
  auto* anim = o->AddComponent<engine::Animator>();
  auto child = std::make_unique<engine::GameObject>("Sparks");
  child->SetActive(false);
  auto* sparks = child->AddComponent<engine::ParticleSystem>();
  o->AddChild(std::move(child));
  o->AddComponent<IgnoreableTimeScale>();
  world.Adopt(std::move(o));
  EXPECT_EQ(anim->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(sparks->useUnscaledTime);  // inactive children too
  engine::HeadlessRunner(world).Run(1);
  arena->Pause();
  EXPECT_EQ(anim->updateMode, engine::AnimatorUpdateMode::Normal);
  arena->Resume();
  EXPECT_EQ(anim->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
}

}  // namespace
}  // namespace tempest::game
