#pragma once
// A headless fight for fighter tests: a world with physics, animation and scripted input, a
// ground, the shared values and fighters built the way the Tarvo template builds them, with
// round tuning numbers the tests can reason about. The fighter's own parts only: a fixture of a
// module above the fighter adds its parts (the AI, the skill helpers) through AddUpperParts,
// and its fight through UseArena.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_reader.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/data/game_mod_data.h"
#include "game/data/game_mode_config.h"
#include "game/effects/ghosting_container.h"
#include "game/effects/time_stop.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/push_forward.h"
#include "game/fighter/skill_status.h"
#include "tests/game/fighter/test_arena.h"
#include "tests/game/fighter/test_controls.h"
#include "tests/support/fight_ground.h"

namespace tempest::game::testing {

using State = PlayerController::type_state;

// Every state the fighter plays; clips long enough that nothing ends by itself unless a test
// plays it out. Defend holds isDefend and JumpAttack holds isJumpingAtk, as the real clips do.
inline std::shared_ptr<const engine::AnimatorController> TestController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    nlohmann::json states = nlohmann::json::array();
    auto add = [&](const std::string& name, nlohmann::json clip) { states.push_back({{"name", name}, {"clip", clip}}); };
    for (const char* loop : {"Idle", "Move", "FastMove", "Charge"}) add(loop, {{"loop", true}, {"length", 1.0}});
    for (const char* once : {"Jump", "Attack1", "Attack2", "Attack3", "Damaged", "Die", "Teleport", "Skill1",
                             "Skill2", "Skill3", "Start"})
      add(once, {{"length", 10.0}});
    add("Defend", {{"loop", true}, {"length", 1.0}, {"hold", "isDefend"}});
    add("JumpAttack", {{"length", 10.0}, {"hold", "isJumpingAtk"}});
    engine::ContentIssues issues("test.controller.json", nullptr);
    return engine::ReadAnimatorController({{"default", "Idle"}, {"states", states}}, issues,
                                           [](std::string_view, const std::string&) { return nullptr; });
  }();
  return controller;
}

struct FighterSetup {
  type_object side = type_object::PLAYER;
  float x = 0.0f;
  bool faceRight = true;
  std::string name;
};

class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    GameModData::gameMode = GameMode::SOLO;
    tempest::testing::SetUpFightGround(world);
    maxHealth.value = 100.0f;
    maxStamina.value = 10.0f;
    fastMoveCost.value = 1.0f;
  }
  ~FightTest() override { GameModData::gameMode = GameMode::SOLO; }

  // Parts of the modules above the fighter that a derived fixture puts on each fighter, where
  // the templates put them: after the fighter's own effects, before its controller.
  virtual void AddUpperParts(engine::GameObject& /*root*/) {}

  engine::ScriptedInput& input() { return *world.GetSystem<engine::InputSystem>()->scripted(); }

  // A fighter as the template makes it, its side set before its first frame.
  template <class T = PlayerController>
  T* AddFighter(FighterSetup setup) {
    auto root = std::make_unique<engine::GameObject>(
        setup.name.empty() ? (setup.side == type_object::PLAYER ? "Player" : "Enemy") : setup.name);
    root->transform().SetLocalPosition({setup.x, 0.0f, 0.0f});
    root->transform().SetLocalEulerAngles({0.0f, setup.faceRight ? 0.0f : 180.0f, 0.0f});
    auto* rb = root->AddComponent<engine::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(2.0f);
    root->AddComponent<engine::BoxCollider2D>(glm::vec2(0.8f, 1.8f), glm::vec2(0.0f, 0.9f));
    auto* anim = root->AddComponent<engine::Animator>();
    anim->SetController(TestController());
    root->AddComponent<TimeStop>();
    root->AddComponent<GhostingContainer>();
    auto* push = root->AddComponent<PushForward>();
    push->pushForwardSpeed = 3.0f;
    push->rayCastLength = 1.0f;
    push->pushTime = 0.1f;
    AddUpperParts(*root);
    T* pc = root->AddComponent<T>();
    pc->currentTypeObject = setup.side;
    pc->max_health = &maxHealth;
    pc->max_stamina = &maxStamina;
    pc->playerHealthData = &playerHealth;
    pc->enemyHealthData = &enemyHealth;
    pc->playerStaminaData = &playerStamina;
    pc->enemyStaminaData = &enemyStamina;
    pc->normalMoveSpeed = 3.0f;
    pc->fastMoveSpeed = 6.0f;
    pc->jumpForce = 600.0f;
    pc->shockXForce = 200.0f;
    pc->shockYFoce = 300.0f;
    pc->pushBackForce = 120.0f;
    pc->lightPushBackForce = 60.0f;
    pc->maxTypeAtk = 3;
    pc->MAX_COMBO_TIME = 1.0f;
    pc->delayTimeAtk = 0.3f;
    pc->attackLength = 1.2f;
    pc->attackAngle = 10.0f;
    pc->attackDamages = {2.0f, 3.0f, 5.0f};
    pc->skillAttackDamages = {10.0f, 20.0f, 30.0f};
    pc->stunDelay = 0.5f;
    pc->shockDelay = 1.0f;
    pc->maxNumJump = 2;
    pc->defendValue = 0.5f;
    pc->recoverDefendSpeed = 0.0f;  // tests that need regain turn it on
    pc->rightRotationY = 0;
    pc->leftRotationY = 180;
    pc->dashTime = 0.5f;
    pc->dashSpeed = 10.0f;
    pc->dashAtkLength = 1.0f;
    SetField(*pc, "fastMoveStaminaConsume", &fastMoveCost);
    for (int i = 1; i <= 3; ++i) {
      auto slot = std::make_unique<engine::GameObject>("Skill" + std::to_string(i));
      auto* s = slot->AddComponent<SkillStatus>();
      s->indexSkill = i;
      s->MAX_COOLDOWN = 10.0f;
      s->fastChargeSpeed = 3.0f;
      pc->skillStatus.push_back(s);
      root->AddChild(std::move(slot));
    }
    world.Adopt(std::move(root));
    fighters_.push_back(pc);
    if (arena_) Enlist(*pc);
    return pc;
  }

  PlayerController* AddPlayer(float x = 0.0f, bool faceRight = true) { return AddFighter({type_object::PLAYER, x, faceRight, ""}); }
  PlayerController* AddEnemy(float x = 1.0f, bool faceRight = false) { return AddFighter({type_object::ENEMY, x, faceRight, ""}); }

  // A fight with stage bounds and the given mode, whose player's side is driven by controls
  // that have started.
  TestArena* AddArena(float minX = -8.0f, float maxX = 8.0f, GameMode mode = GameMode::SOLO) {
    auto o = std::make_unique<engine::GameObject>("Match");
    auto* arena = o->AddComponent<TestArena>();
    arena->minPointX = minX;
    arena->maxPointX = maxX;
    arena->mode = mode;
    auto* controls = o->AddComponent<TestControls>();
    world.Adopt(std::move(o));
    UseArena(*arena, controls);
    return arena;
  }

  // Makes `arena` the fight of every fighter, those made already and those to come; `controls`
  // (none when null) drive the player's side.
  void UseArena(FightArena& arena, FighterControls* controls) {
    arena_ = &arena;
    controls_ = controls;
    for (PlayerController* pc : fighters_) Enlist(*pc);
  }

  // Hands a fighter its fight as the spawner does: the arena, and the player's side its controls.
  virtual void Enlist(PlayerController& pc) {
    pc.arena = arena_;
    if (pc.currentTypeObject == type_object::PLAYER) pc.controls = controls_;
  }

  // Sets an editor field by its content name, as a template would.
  template <class V>
  static void SetField(engine::Component& c, const char* name, V value) {
    struct Setter : engine::FieldVisitor {
      const char* name;
      V value;
      void VisitFloat(const char* n, float& f) override {
        if constexpr (std::is_same_v<V, float>)
          if (n && std::string_view(n) == name) f = value;
      }
      void VisitAssetRef(const char* n, engine::AssetRefBase& ref) override {
        if constexpr (std::is_pointer_v<V>)
          if (n && std::string_view(n) == name) ref.Reset(value);
      }
    } setter;
    setter.name = name;
    setter.value = value;
    c.VisitFields(setter);
  }

  void Frames(int n = 1) { engine::HeadlessRunner(world).Run(n); }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
  // Lets a fresh fighter have its first frame and settle on the ground.
  void Settle() { Frames(3); }
  // Runs until the fighter is out of STUN (ten seconds at most).
  void RunUntilRecovered(const PlayerController& pc) {
    engine::HeadlessRunner(world).RunUntil([&] { return pc.currentState != State::STUN; }, 600);
  }

  static std::string Playing(const PlayerController& pc) {
    const engine::Animator* a = pc.animator.get();
    return a ? a->GetCurrentStateName() : std::string();
  }
  static float X(const PlayerController& pc) { return pc.transform().position().x; }
  static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

  // The shared values outlive the world whose fighters point at them.
  FloatValue playerHealth, enemyHealth, maxHealth, playerStamina, enemyStamina, maxStamina, fastMoveCost;
  GameModeConfig modeConfig;
  engine::World world;
  std::vector<PlayerController*> fighters_;
  FightArena* arena_ = nullptr;
  FighterControls* controls_ = nullptr;
};

}  // namespace tempest::game::testing
