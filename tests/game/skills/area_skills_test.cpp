// The homing ball and its leap, the barrier and the blast spawner: the ball homes straight on its
// target at its speed and flies its template's way without one; the leap aims it only when the
// caster faces the opponent; the barrier's ray across the caster strikes each enemy it crosses
// once, with one hit-stop for the cast; the spawner sprays blasts of its own side, every way.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>

#include "engine/anim/anim_content.h"
#include "engine/content/asset_cache.h"
#include "engine/physics/physics_content.h"
#include "engine/platform/user_paths.h"
#include "engine/render/render_content.h"
#include "game/fighter/character_holder.h"
#include "game/skills/gundrak_explosion.h"
#include "game/skills/auto_follow_target_skill_object.h"
#include "game/skills/barrier_skill.h"
#include "game/skills/jump_bigbang_skill.h"
#include "tests/game/fighter/test_arena.h"
#include "tests/game/skills/skill_object_fixture.h"

namespace tempest::game::testing {
namespace {

SkillSetup HomingBallSetup(glm::vec2 at) {
  return {.type = "AutoFollowTargetSkillObject",
          .at = at,
          .fields = {{"moveSpeed", 4}, {"moveSpeedX", 2}, {"isStayWhenDissappear", true}},
          .box = {0.2f, 0.2f}};
}

TEST(HomingBall, ItHomesStraightOnItsTargetAtItsSpeedAndLandsOnIt) {
  SkillFight f;
  engine::GameObject* mark = f.world.CreateObject("Mark");
  mark->transform().SetPosition({3.0f, 5.0f, 0.0f});
  auto* ball = f.AddSkill<AutoFollowTargetSkillObject>(HomingBallSetup({0.0f, 1.0f}));
  ball->target = mark;
  f.Seconds(0.5f);  // two units along the five-unit line toward the mark
  const glm::vec3 at = ball->transform().position();
  EXPECT_NEAR(at.x, 1.2f, 0.05f);
  EXPECT_NEAR(at.y, 2.6f, 0.05f);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  f.Seconds(1.0f);
  EXPECT_EQ(glm::vec2(ball->transform().position()), glm::vec2(3.0f, 5.0f));
  mark->transform().SetPosition({3.0f, 5.05f, 0.0f});  // nearer than a step: it lands on it
  f.Frames(1);
  EXPECT_EQ(glm::vec2(ball->transform().position()), glm::vec2(3.0f, 5.05f));
}

TEST(HomingBall, WithoutATargetItFliesItsTemplateSpeedsAndWhileExplodingItStands) {
  SkillFight f;
  auto* ball = f.AddSkill<AutoFollowTargetSkillObject>(HomingBallSetup({0.0f, 1.0f}));
  engine::GameObject* mark = f.world.CreateObject("Mark");
  ball->target = mark;
  f.world.Destroy(mark);  // its target gone
  f.Seconds(0.5f);
  EXPECT_NEAR(ball->transform().position().x, 1.0f, 0.05f);

  auto* other = f.AddSkill<AutoFollowTargetSkillObject>(HomingBallSetup({-3.0f, 1.0f}));
  other->target = f.world.CreateObject("Mark2");
  other->hasExplosionState = true;
  other->ChangeToExplosion();
  f.Seconds(0.3f);
  EXPECT_EQ(glm::vec2(other->transform().position()), glm::vec2(-3.0f, 1.0f));
}

// The caster at 0 facing `faceRight`; the opponent at `enemyX` on the fight's roster.
struct LeapCast {
  LeapCast(bool faceRight, std::optional<float> enemyX) {
    auto match = std::make_unique<engine::GameObject>("Match");
    arena = match->AddComponent<TestArena>();
    auto* holder = match->AddComponent<CharacterHolder>();
    arena->roster = holder;
    f.world.Adopt(std::move(match));
    caster = f.AddFighter(type_object::PLAYER, 0.0f, faceRight);
    caster->arena = arena;
    leap = caster->gameObject().AddComponent<JumpBigbangSkill>();
    holder->AddPlayer(caster);
    if (enemyX) holder->AddEnemy(f.AddFighter(type_object::ENEMY, *enemyX));
    f.Settle();
  }
  SkillFight f;
  TestArena* arena = nullptr;
  TargetFighter* caster = nullptr;
  JumpBigbangSkill* leap = nullptr;
};

TEST(JumpBigbang, TheCasterFacesTheEnemyOnlyWhenTheEnemyStandsOnTheSideItFaces) {
  struct Case {
    bool faceRight;
    std::optional<float> enemyX;
    bool faces;
  };
  const Case cases[] = {{true, 3.0f, true}, {true, -3.0f, false}, {false, -3.0f, true}, {false, 3.0f, false},
                        {true, std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.faceRight << " " << c.enemyX.value_or(0.0f));
    LeapCast l(c.faceRight, c.enemyX);
    EXPECT_EQ(l.leap->IsFaceEnemy(), c.faces);
  }
}

TEST(JumpBigbang, TheLeapPushesTheCasterUp) {
  LeapCast l(true, 3.0f);
  l.leap->jumpForce = 600.0f;  // one step's force on the fixture's body of mass 1: 10 units a second up
  l.leap->JumpSkill();
  l.f.Seconds(0.25f);
  EXPECT_GT(l.caster->transform().position().y, 1.0f);
}

// The caster at 0 facing right with a 4-unit barrier: the ray runs from -2 to 2.
struct BarrierCast {
  BarrierCast() {
    caster = f.AddFighter(type_object::PLAYER, 0.0f);
    barrier = caster->gameObject().AddComponent<BarrierSkill>();
    barrier->rayLength = 4.0f;
    barrier->damage = 6.0f;
    caster->onHitLanded.Add([this] { ++hitStops; });
  }
  SkillFight f;
  TargetFighter* caster = nullptr;
  BarrierSkill* barrier = nullptr;
  int hitStops = 0;
};

TEST(BarrierSkill, TheRayAcrossTheCasterStrikesEachEnemyItCrossesOnceWithOneHitStop) {
  BarrierCast b;
  TargetFighter* ahead = b.f.AddFighter(type_object::ENEMY, 1.5f, true);
  TargetFighter* behind = b.f.AddFighter(type_object::ENEMY, -1.5f, false);
  TargetFighter* far = b.f.AddFighter(type_object::ENEMY, 3.0f);
  TargetFighter* friendly = b.f.AddFighter(type_object::PLAYER, 1.0f);
  // A fighter with a second collider on the ray is still one target.
  ahead->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.4f, 0.4f), glm::vec2(0.0f, 1.0f));
  b.f.Settle();
  const glm::vec2 origin = b.barrier->RayOrigin();  // half the ray behind, a unit above the feet
  EXPECT_FLOAT_EQ(origin.x, -2.0f);
  EXPECT_NEAR(origin.y, b.caster->transform().position().y + 1.0f, 1e-5f);
  b.barrier->BarrierCastAttack(0);
  EXPECT_EQ(ahead->blows, "light 6");
  EXPECT_EQ(behind->blows, "light 6");
  EXPECT_EQ(far->blows, "");
  EXPECT_EQ(friendly->blows, "");
  EXPECT_EQ(b.hitStops, 1);
  EXPECT_EQ(b.f.sounds->soundCount(), 2);
  EXPECT_EQ(SkillFight::Facing(*ahead), -1);  // each turned toward the caster
  EXPECT_EQ(SkillFight::Facing(*behind), 1);
  b.f.Settle();
  b.barrier->BarrierCastAttack(1);
  EXPECT_EQ(behind->blows, "light 6, strong 6");
}

TEST(BarrierSkill, ARayThatCrossesNoEnemyDoesNothing) {
  BarrierCast b;
  b.f.AddFighter(type_object::ENEMY, 4.0f);
  b.f.Settle();
  b.barrier->BarrierCastAttack(1);
  EXPECT_EQ(b.hitStops, 0);
  EXPECT_EQ(b.f.sounds->soundCount(), 0);
}

TEST(GundrakExplosion, WhileOnItSpraysBlastsOfItsOwnSideEveryIntervalTurnedWholeDegrees) {
  SkillFight f;
  engine::RegisterPhysicsContent(f.registry);
  engine::RegisterRenderContent(f.registry);
  engine::RegisterAnimContent(f.registry);
  engine::AssetCache cache(engine::AssetsRoot(), f.registry);
  auto* spawner = f.AddSkill({.side = type_object::ENEMY, .fields = {{"isStayWhenDissappear", true}}});
  auto* spray = spawner->gameObject().AddComponent<GundrakExplosion>();
  spray->blastPrefab = cache.Get<engine::Template>("templates/skills/spray_blast.json");
  spray->spawnInterval = 0.25f;
  f.Seconds(1.0f);
  EXPECT_EQ(SkillObjectMareth::Enabled().size(), 1u);  // off until switched on
  spray->isSpawningBlast = true;
  f.Seconds(1.02f);  // blasts at 0.25, 0.5, 0.75 and 1.0
  std::vector<const SkillObjectMareth*> blasts;
  for (const SkillObjectMareth* s : SkillObjectMareth::Enabled())
    if (s != spawner) blasts.push_back(s);
  ASSERT_EQ(blasts.size(), 4u);
  for (const SkillObjectMareth* b : blasts) {
    EXPECT_EQ(b->skillType, type_object::ENEMY);
    const glm::vec3 e = b->transform().localEulerAngles();
    const float z = std::fmod(e.z + 360.0f, 360.0f);
    EXPECT_NEAR(z, std::round(z), 1e-3f) << z;
  }
}

}  // namespace
}  // namespace tempest::game::testing
