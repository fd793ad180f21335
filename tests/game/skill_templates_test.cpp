// The shipped skill object templates, released by the player's side at the sandbox's sparring
// partner: each flies with its own clips, hurts the partner and is gone; two shipped beams of
// either side lock; a fighter's summons wear its look whoever's skill they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/asset_cache.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "game/data/game_mod_data.h"
#include "game/fighter/player_controller.h"
#include "game/effects/effect_pool.h"
#include "game/game_content.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/skill_helper.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {
namespace {

// The sandbox, its two fighters standing ready.
std::unique_ptr<engine::EngineHost> SandboxReady() {
  engine::LogRing::SetEcho(false);
  GameModData::gameMode = GameMode::SOLO;
  engine::EngineHostOptions options;
  options.registerContent = RegisterGameContent;
  auto host = std::make_unique<engine::EngineHost>(options);
  host->LoadScene("sandbox");
  for (int i = 0; i < 5; ++i) host->Tick(false);
  return host;
}

TEST(SkillTemplates, EachKindHurtsTheSparringPartnerAndRemovesItself) {
  struct Case {
    const char* path;
    const char* type;
    glm::vec2 at;  // the sparring partner stands at x = 2.5
    float damage;  // the partner's health lost, at least
    float seconds;
  };
  const Case cases[] = {
      {"templates/skills/mini_blast.json", "MiniBlast", {-1.0f, 1.1f}, 5.0f, 1.0f},
      {"templates/skills/pierce_shot.json", "PierceSkillObject", {0.0f, 1.1f}, 12.0f, 2.5f},  // on, through, out
      {"templates/skills/explosion_by_position.json", "SkillObjectExplosionByPosition", {-0.5f, 1.1f}, 14.0f, 1.5f},
      {"templates/skills/one_hit.json", "SkillObjectMarethOneHit", {-1.0f, 1.1f}, 8.0f, 1.0f},
      {"templates/skills/laser.json", "LaserSkill", {-1.0f, 1.1f}, 6.0f, 1.0f},  // through and off the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::unique_ptr<engine::EngineHost> sandbox = SandboxReady();
    engine::EngineHost& host = *sandbox;
    engine::World& world = host.world();
    PlayerController* sparring = world.Find("Sparring")->GetComponent<PlayerController>();
    const float before = sparring->health->value;

    engine::TemplateRef ref(engine::AssetCache::Shared().Get<engine::Template>(c.path));
    engine::GameObject* made = engine::InstantiateTemplate(world, ref, {c.at, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    SkillObjectMareth* skill = made->GetComponent<SkillObjectMareth>();
    ASSERT_NE(skill, nullptr);
    EXPECT_STREQ(skill->TypeName(), c.type);
    skill->skillType = type_object::PLAYER;  // as the player's summon sets it
    engine::Ref<engine::GameObject> alive(made);

    for (int i = 0; i < static_cast<int>(c.seconds * 60.0f); ++i) host.Tick(false);
    EXPECT_LE(sparring->health->value, before - c.damage);
    EXPECT_FALSE(alive);
  }
}

// Two beams from pools of copies, as the skill helpers keep them, meet over the sandbox.
TEST(SkillTemplates, TwoShippedBeamsOfEitherSideLockAndTheStrongerGrowsOn) {
  const std::unique_ptr<engine::EngineHost> sandbox = SandboxReady();
  engine::EngineHost& host = *sandbox;
  engine::World& world = host.world();
  engine::TemplateRef ref(engine::AssetCache::Shared().Get<engine::Template>("templates/skills/beam.json"));
  EffectPool pool1, pool2;
  pool1.Reserve(world, ref);
  pool2.Reserve(world, ref);
  host.Tick(false);
  auto beamAt = [&](float x, bool faceRight, type_object side) {
    const glm::quat turn = glm::angleAxis(glm::radians(faceRight ? 0.0f : 180.0f), glm::vec3(0, 1, 0));
    engine::GameObject* made = (faceRight ? pool1 : pool2).Summon(world, ref, {x, 1.1f, 0.0f}, turn);
    auto* beam = made->GetComponent<KelmoSkillObject>();
    beam->skillType = side;
    return beam;
  };
  KelmoSkillObject* mine = beamAt(-4.0f, true, type_object::PLAYER);
  KelmoSkillObject* theirs = beamAt(4.0f, false, type_object::ENEMY);
  mine->strugglePower += 1.0f;
  engine::Ref<engine::GameObject> loser(&theirs->gameObject());
  // The player's side is told to tap while its beam is locked: "TAP!" pulses over the meter.
  const engine::GameObject& tap = mine->transform().Find("StruggleMeter/TapHint")->gameObject();
  bool locked = false;
  float smallest = 1e9f, largest = 0.0f;
  for (int i = 0; i < 120 && loser->activeInHierarchy(); ++i) {
    host.Tick(false);
    locked = locked || mine->isLocked();
    if (!mine->isLocked()) continue;
    EXPECT_TRUE(tap.activeInHierarchy());
    smallest = std::min(smallest, tap.transform().localScale().x);
    largest = std::max(largest, tap.transform().localScale().x);
  }
  EXPECT_TRUE(locked);
  EXPECT_GT(largest, smallest * 1.1f) << "the hint pulses";
  EXPECT_FALSE(loser->activeInHierarchy());
  EXPECT_TRUE(mine->gameObject().activeInHierarchy());
  host.Tick(false);
  EXPECT_FALSE(tap.activeInHierarchy()) << "no lock, no hint";
}

// Semrik borrows Tarvo's thunderfall and casts his own beam and laser: every piece of each shows
// Semrik's sprites from its first frame, never Tarvo's (not painted in a fight without him).
TEST(SkillTemplates, AFightersSummonsWearItsLookWhoeverTheirTemplateWasMadeFor) {
  const std::unique_ptr<engine::EngineHost> sandbox = SandboxReady();
  engine::World& world = sandbox->world();
  engine::TemplateRef semrik(engine::AssetCache::Shared().Get<engine::Template>("templates/fighters/semrik.json"));
  engine::GameObject* caster = engine::InstantiateTemplate(world, semrik, {-3.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(caster, nullptr);
  sandbox->Tick(false);  // the skill helper reserves its copies on its first frame
  auto* helper = caster->GetComponent<SkillHelper>();
  ASSERT_NE(helper, nullptr);
  for (int slot = 0; slot < 3; ++slot) helper->SumonDumbObject(slot);
  sandbox->Tick(false);
  int shown = 0;
  for (engine::Component* c : world.components()) {
    auto* animator = dynamic_cast<engine::Animator*>(c);
    if (!animator || animator->gameObject().GetComponent<PlayerController>() || !animator->gameObject().activeInHierarchy())
      continue;
    const std::string& sprite = animator->currentSprite();
    if (sprite.rfind("fx/", 0) != 0) continue;
    SCOPED_TRACE(animator->gameObject().name() + " shows " + sprite);
    EXPECT_EQ(animator->look, "semrik");
    EXPECT_EQ(sprite.rfind("fx/semrik/", 0), 0u);
    ++shown;
  }
  EXPECT_GE(shown, 5);  // the thunderfall's ball, the beam's three pieces, the laser
}

}  // namespace
}  // namespace tempest::game
