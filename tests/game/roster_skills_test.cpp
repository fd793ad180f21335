// Ormund's, Bruzek's and Quillan's skills in the shipped fight: each slot, cast at a standing
// enemy a few steps ahead, plays its own clip to the end, hurts the enemy (the balls, the spray
// and the homing ball as the skill objects of their kind) and hands the caster back to IDLE.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/character_manager.h"
#include "game/skills/skill_object_mareth.h"
#include "tests/game/shipped_fight.h"

namespace tempest::game {
namespace {

using State = PlayerController::type_state;

class RosterSkills : public testing::ShippedFightTest {};

TEST_F(RosterSkills, EachSlotHurtsAStandingEnemyAheadAndEndsInIdle) {
  struct Case {
    const char* fighter;
    int slot;
    float enemyAhead;   // the enemy's distance in front of the caster
    const char* kind;   // the skill object it releases ("" for none)
    float damage;       // the enemy's health lost, at least
  };
  const Case cases[] = {
      {"Ormund", 1, 3.0f, "OrmundBigbangBall", 11.0f},   // bigbang ball: bursts on the enemy
      {"Ormund", 2, 1.5f, "", 9.0f},                     // barrier
      {"Ormund", 3, 3.5f, "ZorvathDeathBall", 4.0f},     // held, thrown: casts within its budget
      {"Bruzek", 1, 2.5f, "", 10.0f},                    // fast move through and back
      {"Bruzek", 2, 3.5f, "", 16.0f},                    // the rush and its strike
      {"Bruzek", 3, 2.0f, "MiniBlast", 2.0f},            // the blast spray
      {"Quillan", 1, 2.5f, "", 11.0f},                   // blink strike
      {"Quillan", 2, 5.0f, "AutoFollowTargetSkillObject", 9.0f},  // the leap's homing ball
      {"Quillan", 3, 3.5f, "ZorvathDeathBall", 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fighter) + " skill " + std::to_string(c.slot));
    FightOptions fight;
    fight.player = c.fighter;
    fight.mode = GameMode::TRAINING;
    OpenShippedFight(fight);
    Ticks(3);
    const CharacterHolder& roster = *CharacterManager::instance->characterHolder;
    PlayerController* caster = CharacterHolder::At(roster.players, 0);
    PlayerController* enemy = CharacterHolder::At(roster.enemies, 0);
    ASSERT_TRUE(caster && enemy);
    const glm::vec3 at = caster->transform().position();
    enemy->transform().SetPosition({at.x + c.enemyAhead, at.y, 0.0f});
    Ticks(10);
    for (const auto& s : caster->skillStatus) s->cooldown = 0.0f;
    Ticks(2);
    const float before = enemy->health->value;
    caster->UseSkill(c.slot);
    ASSERT_EQ(caster->currentState, State::SKILL);
    EXPECT_EQ(caster->animator->GetCurrentStateName(), "Skill" + std::to_string(c.slot));
    std::set<std::string> kinds;
    for (int i = 0; i < 6 * 60; ++i) {
      Ticks(1);
      for (const SkillObjectMareth* s : SkillObjectMareth::Enabled())
        if (s->skillType == type_object::PLAYER) kinds.insert(s->TypeName());
    }
    EXPECT_LE(enemy->health->value, before - c.damage);
    if (*c.kind) {
      EXPECT_TRUE(kinds.contains(c.kind)) << ::testing::PrintToString(kinds);
    }
    EXPECT_EQ(caster->currentState, State::IDLE);
    EXPECT_EQ(world().time().timeScale, 1.0f);
  }
}

}  // namespace
}  // namespace tempest::game
