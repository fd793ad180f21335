// The debug tools that work on fighters: the attack ray, the skill damage measurement, the
// skill keys, the enemy reset and the hit sound key, and the gate that keeps the keys out of a
// player's build.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/debug_draw.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/devtools/debug_script.h"
#include "game/devtools/ray_debugger.h"
#include "game/devtools/reset_enemy.h"
#include "game/devtools/skill_attack_damage_debug_helper.h"
#include "game/devtools/test_character_skill.h"
#include "game/support/debug_tools.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class FighterTools : public FightTest {
 protected:
  void Press(engine::Key k) {
    input().PressKey(k);
    Frames(1);
    input().ReleaseKey(k);
    Frames(1);
  }

  // Every slot of `pc` ready (they start the fight cooling down).
  void ReadySkills(PlayerController& pc) {
    for (const engine::Ref<SkillStatus>& slot : pc.skillStatus) slot->cooldown = 0.0f;
    Frames(1);
  }

  // A damage helper whose dummy is `target`, with its label.
  SkillAttackDamageDebugHelper* AddDamageHelper(PlayerController& target) {
    engine::GameObject* o = world.CreateObject("DamageDebug");
    engine::GameObject* label = world.CreateObject("Info");
    label->SetParent(o, false);
    auto* helper = o->AddComponent<SkillAttackDamageDebugHelper>();
    helper->targetObj = &target.gameObject();
    helper->targetHealth = target.health.get();
    helper->infoTxt = label->AddComponent<engine::Text>();
    return helper;
  }

};

TEST_F(FighterTools, TheRayFollowsTheAttackDirectionOnEitherSide) {
  for (const bool faceRight : {true, false}) {
    SCOPED_TRACE(faceRight ? "facing right" : "facing left");
    PlayerController* p = AddFighter({type_object::PLAYER, faceRight ? -3.0f : 3.0f, faceRight, ""});
    p->attackAngle = 30.0f;
    auto* ray = p->gameObject().AddComponent<RayDebugger>();
    ray->rayLength = 2.0f;
    Settle();
    const engine::DebugDraw::Segment* s = nullptr;
    for (const engine::DebugDraw::Segment& each : engine::DebugDraw::segmentsThisFrame())
      if (glm::distance(each.from, p->RayOrigin()) < 1e-4f) s = &each;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(engine::DebugDraw::layers()[static_cast<std::size_t>(s->layer)], "Attack ray");
    EXPECT_EQ(s->color, engine::Color::red());
    const glm::vec2 d = s->to - s->from;
    EXPECT_NEAR(glm::length(d), 2.0f, 1e-4f);
    EXPECT_NEAR(d.x, (faceRight ? 2.0f : -2.0f) * std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(d.y, -1.0f, 1e-4f);  // tilted down toward the opponent's body, as the blow's ray
    EXPECT_NEAR(glm::dot(glm::normalize(d), p->AttackDirection()), 1.0f, 1e-5f);
    world.Destroy(&p->gameObject());
    Frames(1);
  }
}

TEST_F(FighterTools, TheDamageHelperMeasuresWhatTheDummyLoses) {
  PlayerController* dummy = AddEnemy(-4.0f);
  Settle();
  SkillAttackDamageDebugHelper* helper = AddDamageHelper(*dummy);
  engine::Text* info = helper->infoTxt.get();
  info->gameObject().SetActive(false);
  info->SetText("old");

  helper->StartDebug();
  EXPECT_EQ(dummy->transform().position(), helper->targetPosition);
  EXPECT_FLOAT_EQ(dummy->health->value, 1000.0f);
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->text(), "");
  dummy->health->value -= 12.5f;
  Frames(1);
  EXPECT_EQ(info->text(), "12.5");

  helper->EndDebug();
  EXPECT_TRUE(engine::LogRing::Contains("Attack Damage: 12.5"));
  EXPECT_FLOAT_EQ(helper->endHealthValue, 987.5f);
  EXPECT_EQ(info->text(), "12.5");
  Seconds(1.9f);
  EXPECT_TRUE(info->gameObject().activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(info->gameObject().activeSelf());
  dummy->health->value -= 7.5f;  // still measuring while hidden
  Frames(1);
  EXPECT_EQ(info->text(), "20");
}

// The S key on a scene without the helper fires the skill as ever; with one, a debug build
// starts measuring first.
TEST_F(FighterTools, ASkillKeyFiresNormallyAndMeasuresOnlyInADebugBuild) {
  AddArena();
  PlayerController* p = AddPlayer(-2.0f);
  PlayerController* dummy = AddEnemy(3.0f);
  Settle();
  ReadySkills(*p);
  Press(engine::Key::S);
  EXPECT_EQ(p->currentState, State::SKILL);
  EXPECT_EQ(Playing(*p), "Skill1");

  SkillAttackDamageDebugHelper* helper = AddDamageHelper(*dummy);
  p->ChangeToIdle();
  Press(engine::Key::D);
  EXPECT_EQ(Playing(*p), "Skill2");
  EXPECT_EQ(helper->isDebugging, kDebugTools);
  EXPECT_EQ(dummy->health->value == 1000.0f, kDebugTools);
}

// Each key of the tools acts in a debug build and does nothing in a player's build.
TEST_F(FighterTools, TheToolsKeysAnswerOnlyInADebugBuild) {
  auto sounds = std::make_unique<engine::GameObject>("Sound");
  SoundManager* sound = sounds->AddComponent<SoundManager>();
  world.Adopt(std::move(sounds));
  PlayerController* e = AddEnemy(2.0f);  // its own keyboard answers none of S, D, F and R
  e->gameObject().AddComponent<TestCharacterSkill>();
  e->gameObject().AddComponent<ResetEnemy>();
  world.CreateObject("Debug")->AddComponent<DebugScript>();
  Settle();
  ReadySkills(*e);

  struct Case {
    engine::Key key;
    std::function<bool()> acted;
  };
  const Case cases[] = {
      {engine::Key::S, [&] { return Playing(*e) == "Skill1"; }},
      {engine::Key::D, [&] { return Playing(*e) == "Skill2"; }},
      {engine::Key::F, [&] { return Playing(*e) == "Skill3"; }},
      {engine::Key::R, [&] { return X(*e) == 0.0f && e->health->value == 1000.0f; }},
      {engine::Key::O, [&] { return sound->lastSound() == "hit1"; }},
  };
  for (const Case& c : cases) {
    e->ChangeToIdle();  // each key its own slot: no cooldown stands in the way
    Press(c.key);
    EXPECT_EQ(c.acted(), kDebugTools) << engine::KeyName(c.key);
  }
}

TEST_F(FighterTools, ResetPutsTheFighterBackAtTheMiddleWithFullMeasuringHealth) {
  PlayerController* e = AddEnemy(5.0f);
  auto* reset = e->gameObject().AddComponent<ResetEnemy>();
  Settle();
  e->health->value = 10.0f;
  const float y = e->transform().position().y;
  reset->ResetFighter();
  EXPECT_EQ(X(*e), 0.0f);
  EXPECT_EQ(e->transform().position().y, y);
  EXPECT_FLOAT_EQ(e->health->value, 1000.0f);
}

}  // namespace
}  // namespace tempest::game::testing
