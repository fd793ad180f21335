#pragma once
// A headless fight for AI tests: the fighter tests' world, every fighter with the brain its
// template gives it (AI and DefendAI, both off), the player's fighter (tagged "Player" as its
// collider must be) and an enemy fighter whose AI runs on a tuning record of round numbers.
// Tests script the world's random draws to pick each branch.
#include <string>

#include "game/ai/ai.h"
#include "game/ai/ai_info.h"
#include "game/ai/defend_ai.h"
#include "game/fighter/skill_status.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {

// A draw that sends Random::Range(1, n) to k.
inline float Pick(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// Fighters with their brains, switched off until a test hands a fighter to its AI.
class AiFightTest : public FightTest {
 protected:
  void AddUpperParts(engine::GameObject& root) override {
    root.AddComponent<AI>()->SetEnabled(false);
    // The defend reflex (on for the enemy from its first frame) would send the fighter back to
    // IDLE after timeDefend; tests keep it out of the way.
    auto* reflex = root.AddComponent<DefendAI>();
    reflex->timeDefend = 1e6f;
    reflex->SetEnabled(false);
  }
};

class AiTest : public AiFightTest {
 protected:
  AiTest() {
    info.atkViewLength = 1.5f;
    info.minX = -6.0f;
    info.maxX = 6.0f;
    info.maxTimeChangeDirection = 4;
    info.minDangerDistance = 3.0f;
    info.maxDangerDistance = 5.0f;
    info.dashAtkDistance = 4.0f;
    info.closeDistance = 1.5f;
    info.timeAfterSkill = 1.0f;
    info.dangerDistance = 4.0f;
    info.jumpbackDistance = 1.5f;
    info.idleCooldown = 2.0f;
    info.delaySwitchDirectionAttack = 0.5f;
    info.delaySwitchDirectionSkill = 0.5f;
    info.delayChangeBehaviourAfterRunaway = 0.5f;
    info.delayTimeAfterTeleport = 0.5f;
    // Every chance at one half, so a draw of 0.5 shows which side of each comparison it is on.
    info.percentDefend = info.percentUseSKillIfAvailable = info.percentDefendSpecialSkill = 0.5f;
    info.percentDashAtk = info.percentDogleSkill = info.percentUseSkillWhileEnemyUnGetDamage = 0.5f;
    info.percentChargeWhileIdle = info.percentJumpWhileRunAway = 0.5f;
    info.percentTeleportWhenTouchEdge = 0.2f;
    info.percentJumpWhenTouchEdge = 0.5f;
    info.percentChargeWhenTouchEdge = 0.8f;
  }

  // The player at `playerX` facing right, the enemy at `enemyX` facing `enemyFaceRight`, its
  // AI and defence reflex running (the reflex's return to IDLE kept out of the way).
  void Fight(float playerX, float enemyX, bool enemyFaceRight = false) {
    AddArena(-8.0f, 8.0f);
    p = AddPlayer(playerX, true);
    p->gameObject().SetTag("Player");
    e = AddEnemy(enemyX, enemyFaceRight);
    ai = e->GetComponent<AI>();
    defend = e->GetComponent<DefendAI>();
    ai->aiInfo = &info;
    defend->timeDefend = reflexReturn;
    ai->enemy = p;
    Settle();
    // The AI's first frame runs suspended, so each test starts it in the behaviour it needs.
    ai->current_behaviour = type_behaviour::DAMAGED;
    ai->SetEnabled(true);
    Frames(1);
    engine::LogRing::Clear();
  }

  // Steps frames until the waiting behaviour routine has finished; the seconds it took.
  float FinishRoutine(float atMost = 10.0f) {
    int frames = 0;
    while (ai->isRunningCoroutine && frames < static_cast<int>(atMost * 60.0f)) {
      Frames(1);
      ++frames;
    }
    EXPECT_FALSE(ai->isRunningCoroutine) << "the behaviour routine still waits";
    return static_cast<float>(frames) / 60.0f;
  }

  // Steps frames until `done` (at most `atMost` seconds); the seconds it took.
  template <class Done>
  float Until(Done done, float atMost = 10.0f) {
    int frames = 0;
    while (!done() && frames < static_cast<int>(atMost * 60.0f)) {
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(done()) << "still waiting after " << atMost << " s";
    return static_cast<float>(frames) / 60.0f;
  }

  // Queues the draws a step should make, then a marker: DrawsUsed() is true when the step made
  // exactly those draws, no fewer and no more.
  void Script(std::vector<float> draws) {
    draws.push_back(kMarker);
    world.random().Script(draws);
  }
  bool DrawsUsed() {
    const bool exact = world.random().Value() == kMarker;
    world.random().Seed(1);  // drops whatever a failed case left queued
    return exact;
  }
  static constexpr float kMarker = 0.123456f;
  // Skill slot n (1-3) of a fighter ready, or on a long cooldown again.
  static void Ready(PlayerController& pc, int n, bool ready = true) {
    SkillStatus& s = *pc.skillStatus[static_cast<std::size_t>(n - 1)];
    if (ready) {
      s.cooldown = 0.0f;
      s.canUseSkill = true;
    } else {
      s.UseSkill();
    }
  }
  static void Place(PlayerController& pc, float x) { pc.transform().SetPosition({x, 0.0f, 0.0f}); }

  AIInfo info;
  /// The reflex's return to IDLE; out of the way unless a test wants it.
  float reflexReturn = 1000.0f;
  PlayerController* p = nullptr;
  PlayerController* e = nullptr;
  AI* ai = nullptr;
  DefendAI* defend = nullptr;
};

}  // namespace tempest::game::testing
