// The death balls: a held ball hurts no one; a thrown one casts over its circle every interval
// within its damage budget, one blow to each fighter a cast, and is gone five seconds after the
// throw; a knock-down takes a held ball from its caster but not a thrown one. The bigbang ball
// bursts on contact.
#include <gtest/gtest.h>

#include "game/skills/ormund_bigbang_ball.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/zorvath_death_ball.h"
#include "tests/game/skills/skill_object_fixture.h"

namespace tempest::game::testing {
namespace {

using Json = nlohmann::ordered_json;

// A ball standing over the enemy at x = 2 (its circle reaches its own caster at 0 too), lasting.
SkillSetup BallOverTheEnemy(Json extra = Json::object()) {
  Json fields = {{"damage", 3}, {"maxDamage", 100}, {"isStayWhenDissappear", true}};
  fields.update(extra);
  return {.type = "ZorvathDeathBall", .at = {2.0f, 1.0f}, .fields = fields, .box = {0.0f, 0.0f}, .circle = 2.5f};
}

TEST(DeathBall, AHeldBallHurtsNoOneAndAThrownOneCastsFirstAnIntervalAfterTheThrow) {
  SkillFight f;
  TargetFighter* own = f.AddFighter(type_object::PLAYER, 0.0f);
  TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 2.0f, false);
  // A fighter with a second collider is still one target of a cast.
  enemy->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.5f, 0.5f), glm::vec2(0.0f, 1.6f));
  f.Settle();
  auto* ball = f.AddSkill<ZorvathDeathBall>(BallOverTheEnemy());
  f.Seconds(1.5f);
  EXPECT_EQ(enemy->blows, "");
  EXPECT_FALSE(ball->IsMoving());
  ball->ChangeToMove();
  EXPECT_TRUE(ball->IsMoving());
  f.Seconds(0.45f);
  EXPECT_EQ(enemy->blows, "");
  f.Seconds(0.1f);
  EXPECT_EQ(enemy->blows, "light 3");
  EXPECT_EQ(own->blows, "");
  EXPECT_EQ(f.SoundCount(), 1);
}

TEST(DeathBall, TheBudgetEndsTheLightHitsAtOrPastMaxDamageAndAStrongCastIsOutsideIt) {
  struct Case {
    float maxDamage;
    const char* lightBlows;  // three seconds after the throw: six casts
  };
  for (const Case& c : {Case{3.0f, "light 3"}, Case{7.0f, "light 3, light 3, light 3"}}) {
    SCOPED_TRACE(c.maxDamage);
    SkillFight f;
    TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 2.0f, false);
    f.Settle();
    auto* ball = f.AddSkill<ZorvathDeathBall>(BallOverTheEnemy({{"maxDamage", c.maxDamage}}));
    ball->ChangeToMove();
    f.Seconds(3.05f);
    EXPECT_EQ(enemy->blows, c.lightBlows);
    EXPECT_FALSE(ball->isCausingDamage);
    const int sounds = f.SoundCount();
    EXPECT_EQ(sounds, 6);  // the spent ball still sparks and sounds on every cast
    ball->CastAttackByCircleCollider(1);
    EXPECT_EQ(enemy->blows, std::string(c.lightBlows) + ", strong 3");
  }
}

TEST(DeathBall, AThrownBallEndsFiveSecondsOfGameTimeAfterTheThrowNotAfterItsSummon) {
  SkillFight f;
  f.Settle();
  auto* ball = f.AddSkill<ZorvathDeathBall>(BallOverTheEnemy({{"movingSpeedX", 0.5}}));
  engine::Ref<engine::GameObject> alive(&ball->gameObject());
  f.Seconds(2.0f);  // held
  ball->ChangeToMove();
  f.Seconds(4.9f);
  ASSERT_TRUE(alive);
  EXPECT_GT(ball->transform().position().x, 4.0f);  // it flew at its thrown speed
  f.world.time().timeScale = 0.0f;  // frozen game time holds its end off
  f.Seconds(1.0f);
  ASSERT_TRUE(alive);
  f.world.time().timeScale = 1.0f;
  f.Seconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST(DeathBall, AKnockDownTakesAHeldBallFromItsCasterButAThrownOneFliesOn) {
  for (bool thrown : {false, true}) {
    SCOPED_TRACE(thrown ? "thrown" : "held");
    SkillFight f;
    TargetFighter* caster = f.AddFighter(type_object::PLAYER, 0.0f);
    auto* control = caster->gameObject().AddComponent<SkillControlHelper>();
    f.Settle();
    auto* ball = f.AddSkill<ZorvathDeathBall>(BallOverTheEnemy());
    engine::Ref<engine::GameObject> alive(&ball->gameObject());
    control->SetSkillObjToControl(ball);
    if (thrown) control->ChangeSkillObjectToMove();
    caster->GetShock();
    f.Frames(1);
    EXPECT_EQ(static_cast<bool>(alive), thrown);
  }
}

TEST(BigbangBall, TouchingAnEnemyBurstsItOrStrikesItAsTheTemplateSays) {
  struct Case {
    const char* name;
    Json fields;
    const char* blows;
    bool exploding;
    int sounds;  // the attack sound comes first on every touch
  };
  const Case cases[] = {
      {"an explosion state sets it off without damage", {{"hasExplosionState", true}}, "", true, 2},
      {"a contact attack strikes", {{"isAtkWhenOnTriggerEnter", true}}, "strong 6", false, 1},
      {"a light contact attack", {{"isAtkWhenOnTriggerEnter", true}, {"isLightSkill", true}}, "light 6", false, 1},
      {"no contact attack: only the sound", Json::object(), "", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 2.0f, false);
    f.Settle();
    Json fields = {{"damage", 6}, {"moveSpeedX", 6}, {"isStayWhenDissappear", true}};
    fields.update(c.fields);
    auto* ball = f.AddSkill<OrmundBigbangBall>({.type = "OrmundBigbangBall", .at = {-1.0f, 1.0f}, .fields = fields});
    f.Seconds(0.8f);
    EXPECT_EQ(enemy->blows, c.blows);
    EXPECT_EQ(ball->isExploding(), c.exploding);
    EXPECT_EQ(f.SoundCount(), c.sounds);
  }
}

TEST(BigbangBall, ItClashesWithTheOtherSidesExplodingSkill) {
  SkillFight f;
  auto* ball = f.AddSkill<OrmundBigbangBall>(
      {.type = "OrmundBigbangBall", .at = {-1.0f, 1.0f}, .fields = {{"moveSpeedX", 3}, {"hasExplosionState", true}}});
  auto* shot = f.AddSkill({.side = type_object::ENEMY, .at = {1.0f, 1.0f}, .faceRight = false,
                           .fields = {{"moveSpeedX", 3}, {"hasExplosionState", true}}});
  f.Seconds(0.5f);
  EXPECT_TRUE(ball->isExploding());
  EXPECT_TRUE(shot->isExploding());
  EXPECT_EQ(f.SoundCount(), 1);
}

}  // namespace
}  // namespace tempest::game::testing
