// The ghost trail: copies of the fighter's frame left where it stood, a ring of reused ghosts,
// their fade on the game clock, and the trails that used to stall, divide by zero or crash.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/ghosting_container.h"
#include "game/effects/ghosting_sprite.h"

namespace tempest::game {
namespace {

constexpr float kTick = 1.0f / 60.0f;
const engine::Color kTint{0.5f, 0.8f, 1.0f, 0.6f};

class GhostTrail : public ::testing::Test {
 protected:
  GhostTrail() {
    engine::LogRing::SetEcho(false);
    engine::Material::Register(GhostingSprite::GhostMaterialPath,
                               engine::Material(engine::Shader::Find("Spine/SkeletonGhost")));
    auto o = std::make_unique<engine::GameObject>("Fighter");
    fighter = o.get();
    renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = &frameA;
    renderer->sortingOrder = 4;
    trail = o->AddComponent<GhostingContainer>();
    world.Adopt(std::move(o));
    Frames(1);
  }
  ~GhostTrail() override { engine::LogRing::SetEcho(true); }

  // Runs ticks with the fighter walking right at `speed` metres per second of game time.
  void Frames(int n, float speed = 0.0f) {
    for (int i = 0; i < n; ++i) {
      fighter->transform().Translate({speed * world.time().timeScale * kTick, 0.0f, 0.0f}, engine::Space::World);
      engine::HeadlessRunner(world).Run(1);
    }
  }
  std::vector<GhostingSprite*> Ghosts() const {
    std::vector<GhostingSprite*> ghosts;
    if (engine::GameObject* holder = fighter->FindChild("GhostspriteParent"))
      holder->GetComponentsInChildren(ghosts, true);
    return ghosts;
  }
  std::vector<GhostingSprite*> Showing() const {
    std::vector<GhostingSprite*> showing;
    for (GhostingSprite* g : Ghosts())
      if (g->isShowing() && g->gameObject().activeSelf()) showing.push_back(g);
    return showing;
  }
  static float X(const GhostingSprite* g) { return g->transform().position().x; }
  float FighterX() const { return fighter->transform().position().x; }
  // The ghost shown last stands where the fighter stood at most one spawn ago.
  bool NewestNear(float x, float reach) const {
    for (GhostingSprite* g : Showing())
      if (std::abs(X(g) - x) <= reach) return true;
    return false;
  }

  engine::World world;
  engine::Sprite frameA{"fighter/test/Move/0"};
  engine::GameObject* fighter = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  GhostingContainer* trail = nullptr;
};

TEST_F(GhostTrail, LeavesTintedCopiesOfTheCurrentFrameWhereTheFighterStood) {
  trail->Init(3, 0.1f, renderer, 9.0f, kTint);
  Frames(5, 6.0f);
  EXPECT_TRUE(Ghosts().empty());  // the first ghost is due one interval after the start
  Frames(2, 6.0f);
  ASSERT_EQ(Showing().size(), 1u);
  GhostingSprite* ghost = Showing()[0];
  const float left = X(ghost);
  EXPECT_NEAR(left, FighterX(), 0.11f);
  engine::SpriteRenderer& r = ghost->Renderer();
  EXPECT_EQ(r.sprite, &frameA);
  EXPECT_EQ(r.sortingOrder, 3);  // just behind the fighter
  EXPECT_EQ(r.sortingLayerID(), renderer->sortingLayerID());
  EXPECT_EQ(r.color, kTint);
  EXPECT_EQ(r.sharedMaterial().shader()->name(), "Spine/SkeletonGhost");
  EXPECT_FLOAT_EQ(r.sharedMaterial().GetFloat("_TextureFade"), 0.25f);
  EXPECT_EQ(r.sharedMaterial().color(), engine::Color::white());
  EXPECT_NEAR(ghost->lifetime(), 0.95f * 3 * 0.1f, 1e-5f);  // the given duration is not used
  Frames(6, 6.0f);
  EXPECT_FLOAT_EQ(X(ghost), left);  // it stays put although it rides on the moving fighter
  EXPECT_EQ(Showing().size(), 2u);
}

TEST_F(GhostTrail, TheRingReusesItsGhostsAndAStoppedTrailFadesOut) {
  trail->Init(3, 0.1f, renderer, 0.0f, kTint);
  Frames(120, 6.0f);
  EXPECT_EQ(Ghosts().size(), 3u);  // ten spawns a second, three ghost objects
  EXPECT_TRUE(NewestNear(FighterX(), 0.61f));
  trail->StopEffect();
  Frames(20);
  EXPECT_TRUE(Showing().empty());  // each finishes the fade it had
  trail->Init(3, 0.1f, renderer, 0.0f, kTint);
  Frames(60, 6.0f);
  EXPECT_EQ(Ghosts().size(), 3u);  // the same objects again
  EXPECT_TRUE(NewestNear(FighterX(), 0.61f));
}

TEST_F(GhostTrail, ASingleGhostJumpsToTheFighterEveryInterval) {
  trail->Init(1, 0.2f, renderer, 0.0f, kTint);
  Frames(12, 3.0f);
  ASSERT_EQ(Showing().size(), 1u);
  Frames(13, 3.0f);
  EXPECT_TRUE(Showing().empty());  // gone after 0.95 of the interval: its first fade is over
  std::vector<float> places;
  for (int i = 0; i < 3; ++i) {
    Frames(i == 0 ? 1 : 12, 3.0f);
    ASSERT_EQ(Showing().size(), 1u) << i;
    places.push_back(X(Showing()[0]));
  }
  EXPECT_NEAR(places[2] - places[1], 0.6f, 0.06f);  // one jump per 0.2 s at 3 m/s
  EXPECT_GT(places[1], places[0]);
  EXPECT_EQ(Ghosts().size(), 1u);
}

TEST_F(GhostTrail, AnUntintedGhostFadesFromItsStartingOpacityToClear) {
  trail->Init(2, 0.25f, renderer, 0.0f);
  Frames(16);
  ASSERT_EQ(Showing().size(), 1u);
  GhostingSprite* ghost = Showing()[0];
  const engine::Material& m = ghost->Renderer().sharedMaterial();
  EXPECT_EQ(m.shader()->name(), "Sprites/Default");
  EXPECT_NEAR(ghost->Renderer().color.a, 0.8f, 1e-5f);
  Frames(14);  // about half of its 0.475 s
  EXPECT_NEAR(m.color().a, 0.8f * 0.5f, 0.05f);
  trail->StopEffect();
  Frames(16);
  EXPECT_FALSE(ghost->isShowing());
  EXPECT_TRUE(ghost->CanBeReused());
}

TEST_F(GhostTrail, AFrozenClockMakesNoGhostsAndHoldsTheFade) {
  trail->Init(2, 0.25f, renderer, 0.0f);
  Frames(20);
  ASSERT_EQ(Showing().size(), 1u);
  const float alpha = Showing()[0]->Renderer().sharedMaterial().color().a;
  world.time().timeScale = 0.0f;
  Frames(120);
  ASSERT_EQ(Showing().size(), 1u);
  EXPECT_FLOAT_EQ(Showing()[0]->Renderer().sharedMaterial().color().a, alpha);
  EXPECT_EQ(Ghosts().size(), 1u);
}

// --- Trails that used to fail ---------------------------------------------------------------

TEST_F(GhostTrail, ALengthBelowOneIsAStoppedTrail) {
  for (int length : {0, -2}) {
    trail->Init(length, 0.1f, renderer, 0.0f, kTint);
    EXPECT_FALSE(trail->hasStarted()) << length;
    Frames(30);  // used to look at the oldest ghost of an empty ring
    EXPECT_TRUE(Ghosts().empty()) << length;
  }
  trail->Init(3, 0.1f, renderer, 0.0f, kTint);
  Frames(40);
  trail->Init(0, 0.1f, renderer, 0.0f, kTint);
  Frames(30);
  EXPECT_TRUE(Showing().empty());  // a running trail stops and its ghosts fade
}

TEST_F(GhostTrail, AZeroSpawnRateGivesGhostsOfOneTick) {
  trail->Init(2, 0.0f, renderer, 0.0f, kTint);
  Frames(30, 6.0f);
  ASSERT_FALSE(Showing().empty());
  for (GhostingSprite* g : Ghosts()) {
    EXPECT_FLOAT_EQ(g->lifetime(), world.time().fixedDeltaTime);
    EXPECT_TRUE(std::isfinite(g->Renderer().color.a));
    EXPECT_TRUE(g->CanBeReused());  // a fade of 0/0 never ended, and the ring stalled
  }
  EXPECT_TRUE(NewestNear(FighterX(), 0.31f));
  EXPECT_EQ(Ghosts().size(), 2u);
}

TEST_F(GhostTrail, AShorterTrailTrimsItsWholeSurplusAndKeepsGoing) {
  struct Case { int from, to; };
  for (Case c : {Case{5, 4}, Case{5, 2}}) {
    trail->Init(c.from, 0.05f, renderer, 0.0f, kTint);
    Frames(60, 6.0f);
    trail->Init(c.to, 0.05f, renderer, 0.0f, kTint);
    Frames(60, 6.0f);
    // A surplus of one, or the one left after trimming all but one, used to stop the trail.
    EXPECT_TRUE(NewestNear(FighterX(), 0.41f)) << c.from << "->" << c.to;
    EXPECT_LE(Showing().size(), static_cast<std::size_t>(c.to)) << c.from << "->" << c.to;
    trail->StopEffect();
    Frames(30);
  }
}

TEST_F(GhostTrail, ASpareGhostTakenBackIsNotHandedOutTwice) {
  trail->Init(3, 0.1f, renderer, 0.0f, kTint);
  Frames(45, 6.0f);
  trail->Init(1, 0.1f, renderer, 0.0f, kTint);  // two ghosts go to the spares
  Frames(30, 6.0f);
  trail->Init(3, 0.1f, renderer, 0.0f, kTint);
  Frames(21, 6.0f);  // two new slots, filled from the spares
  EXPECT_EQ(Ghosts().size(), 3u);
  std::set<float> places;
  for (GhostingSprite* g : Showing()) places.insert(X(g));
  EXPECT_EQ(places.size(), 3u);  // a spare handed out twice shows in one place only
}

TEST(GhostingSprite, ShowingAGhostAgainDropsItsOldFade) {
  engine::LogRing::SetEcho(false);
  engine::World world;
  engine::GameObject* o = world.CreateObject("Ghost");
  auto* ghost = o->AddComponent<GhostingSprite>();
  const engine::Transform& at = world.CreateObject("Spot")->transform();
  engine::HeadlessRunner run(world);
  ghost->Init(1.0f, 0.0f, nullptr, 0, 0, at, glm::vec3(0.0f), kTint);
  run.Run(30);
  ghost->Init(1.0f, 0.0f, nullptr, 0, 0, at, glm::vec3(0.0f), kTint);
  run.Run(40);  // past the first showing's end
  EXPECT_TRUE(ghost->isShowing());
  EXPECT_TRUE(o->activeSelf());
  run.Run(25);
  EXPECT_FALSE(o->activeSelf());
  engine::LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::game
