/*
 * Runs particle systems tick by tick in a headless scene and counts the living particles. A step
 * is 1/60 s, so the tick totals in the tests translate directly into lifetimes and cycle lengths.
 * Most expectations sit a tick or more away from a boundary, which keeps them clear of float
 * rounding. Settings are written after the component is added but before the first step, in time
 * for a burst at 0.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

// The rate is zero so that the burst alone decides the particle count.
ParticleSystem* AddBurst(RenderScene& scene, int count, float lifetime, bool unscaled = false) {
  GameObject* o = scene.world.CreateObject("spark");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, count}};
  ps->startLifetime = lifetime;
  ps->useUnscaledTime = unscaled;
  return ps;
}

TEST(ParticleSystem, BurstLivesItsLifetimeThenTheSystemStops) {
  RenderScene scene;
  ParticleSystem* ps = AddBurst(scene, 12, 0.5f);
  EXPECT_TRUE(ps->isPlaying());  // played on wake
  EXPECT_EQ(ps->sortingLayerName(), "Effect");
  scene.Step();
  EXPECT_EQ(ps->particleCount(), 12);
  // Half a second is 30 ticks. The particles are checked after 1 + 28 = 29 ticks, still alive, and
  // after 31, gone.
  scene.Step(28);  // 29 ticks: just short of half a second
  EXPECT_EQ(ps->particleCount(), 12);
  scene.Step(2);
  EXPECT_EQ(ps->particleCount(), 0);
  // 1 + 28 + 2 + 31 = 62 ticks, and the cycle is 60.
  scene.Step(31);  // past the one-second cycle
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, FrozenTimeStopsScaledEmittersOnly) {
  RenderScene scene;
  scene.world.time().timeScale = 0.0f;
  ParticleSystem* scaled = AddBurst(scene, 5, 0.25f);
  ParticleSystem* unscaled = AddBurst(scene, 7, 0.25f, /*unscaled=*/true);
  scene.Step(10);
  EXPECT_EQ(scaled->particleCount(), 0);    // its clock has not moved: no burst yet
  EXPECT_EQ(unscaled->particleCount(), 7);  // real time runs on
  // A quarter second is 15 ticks: the unscaled burst is alive after 10 and gone after 20.
  scene.Step(10);
  EXPECT_EQ(unscaled->particleCount(), 0);
  scene.world.time().timeScale = 1.0f;
  scene.Step();
  EXPECT_EQ(scaled->particleCount(), 5);
}

TEST(ParticleSystem, RateLoopsAndBurstsRepeatEachCycle) {
  RenderScene scene;
  GameObject* o = scene.world.CreateObject("dust");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rateOverTime = 30.0f;
  // Longer than the whole test, so no particle dies and the count equals everything emitted.
  ps->startLifetime = 10.0f;
  ps->duration = 0.5f;
  ps->loop = true;
  ps->bursts = {{0.25f, 4}};
  scene.Step(60);  // two cycles of half a second: 2 × (15 from the rate + 4 from the burst)
  EXPECT_EQ(ps->particleCount(), 38);
  // Another two cycles would bring 38 + 38 = 76, so the cap lets just two more in.
  ps->maxParticles = 40;
  scene.Step(60);
  EXPECT_EQ(ps->particleCount(), 40);
}

TEST(ParticleSystem, PausePlayStopAndClear) {
  RenderScene scene;
  ParticleSystem* ps = AddBurst(scene, 3, 1.0f);
  scene.Step();
  const Bounds before = ps->bounds();
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  scene.Step(30);
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_EQ(ps->bounds().center, before.center);  // frozen in place
  ps->Play();
  // Life is 60 ticks. Had the 30 paused ticks counted, the age would now be 61 and the particles
  // would be gone.
  scene.Step(30);
  EXPECT_EQ(ps->particleCount(), 3);  // 31 ticks of life so far
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  scene.Step();
  EXPECT_EQ(ps->particleCount(), 3);  // stopping lets the living finish
  // Clearing works on a system that has already stopped.
  ps->Stop(/*clear=*/true);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();  // a stopped system starts over, burst included
  scene.Step();
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST(ParticleSystem, SameRunSameParticlesWithoutTouchingTheGameRandom) {
  // Builds a fresh scene per run, so nothing carries over. The bounds are returned by value and
  // outlive the scene.
  auto run = [] {
    RenderScene scene;
    const std::uint64_t before = scene.world.random().state();
    ParticleSystem* ps = AddBurst(scene, 20, 2.0f);
    ps->spreadAngle = 360.0f;
    ps->startSpeed = {1.0f, 3.0f};
    ps->randomSeed = 77;
    scene.Step(20);
    // Particles must not draw from the world's generator, or adding an effect would change the
    // game's random sequence.
    EXPECT_EQ(scene.world.random().state(), before);
    return ps->bounds();
  };
  const Bounds a = run(), b = run();
  EXPECT_EQ(a.center, b.center);
  EXPECT_EQ(a.extents, b.extents);
  // Guards the equalities above, which would also hold if nothing had moved.
  EXPECT_GT(a.extents.x, 0.5f);  // they did spread out
}

TEST(ParticleSystem, TemplateCopyKeepsSettingsAndStartLifetime) {
  RenderScene scene;
  auto tmpl = std::make_unique<GameObject>("blast");
  auto* t = tmpl->AddComponent<ParticleSystem>();
  t->startLifetime = 0.8f;
  t->bursts = {{0.0f, 6}};
  t->SetSortingLayerName("Background");
  GameObject* copy = scene.world.Instantiate(*tmpl, {2, 0, 0}, glm::quat(1, 0, 0, 0));
  auto* ps = copy->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(ps->startLifetime, 0.8f);
  EXPECT_EQ(ps->sortingLayerName(), "Background");
  scene.Step();
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_EQ(t->particleCount(), 0);  // the template never runs
}

}  // namespace
}  // namespace tempest::engine
