// The simple projectile kinds: the mini blast, the one-hit shot, the pierce shot and the
// explosion by position.
#include <gtest/gtest.h>

#include "game/skills/pierce_skill_object.h"
#include "tests/game/skills/skill_object_fixture.h"

namespace tempest::game::testing {
namespace {

using Json = nlohmann::ordered_json;

// A shot flies from x = 0 through an enemy standing at x = 2, facing right.
TEST(ProjectileKinds, ContactShotsHitOnceThenBurstStopOrFlyOn) {
  struct Case {
    const char* name;
    const char* type;
    Json fields;
    const char* blows;
    bool alive;
    const char* playing;  // the object's state at the end
    int sounds;
  };
  const Json shot = {{"damage", 3}, {"moveSpeedX", 4}};
  auto with = [&](Json extra) {
    Json j = shot;
    j.update(extra);
    return j;
  };
  const Case cases[] = {
      {"a mini blast bursts with a light hit", "MiniBlast", shot, "light 3", false, "", 2},
      {"a one-hit shot hits as its template says and flies on", "SkillObjectMarethOneHit", shot, "strong 3", true, "Fly",
       1},
      {"a one-hit shot that is destroyed on hit", "SkillObjectMarethOneHit", with({{"isDestroyOnHit", true}}),
       "strong 3", false, "", 1},
      {"a one-hit shot with an explosion stops on a light hit", "SkillObjectMarethOneHit",
       with({{"hasExplosionState", true}, {"explosionName", "Explosion"}}), "light 3", true, "Explosion", 0},
      {"a disappeared one-hit shot hits nothing", "SkillObjectMarethOneHit", with({{"isDissappear", true}}), "", true,
       "Fly", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 2.0f, true);
    f.Settle();
    auto* s = f.AddSkill({.type = c.type, .at = {0.0f, 1.0f}, .fields = c.fields});
    engine::Ref<engine::GameObject> alive(&s->gameObject());
    f.Seconds(1.0f);
    EXPECT_EQ(enemy->blows, c.blows);
    EXPECT_EQ(f.SoundCount(), c.sounds);
    ASSERT_EQ(static_cast<bool>(alive), c.alive);
    if (!c.alive) continue;
    EXPECT_EQ(SkillFight::Playing(*s), c.playing);
    const bool stopped = std::string_view(c.playing) == "Explosion";
    EXPECT_EQ(s->transform().position().x > 3.0f, !stopped);
  }
}

TEST_F(SkillObjectTest, APierceShotKeepsCastingAfterTheEnemyLeftAndHitsHardOnTheWayOut) {
  TargetFighter* enemy = AddFighter(type_object::ENEMY, 0.0f);
  // A fighter in the middle of a skill, out of every skill contact's reach, well away for now.
  TargetFighter* casting = AddFighter(type_object::ENEMY, -5.0f);
  Settle();
  auto* s = AddSkill<PierceSkillObject>({.type = "PierceSkillObject",
                                         .fields = {{"damage", 2},
                                                    {"lastHitDamage", 7},
                                                    {"isAtkWhenOnTriggerEnter", true},
                                                    {"delayCastAtkTime", 0.2}},
                                         .box = {1.0f, 1.0f}});
  Seconds(0.5f);
  EXPECT_TRUE(s->hasTouchEnemy());
  EXPECT_EQ(enemy->blows, "light 2, light 2, light 2");  // the touch, then a cast every 0.2 s

  enemy->transform().SetPosition({6.0f, 0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(enemy->blows, "light 2, light 2, light 2, strong 7");

  casting->ChangeToInvisibleLayer();
  casting->currentState = State::SKILL;
  casting->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Seconds(0.6f);
  EXPECT_EQ(casting->blows, "light 2, light 2, light 2");
  EXPECT_EQ(enemy->blows, "light 2, light 2, light 2, strong 7");
}

// Asked for "Explosion" on every frame below explosionY, the explosion still plays through to
// its cast and its Remove.
TEST_F(SkillObjectTest, AnExplosionByPositionStopsBelowItsHeightAndPlaysItsExplosionThrough) {
  TargetFighter* enemy = AddFighter(type_object::ENEMY, 3.0f);
  Settle();
  auto* s = AddSkill({.type = "SkillObjectExplosionByPosition",
                      .at = {3.0f, 4.0f},
                      .fields = {{"damage", 8}, {"moveSpeedY", -6}, {"explosionY", 1.0}},
                      .explosionEvents = {{{"time", 0.2}, {"call", "CastAttackByBoxCollider"}, {"int", 1}},
                                          {{"time", 0.5}, {"call", "Remove"}}},
                      .box = {1.0f, 1.0f}});
  engine::Ref<engine::GameObject> alive(&s->gameObject());
  ASSERT_TRUE(Until([&] { return Playing(*s) == "Explosion"; }));
  const float y = s->transform().position().y;
  EXPECT_LT(y, 1.0f);
  EXPECT_FALSE(s->isExploding());  // only the touch and the clash set that
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(s->transform().position().y, y);
  EXPECT_EQ(enemy->blows, "strong 8");
  Seconds(0.3f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace tempest::game::testing
