// The hit effects of the shipped effect templates: where sparks, blasts and dust land, how they
// end, the random spark choice, the pool that keeps steady play from making objects, and the
// explosions and coins of EffectHelper.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/project_settings.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_content.h"
#include "engine/platform/user_paths.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_content.h"
#include "engine/render/sorting_layers.h"
#include "game/effects/effect_helper.h"
#include "game/effects/effects_helper.h"
#include "game/effects/effects_types.h"

namespace tempest::game {
namespace {

// These tests spawn effects from the templates on disk and run a headless world for set times,
// checking where each copy lands, how it is turned and when it is hidden. The constructor
// registers the content types, loads the templates into a SpecialEffectsHelper and places an enemy
// whose box centre is known. Counting the PooledEffect components in the world shows how many
// copies the pool has made, which the reuse and cap tests depend on.
class HitEffects : public ::testing::Test {
 protected:
  HitEffects() : cache(engine::AssetsRoot(), registry) {
    engine::LogRing::SetEcho(false);
    // The log ring is shared by the whole process, so it is emptied here to keep a Contains check
    // from matching a message left by an earlier test.
    engine::LogRing::Clear();
    // The three registrations come before the first Effect call, because the cache loads templates
    // through this registry and needs their component types known.
    engine::RegisterPhysicsContent(registry);
    engine::RegisterRenderContent(registry);
    RegisterEffectsTypes(registry);
    engine::SortingLayers::Set(cache.project().sortingLayers);
    helper = world.CreateObject("Effects")->AddComponent<SpecialEffectsHelper>();
    helper->skillEffect = {Effect("hit_spark"), Effect("hit_spark_blue"), Effect("hit_spark_hot")};
    helper->miniBlastEffect = Effect("mini_blast");
    helper->bigExplosionEffect = Effect("big_explosion");
    helper->centerExplosionEffect = Effect("center_explosion");
    helper->dustEffect = Effect("dust");
    helper->minDeltaY = 0.8f;
    helper->maxDeltaY = 1.3f;
    enemy = world.CreateObject("Enemy");
    // The box is 1.8 high and offset 0.9 upwards, so its centre is at (2, 0.9) once the enemy
    // stands at x = 2. The half turn leaves that centre in place, as the offset has no x part, but
    // gives a rotation that differs from identity, so a copy that ignored it would be noticed.
    enemy->AddComponent<engine::BoxCollider2D>(glm::vec2(0.8f, 1.8f), glm::vec2(0.0f, 0.9f));
    enemy->transform().SetPosition({2.0f, 0.0f, 0.0f});
    enemy->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  }
  ~HitEffects() override { engine::LogRing::SetEcho(true); }

  engine::TemplateRef Effect(const std::string& name) {
    return cache.Get<engine::Template>("templates/effects/" + name + ".json");
  }
  // Adding 0.5 before the cast rounds to the nearest frame at 60 a second: 0.1 s gives 6 frames
  // and 0.02 s gives 1.
  void Seconds(float s) { engine::HeadlessRunner(world).Run(static_cast<int>(s * 60.0f + 0.5f)); }
  // Counts by component type rather than by asking the pool, so the result can be checked against
  // the pool's own size.
  int Copies() const {
    int n = 0;
    for (engine::Component* c : world.components())
      if (dynamic_cast<PooledEffect*>(c)) ++n;
    return n;
  }
  static float Lifetime(const engine::ParticleSystem* ps) { return ps->startLifetime; }

  // The order matters: cache is constructed with registry, and destruction runs in reverse, so the
  // world and its objects go before the cache and the registry.
  engine::ContentRegistry registry;
  engine::AssetCache cache;
  engine::World world;
  SpecialEffectsHelper* helper = nullptr;
  engine::GameObject* enemy = nullptr;
};

TEST_F(HitEffects, TheShippedTemplatesLoad) {
  for (const char* name : {"hit_spark", "hit_spark_blue", "hit_spark_hot", "mini_blast", "big_explosion",
                           "center_explosion", "dust", "coin_burst"})
    EXPECT_TRUE(Effect(name)) << name;
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty error list.
  EXPECT_TRUE(cache.errors().empty()) << cache.errors().front().ToString();
}

TEST_F(HitEffects, EachBodyEffectLandsOnTheBoxCentreOnTheEffectLayerAndEndsAfterItsLifetime) {
  // Plain functions rather than pointers to members: GCC's UBSan reports a call through a
  // pointer to a member function of a component as a misaligned access.
  using Gen = engine::ParticleSystem* (*)(SpecialEffectsHelper&, engine::GameObject*);
  // The unary plus turns each captureless lambda into a plain function pointer; without it the
  // four would have different types and could not share one braced list.
  for (Gen gen : {+[](SpecialEffectsHelper& h, engine::GameObject* e) { return h.GenRandomSkillEffect(e); },
                  +[](SpecialEffectsHelper& h, engine::GameObject* e) { return h.GenMiniBlastEffect(e); },
                  +[](SpecialEffectsHelper& h, engine::GameObject* e) { return h.GenBigExplosionEffect(e); },
                  +[](SpecialEffectsHelper& h, engine::GameObject* e) { return h.GenCenterExplosionEffect(e); }}) {
    engine::ParticleSystem* ps = gen(*helper, enemy);
    ASSERT_TRUE(ps);
    engine::GameObject& copy = ps->gameObject();
    const glm::vec3 at = copy.transform().position();
    EXPECT_FLOAT_EQ(at.x, 2.0f) << copy.name();
    EXPECT_FLOAT_EQ(at.y, 0.9f) << copy.name();
    EXPECT_EQ(copy.transform().rotation(), enemy->transform().rotation()) << copy.name();
    EXPECT_EQ(ps->sortingLayerName(), "Effect") << copy.name();
    // Stops 0.05 s short of the lifetime, and the next wait ends 0.05 s past it, so the copy must
    // vanish within that window of about six frames.
    Seconds(Lifetime(ps) - 0.05f);
    EXPECT_TRUE(copy.activeSelf()) << copy.name();
    Seconds(0.1f);
    EXPECT_FALSE(copy.activeSelf()) << copy.name();  // hidden for its pool, not destroyed
  }
}

TEST_F(HitEffects, RandomSparksComeFromEveryEntryOfTheListIncludingTheLast) {
  // Both spark functions feed one set over 40 rounds, 80 picks in all. With even picks among three
  // entries, the chance of one never appearing is about 2 in 10^14. Comparing whole sets also
  // rejects a name that is not in the list.
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    seen.insert(helper->GenRandomSkillEffect(enemy)->gameObject().name());
    if (engine::GameObject* melee = helper->GenerateRandomPositionEffectFromList({0, 0, 0})) seen.insert(melee->name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"HitSpark", "HitSparkBlue", "HitSparkHot"}));
}

TEST_F(HitEffects, AMeleeSparkRisesWithinTheSpreadAndEndsItself) {
  // The z of 4 is there to show that it is dropped: the spark is expected at z = 0, with x kept
  // and y between 0.5 + 0.8 = 1.3 and 0.5 + 1.3 = 1.8.
  engine::GameObject* spark = helper->GenerateRandomPositionEffectFromList({1.0f, 0.5f, 4.0f});
  ASSERT_TRUE(spark);
  const glm::vec3 at = spark->transform().position();
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_GE(at.y, 0.5f + 0.8f);
  EXPECT_LE(at.y, 0.5f + 1.3f);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  EXPECT_EQ(spark->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  Seconds(Lifetime(spark->GetComponent<engine::ParticleSystem>()) + 0.05f);
  EXPECT_FALSE(spark->activeSelf());  // its template's remover ended it
}

TEST_F(HitEffects, DustSitsOnTheBoxCentreTurnedWithItsObject) {
  engine::GameObject* dust = helper->GenDustEffect1(enemy);
  ASSERT_TRUE(dust);
  // Narrowed to two components, so the check covers x and y and says nothing about depth.
  EXPECT_EQ(glm::vec2(dust->transform().position()), glm::vec2(2.0f, 0.9f));
  EXPECT_EQ(dust->transform().rotation(), enemy->transform().rotation());
  Seconds(1.0f);
  EXPECT_FALSE(dust->activeSelf());
}

TEST_F(HitEffects, AnEmptySparkListOrABodyWithoutABoxShowsNothing) {
  helper->skillEffect.clear();  // used to index past the end of the list
  EXPECT_EQ(helper->GenRandomSkillEffect(enemy), nullptr);
  EXPECT_EQ(helper->GenerateRandomPositionEffectFromList({0, 0, 0}), nullptr);
  EXPECT_TRUE(engine::LogRing::Contains("skillEffect lists no hit spark"));
  engine::GameObject* boxless = world.CreateObject("Boxless");
  EXPECT_EQ(helper->GenMiniBlastEffect(boxless), nullptr);
  EXPECT_EQ(helper->GenDustEffect1(boxless), nullptr);
  EXPECT_TRUE(engine::LogRing::Contains("Boxless has no box collider"));
  // A refused call must return before a copy is made. No frame has run in this test, so copies
  // prepared with the scene do not enter the count either.
  EXPECT_EQ(Copies(), 0);
}

TEST_F(HitEffects, SteadyHitsReuseTheirCopies) {
  // Plays ten rounds a second, each with one blast and one dust puff followed by 0.1 s of world
  // time, so copies end and become free while new hits arrive.
  auto play = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10.0f); ++i) {
      helper->GenMiniBlastEffect(enemy);
      helper->GenDustEffect1(enemy);
      Seconds(0.1f);
    }
  };
  play(2.0f);
  const int warmed = Copies();
  // Made with the scene: as many of each as may show at once, so hits never make one mid-fight.
  EXPECT_EQ(warmed, helper->pool().size());
  EXPECT_EQ(warmed % EffectPool::kMostCopiesPerTemplate, 0);  // the bound of each list's template
  // Sixty more rounds after the first twenty; if finished copies were not reused, the count would
  // rise above warmed.
  play(6.0f);
  EXPECT_EQ(Copies(), warmed);
  EXPECT_EQ(helper->pool().size(), warmed);
}

TEST_F(HitEffects, ABurstOfHitsInOneFrameMakesAtMostTheCapOfCopies) {
  // All 50 calls fall in one frame, so no copy can finish in between. Each call must still return
  // an effect, which beyond the cap means taking over one already showing.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(helper->GenMiniBlastEffect(enemy));
  EXPECT_EQ(Copies(), EffectPool::kMostCopiesPerTemplate);  // the longest shown start over
}

TEST_F(HitEffects, TheFirstHelperWokenIsTheScenesOne) {
  SpecialEffectsHelper* second = world.CreateObject("More effects")->AddComponent<SpecialEffectsHelper>();
  EXPECT_EQ(SpecialEffectsHelper::Instance.get(), helper);
  world.Destroy(&helper->gameObject());
  // One frame, enough for the destruction to take effect and free Instance. The second helper,
  // already awake, is not promoted; the next one to wake takes the place.
  Seconds(0.02f);
  engine::GameObject* third = world.CreateObject("Next scene's effects");
  third->AddComponent<SpecialEffectsHelper>();
  EXPECT_EQ(SpecialEffectsHelper::Instance.get(), third->GetComponent<SpecialEffectsHelper>());
  EXPECT_NE(SpecialEffectsHelper::Instance.get(), second);
}

TEST_F(HitEffects, CoinsLandOnTheFloorLineAndExplosionsAtTheMarkersHeight) {
  auto* effects = world.CreateObject("Helper")->AddComponent<EffectHelper>();
  effects->coinItem = Effect("coin_burst");
  effects->objects = {Effect("big_explosion")};
  engine::GameObject* playerFighter = world.CreateObject("Player");
  playerFighter->transform().SetPosition({-3.0f, 0.0f, 0.0f});
  engine::GameObject* low = world.CreateObject("Low");
  low->transform().SetPosition({9.0f, 1.0f, 0.0f});
  engine::GameObject* high = world.CreateObject("High");
  high->transform().SetPosition({9.0f, 2.0f, 0.0f});
  high->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  // The flag passed to GenExplosionEffect picks the marker: false takes the first, low, and true
  // the second, high. Their heights of 1 and 2 tell the two results apart.
  effects->transforms = {low, high};
  effects->player = playerFighter;

  engine::GameObject* coins = effects->GenCoin({3.0f, 5.0f, 0.5f});
  ASSERT_TRUE(coins);
  // The x and z of the request are kept, while its y of 5 is replaced by the fixed floor height.
  EXPECT_EQ(coins->transform().position(), glm::vec3(3.0f, -0.7f, 0.5f));
  Seconds(1.2f);
  EXPECT_FALSE(coins->activeSelf());  // its root's AutoDestroyObject ended it

  engine::GameObject* mine = effects->GenExplosionEffect(0, false);
  engine::GameObject* theirs = effects->GenExplosionEffect(0, true);
  ASSERT_TRUE(mine && theirs);
  // The x of -3 comes from the player and only the height from the marker, whose own x is 9.
  EXPECT_EQ(mine->transform().position(), glm::vec3(-3.0f, 1.0f, 0.0f));
  EXPECT_EQ(theirs->transform().position(), glm::vec3(-3.0f, 2.0f, 0.0f));
  EXPECT_EQ(theirs->transform().rotation(), high->transform().rotation());
  // The list has one entry, so index 1 is just past its end: the call returns null and logs the
  // index.
  EXPECT_EQ(effects->GenExplosionEffect(1, false), nullptr);
  EXPECT_TRUE(engine::LogRing::Contains("EffectHelper: no effect 1"));
  // The overload that takes an object uses its full position, here (9, 2, 0), and the player plays
  // no part.
  EXPECT_EQ(effects->GenExplosionEffect(0, *high)->transform().position(), high->transform().position());
}

}  // namespace
}  // namespace tempest::game
