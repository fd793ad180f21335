// The effect removers: a particle effect ends itself after its particles' lifetime, taking only
// its own objects with it — never the fighter or spawn point it was shown on — and a timed
// remover ends its object after its time alive of game time.
#include <gtest/gtest.h>

#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"
#include "game/effects/auto_destroy_object.h"
#include "game/effects/particle_system_auto_destroy.h"

namespace tempest::game {
namespace {

class EffectRemoval : public ::testing::Test {
 protected:
  EffectRemoval() { engine::LogRing::SetEcho(false); }
  ~EffectRemoval() override { engine::LogRing::SetEcho(true); }

  // A fighter (a body: not an effect) with a bare spawn point, as the fighter templates have.
  engine::GameObject* Fighter() {
    auto o = std::make_unique<engine::GameObject>("Fighter");
    o->AddComponent<engine::BoxCollider2D>(glm::vec2(0.8f, 1.8f));
    o->AddChild(std::make_unique<engine::GameObject>("SkillPoint"));
    return world.Adopt(std::move(o));
  }
  // A particle effect of `lifetime` seconds, removing itself when `removes`.
  static std::unique_ptr<engine::GameObject> Particles(const char* name, float lifetime, bool removes) {
    auto o = std::make_unique<engine::GameObject>(name);
    o->AddComponent<engine::ParticleSystem>()->startLifetime = lifetime;
    if (removes) o->AddComponent<ParticleSystemAutoDestroy>();
    return o;
  }
  void Seconds(float s) { engine::HeadlessRunner(world).Run(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::World world;
};

TEST_F(EffectRemoval, AnEffectShownOnAFighterEndsWithoutTheFighter) {
  engine::GameObject* fighter = Fighter();
  engine::Ref<engine::GameObject> point = fighter->FindChild("SkillPoint");
  engine::Ref<engine::GameObject> aura = fighter->AddChild(Particles("Aura", 0.2f, true));
  engine::Ref<engine::GameObject> charge = point->AddChild(Particles("Charge", 0.2f, true));
  engine::Ref<engine::GameObject> f = fighter;
  Seconds(0.15f);
  EXPECT_TRUE(aura && charge);
  Seconds(0.1f);
  EXPECT_FALSE(aura);
  EXPECT_FALSE(charge);
  EXPECT_TRUE(f);      // removing the effect's parent used to destroy the fighter
  EXPECT_TRUE(point);  // and the spawn point a skill's effect stood on
}

TEST_F(EffectRemoval, AnEffectMadeOfSeveralSystemsEndsWhole) {
  auto tree = Particles("Blast", 0.5f, false);
  tree->AddChild(Particles("Sparks", 0.3f, true));
  engine::Ref<engine::GameObject> blast = world.Adopt(std::move(tree));
  auto* remover = blast->FindChild("Sparks")->GetComponent<ParticleSystemAutoDestroy>();
  EXPECT_EQ(&remover->EffectRoot(), blast.get());
  Seconds(0.35f);
  EXPECT_FALSE(blast);
}

TEST_F(EffectRemoval, WithoutAParticleSystemNothingIsRemoved) {
  engine::GameObject* o = world.CreateObject("Plain");
  o->AddComponent<ParticleSystemAutoDestroy>();
  engine::Ref<engine::GameObject> plain = o;
  Seconds(2.0f);
  EXPECT_TRUE(plain);
}

TEST_F(EffectRemoval, ATimedRemoverWaitsItsTimeAliveOfGameTime) {
  auto o = std::make_unique<engine::GameObject>("Coins");
  o->AddComponent<AutoDestroyObject>()->timeAlive = 0.5f;
  engine::Ref<engine::GameObject> coins = world.Adopt(std::move(o));
  Seconds(0.3f);
  world.time().timeScale = 0.0f;  // a special skill's freeze holds it
  Seconds(1.0f);
  EXPECT_TRUE(coins);
  world.time().timeScale = 1.0f;
  Seconds(0.15f);
  EXPECT_TRUE(coins);
  Seconds(0.1f);
  EXPECT_FALSE(coins);
}

}  // namespace
}  // namespace tempest::game
