// The movement skills' small parts: TeleportHelper's blinks (within the stage for a fighter),
// SkillFastMove's run ahead and back, and SkillFastMoveHelper's sparks and sounds on each enemy
// its ray crosses while the rush is on.
#include "engine/core/log.h"
#include "game/audio/sound_manager.h"
#include "game/skills/skill_fast_move.h"
#include "game/skills/skill_fast_move_helper.h"
#include "game/skills/teleport_helper.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

class MovementSkill : public FightTest {
 protected:
  // A point at x, as a child of nothing (a child of the fighter would move with it).
  engine::GameObject* Point(float x, float y = 0.0f) {
    engine::GameObject* p = world.CreateObject("Point");
    p->transform().SetPosition({x, y, 0.0f});
    return p;
  }
};

TEST_F(MovementSkill, TeleportHelperBlinksToItsPointsWithinTheStageAndBackToWhereItFirstStood) {
  AddArena(-5.0f, 5.0f);
  PlayerController* p = AddPlayer(-1.0f);
  auto* blink = p->gameObject().AddComponent<TeleportHelper>();
  blink->teleportPoint = Point(2.0f, 0.5f);
  blink->points = {Point(-3.0f), Point(9.0f)};
  Settle();
  EXPECT_FLOAT_EQ(blink->orX, -1.0f);
  blink->Teleport();
  EXPECT_EQ(glm::vec2(p->transform().position()), glm::vec2(2.0f, 0.5f));
  blink->Teleports(0);
  EXPECT_FLOAT_EQ(X(*p), -3.0f);
  blink->Teleports(1);  // past the stage's bound
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  blink->Teleports(2);
  EXPECT_FLOAT_EQ(X(*p), 5.0f);
  EXPECT_TRUE(engine::LogRing::Contains("Teleports(2) is outside its 2 points"));
  blink->TeleportBack();
  EXPECT_FLOAT_EQ(X(*p), -1.0f);
}

TEST_F(MovementSkill, SkillFastMoveRunsAheadOnGameTimeAndComesBackWhenTheAttackFinishes) {
  AddArena();
  PlayerController* p = AddPlayer(0.0f, false);
  auto* move = p->gameObject().AddComponent<SkillFastMove>();
  move->moveSpeed = 6.0f;
  move->finishStateName = "Attack3";
  Settle();
  const glm::vec3 start = p->transform().position();
  move->StartMove();
  world.time().timeScale = 0.5f;
  Seconds(0.5f);
  EXPECT_NEAR(X(*p), -1.5f, 0.1f);  // along its own axis: it faces left
  move->FinishFastMoveAtk();
  EXPECT_FALSE(move->isMoving);
  EXPECT_EQ(Playing(*p), "Attack3");
  EXPECT_FLOAT_EQ(X(*p), start.x);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(X(*p), start.x);
}

TEST_F(MovementSkill, SkillFastMoveHelperSparksAndSoundsOnEachEnemyOnItsRayWithoutDamage) {
  AddArena();
  auto* sounds = world.CreateObject("Sounds")->AddComponent<SoundManager>();
  PlayerController* p = AddPlayer(0.0f);
  PlayerController* enemy = AddEnemy(1.5f);
  PlayerController* friendly = AddPlayer(1.0f);
  // A fighter with a second collider on the ray is still one.
  enemy->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.4f, 0.4f), glm::vec2(0.0f, 0.5f));
  auto* rush = p->gameObject().AddComponent<SkillFastMoveHelper>();
  rush->rayLength = 2.0f;
  rush->rayOrigionl = Point(0.0f, 0.5f);
  Settle();
  EXPECT_EQ(rush->GetIntDirection(), 1);
  Frames(5);
  EXPECT_EQ(sounds->soundCount(), 0);  // off until the animation switches it on
  const float health = enemyHealth.value;
  rush->StartFastMove();
  Frames(3);
  EXPECT_EQ(sounds->soundCount(), 3);
  EXPECT_FLOAT_EQ(enemyHealth.value, health);
  EXPECT_EQ(friendly->currentState, State::IDLE);
  rush->StopFastMove();
  Frames(3);
  EXPECT_EQ(sounds->soundCount(), 3);
}

}  // namespace
}  // namespace tempest::game::testing
