// The base skill object: who a contact hurts, clashes between projectiles, the explosion, the
// area casts, facing and leaving the screen.
#include <gtest/gtest.h>

#include "tests/game/skills/skill_object_fixture.h"

namespace tempest::game::testing {
namespace {

using Json = nlohmann::ordered_json;

// A player's shot flies from behind its own fighter through the enemy standing ahead.
TEST(SkillObjectContact, PassesItsOwnSideAndHitsTheEnemyAsTheTemplateSays) {
  struct Case {
    const char* name;
    Json fields;
    // Assigned after Settle, so the frames in which the fighter takes its side and stands run
    // before the state under test is in place.
    State enemyState;
    const char* enemyBlows;
    int enemyFacing;  // after the shot: told to face against its flight, unless stunned
    int sounds;
  };
  const Json shot = {{"damage", 5}, {"moveSpeedX", 8}, {"isAtkWhenOnTriggerEnter", true}};
  // Copies the base shot before merging, so a row's extra keys override or extend the defaults
  // without leaking into the other rows. For example, isAtkWhenOnTriggerEnter false replaces the
  // true in shot while damage stays 5.
  auto with = [&](Json extra) {
    Json j = shot;
    j.update(extra);
    return j;
  };
  const Case cases[] = {
      {"strong skill", shot, State::IDLE, "strong 5", -1, 1},
      {"light skill", with({{"isLightSkill", true}}), State::IDLE, "light 5", -1, 1},
      {"a stunned target takes the hit without turning", with({{"isLightSkill", true}}), State::STUN, "light 5", 1, 1},
      {"exit hit", with({{"isLightSkill", true}, {"isAtkWhenTriggerExit", true}, {"lastHitDamage", 7}}), State::IDLE,
       "light 5, strong 7", -1, 2},
      {"no contact attack", with({{"isAtkWhenOnTriggerEnter", false}}), State::IDLE, "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    // The shot starts at x = -1.5, so it has to cross this fighter before it reaches the enemy.
    // That makes the empty blow list below a real pass through its own side rather than a miss.
    TargetFighter* own = f.AddFighter(type_object::PLAYER, 0.0f);
    // Starts facing right, which reads as 1, so an expected facing of -1 can only come from a turn
    // and 1 means it was left alone.
    TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 3.0f, true);
    f.Settle();
    enemy->currentState = c.enemyState;
    auto* s = f.AddSkill({.at = {-1.5f, 1.0f}, .fields = c.fields});
    engine::Ref<engine::GameObject> alive(&s->gameObject());
    // 48 frames at 8 units a second carry the shot about 6.4 units, from -1.5 to roughly 4.9. That
    // is past the enemy at 3, so an exit hit has happened too, yet still inside the camera's view,
    // which ends near 8.9.
    f.Seconds(0.8f);
    EXPECT_EQ(own->blows, "");
    EXPECT_EQ(enemy->blows, c.enemyBlows);
    EXPECT_EQ(SkillFight::Facing(*enemy), c.enemyFacing);
    EXPECT_EQ(f.sounds->soundCount(), c.sounds);
    // Must stop the test on failure, because the next line dereferences s, which dangles once its
    // object is destroyed.
    ASSERT_TRUE(alive);  // it flies on past both
    EXPECT_GT(s->transform().position().x, 4.0f);
  }
}

TEST(SkillObjectContact, OpposingProjectilesClashOnceWhateverOrderTheContactComesIn) {
  struct Case {
    const char* name;
    Json older, newer;  // the older collider hears of the contact first
    type_object newerSide;
    bool olderExplodes, newerExplodes;
    int bangs;
  };
  const Json exploding = {{"moveSpeedX", 3}, {"hasExplosionState", true}};
  const Json small = {{"moveSpeedX", 3}, {"hasExplosionState", true}, {"isSmallSkill", true}};
  const Json plain = {{"moveSpeedX", 3}};
  // The second and third rows pair the same two templates in swapped order and expect different
  // outcomes, so which shot is created first is part of what they check.
  const Case cases[] = {
      {"both explode with one bang", exploding, exploding, type_object::ENEMY, true, true, 1},
      {"a small skill heard first gives way alone, silently", small, exploding, type_object::ENEMY, true, false, 0},
      {"a small skill heard second is taken along", exploding, small, type_object::ENEMY, true, true, 1},
      {"a shot without an explosion state flies on", exploding, plain, type_object::ENEMY, true, false, 1},
      {"one side's shots pass each other", exploding, exploding, type_object::PLAYER, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    // Keep this call ahead of the newer one: the creation order decides which collider hears of
    // the contact first, and the table depends on it.
    auto* older = f.AddSkill({.at = {-1.0f, 1.0f}, .fields = c.older});
    auto* newer = f.AddSkill({.side = c.newerSide, .at = {1.0f, 1.0f}, .faceRight = false, .fields = c.newer});
    // The centres start 2 apart and close at 6 units a second. The 0.6 wide boxes meet when the
    // centres are 0.6 apart, after about 0.23 s, so half a second covers the clash, or lets shots
    // of one side pass through each other.
    f.Seconds(0.5f);
    EXPECT_EQ(older->isExploding(), c.olderExplodes);
    EXPECT_EQ(newer->isExploding(), c.newerExplodes);
    // Comparing two booleans checks both directions: a shot that exploded has stopped, and one
    // that did not has kept its speed.
    EXPECT_EQ(older->moveSpeedX == 0.0f, c.olderExplodes);  // an explosion stops it
    EXPECT_EQ(newer->moveSpeedX == 0.0f, c.newerExplodes);
    EXPECT_EQ(SkillFight::Playing(*older), c.olderExplodes ? "Explosion" : "Fly");
    EXPECT_EQ(f.bangs->soundCount(), c.bangs);
    EXPECT_EQ(f.bangs->lastSound(), c.bangs ? "mareth_bombSound" : "");
  }
}

TEST_F(SkillObjectTest, ATouchSetsTheExplosionOffAndTheExplosionsCastDealsTheDamage) {
  TargetFighter* enemy = AddFighter(type_object::ENEMY, 2.0f, true);
  Settle();
  auto* s = AddSkill({.at = {0.0f, 1.0f},
                      .fields = {{"damage", 6},
                                 {"moveSpeedX", 4},
                                 {"hasExplosionState", true},
                                 {"isAtkWhenOnTriggerEnter", true}},
                      .explosionEvents = {{{"time", 0.1}, {"call", "CastAttackByBoxCollider"}, {"int", 1}},
                                          {{"time", 0.5}, {"call", "Remove"}}},
                      .box = {1.0f, 1.0f}});
  engine::Ref<engine::GameObject> alive(&s->gameObject());
  // Stops on the first frame that reports the explosion, before its cast event at 0.1 s, so the
  // next check sees the touch alone.
  ASSERT_TRUE(Until([&] { return s->isExploding(); }));
  EXPECT_EQ(enemy->blows, "");  // the touch itself hurts nobody
  EXPECT_EQ(s->moveSpeedX, 0.0f);
  EXPECT_EQ(Facing(*enemy), -1);
  EXPECT_EQ(bangs->lastSound(), "mareth_bombSound");
  // Nine frames carry the explosion past its cast at 0.1 s but well short of its Remove at 0.5 s.
  Seconds(0.15f);
  EXPECT_EQ(enemy->blows, "strong 6");
  EXPECT_EQ(SoundCount(), 1);  // an exploding object's casts are silent

  // Whoever walks into the explosion is hit by the contact.
  TargetFighter* late = AddFighter(type_object::ENEMY, 0.0f);
  // Placed on the explosion after its only cast has already fired, so the blow this fighter takes
  // can come only from the contact.
  late->transform().SetPosition({s->transform().position().x, 0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(late->blows, "strong 6");
  EXPECT_EQ(sounds->lastSound(), "attackSound");

  // With the 0.15 s and the two frames already run, this brings the explosion to about 0.58 s,
  // beyond its Remove event at 0.5 s.
  Seconds(0.4f);  // the explosion's end removes it
  EXPECT_FALSE(alive);
  EXPECT_EQ(enemy->blows, "strong 6");
}

TEST_F(SkillObjectTest, AShotWithAnExplosionEffectHitsOnceAndIsGone) {
  // Two enemies stand in its way together; the first contact ends it.
  TargetFighter* a = AddFighter(type_object::ENEMY, 2.0f);
  TargetFighter* b = AddFighter(type_object::ENEMY, 2.0f);
  Settle();
  auto* s = AddSkill({.at = {0.0f, 1.0f},
                      .fields = {{"damage", 4},
                                 {"moveSpeedX", 4},
                                 {"isAtkWhenOnTriggerEnter", true},
                                 {"explosionEffectPrefab", "templates/effects/blast_burst.json"}}});
  engine::Ref<engine::GameObject> alive(&s->gameObject());
  Seconds(1.0f);
  EXPECT_FALSE(alive);
  // Joining both lists accepts either enemy as the one hit, but only a single blow: two hits would
  // read "strong 4strong 4".
  EXPECT_EQ(a->blows + b->blows, "strong 4");
  EXPECT_EQ(sounds->lastSound(), "bombSound");
}

// The four casts, each over an enemy that owns two colliders and the caster's own fighter.
TEST(SkillObjectCast, HitsEachEnemyFighterOnceAsTheCastAndTemplateSay) {
  using Cast = void (SkillObjectMareth::*)(std::int32_t);
  struct Case {
    const char* name;
    // A member function pointer lets one loop drive all four casts, which share the same
    // signature.
    Cast cast;
    int isStrongAtk;
    Json fields;
    const char* blows;
    const char* sound;  // "" none
  };
  const Cast box = &SkillObjectMareth::CastAttackByBoxCollider;
  const Cast circle = &SkillObjectMareth::CastAttackByCircleCollider;
  const Cast noDamage = &SkillObjectMareth::CastAttackByBoxColliderNoDamage;
  const Cast center = &SkillObjectMareth::CastAttackByBoxColliderCenterSkill;
  const Json strong = {{"damage", 5}};
  const Json light = {{"damage", 5}, {"isLightSkill", true}};
  // A light template does not weigh the same in every cast. With isStrongAtk 1 it turns the box
  // cast into a light hit, while the no-damage and centre casts still hit strong.
  const Case cases[] = {
      {"box, strong", box, 1, strong, "strong 5", "attackSound"},
      {"box, strong asked of a light skill", box, 1, light, "light 5", "attackSound"},
      {"box of an exploding skill is silent", box, 1, {{"damage", 5}, {"hasExplosionState", true}}, "strong 5", ""},
      {"circle, light", circle, 0, strong, "light 5", "attackSound"},
      {"no damage, strong even for a light skill", noDamage, 1, light, "strong 0", "attackSound"},
      {"no damage, light", noDamage, 0, strong, "light 0", "attackSound"},
      {"centre, light", center, 0, strong, "light 5", "mareth_bombSound"},
      {"centre, strong even for a light skill", center, 1, light, "strong 5", "mareth_bombSound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    TargetFighter* enemy = f.AddFighter(type_object::ENEMY, 0.0f);
    // Lies within reach of the cast shapes just like the fighter's main collider, so a cast that
    // counted colliders instead of fighters would note two blows, such as "strong 5, strong 5".
    enemy->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.6f), glm::vec2(0.0f, 1.0f));
    // Stands inside the cast area, which spans x from -1 to 1, so only its side can spare it.
    TargetFighter* own = f.AddFighter(type_object::PLAYER, 0.3f);
    f.Settle();
    // Cast before any contact of its own could set an explosion off.
    auto* s = f.AddSkill({.at = {0.0f, 1.0f}, .fields = c.fields, .box = {2.0f, 2.0f}, .circle = 1.0f});
    (s->*c.cast)(c.isStrongAtk);
    EXPECT_EQ(enemy->blows, c.blows);
    EXPECT_EQ(own->blows, "");
    EXPECT_EQ(f.SoundCount(), *c.sound ? 1 : 0);
    // The two managers' last sounds are joined, so a match proves both the right sound and that
    // the other manager stayed silent.
    EXPECT_EQ(f.sounds->lastSound() + f.bangs->lastSound(), c.sound);
  }
}

TEST(SkillObjectFacing, TargetsTurnAgainstTheFlightOrAwayFromAnExplosion) {
  struct Case {
    const char* name;
    bool objectFacesRight;
    Json fields;
    float targetX;  // the object stands at 0
    int targetFacing;
  };
  const Case cases[] = {
      {"a shot flying right", true, Json::object(), 2.0f, -1},
      {"a shot flying left", false, Json::object(), -2.0f, 1},
      {"a flipped template flying right counts as facing left", true, {{"isFlipDefaultRotation", true}}, 2.0f, 1},
      {"a flipped template turned counts as facing right", false, {{"isFlipDefaultRotation", true}}, -2.0f, -1},
      {"an explosion turns a target on its right to the left", false, {{"isExplosionSkill", true}}, 2.0f, -1},
      {"an explosion turns a target on its left to the right", true, {{"isExplosionSkill", true}}, -2.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillFight f;
    // Starts the target facing opposite to the expected result, so a call that did nothing would
    // fail the row. An expected -1 means it begins facing right.
    TargetFighter* target = f.AddFighter(type_object::ENEMY, c.targetX, c.targetFacing == -1);
    auto* s = f.AddSkill({.at = {0.0f, 1.0f}, .faceRight = c.objectFacesRight, .fields = c.fields});
    // Called directly with no frames run, so neither contact nor movement plays a part: only the
    // object's facing, its flags and the target's position decide the turn.
    s->ChangeDirectionOfTarget(*target);
    EXPECT_EQ(SkillFight::Facing(*target), c.targetFacing);
  }
}

TEST(SkillObjectScreen, AShotLeavingEveryViewIsDestroyedAtOnceUnlessItStays) {
  for (const bool stays : {false, true}) {
    SCOPED_TRACE(stays ? "stays" : "destroyed");
    SkillFight f;
    auto* s = f.AddSkill({.at = {7.0f, 1.0f}, .fields = {{"moveSpeedX", 30}, {"isStayWhenDissappear", stays}}});
    engine::Ref<engine::GameObject> alive(&s->gameObject());
    // At 30 units a second a frame moves the shot 0.5, so two frames take it from 7 to about 8,
    // still in view. It has to be seen first, since what is tested is leaving the view.
    f.Frames(2);
    ASSERT_TRUE(alive);  // seen
    f.Frames(6);  // 3 m further: out of the view at about x = 8.9
    EXPECT_EQ(static_cast<bool>(alive), stays);
  }
}

}  // namespace
}  // namespace tempest::game::testing
