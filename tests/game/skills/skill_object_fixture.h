#pragma once
// A headless skill fight: fighters standing on a ground, skill objects built the way the skill
// templates build them (a trigger collider on the "Skill" layer, a sprite, an animator with a
// "Fly" and an "Explosion" state, the skill component's fields read from JSON), a camera that
// sees the middle of the stage, and the run's sound manager, whose record tells the bangs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_reader.h"
#include "engine/anim/animator.h"
#include "engine/content/content_error.h"
#include "engine/content/content_registry.h"
#include "engine/content/json_field_reader.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/mareth_sound_manager.h"
#include "game/audio/sound_manager.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_object_mareth.h"
#include "game/skills/skill_types.h"
#include "tests/support/fight_ground.h"

namespace tempest::game::testing {

using State = PlayerController::type_state;

// A fighter that notes every blow dealt to it ("light 5", "strong 7"), then takes it as any
// fighter does, protections and all.
class TargetFighter : public PlayerController {
 public:
  using PlayerController::GetStrongAttack;
  void GetLightAttack(float damage, bool isPushBackward) override {
    Note("light", damage);
    PlayerController::GetLightAttack(damage, isPushBackward);
  }
  void GetStrongAttack(float damage) override {
    Note("strong", damage);
    PlayerController::GetStrongAttack(damage);
  }
  /// The blows so far, comma separated.
  std::string blows;

 private:
  void Note(const char* kind, float damage) {
    if (!blows.empty()) blows += ", ";
    blows += std::string(kind) + " " + std::to_string(static_cast<int>(damage));
  }
};

struct SkillSetup {
  const char* type = "SkillObjectMareth";
  type_object side = type_object::PLAYER;
  glm::vec2 at{0.0f, 1.0f};
  bool faceRight = true;
  /// The skill component's fields, as a template's component entry writes them.
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  /// The events of the "Explosion" state (0.5 s long).
  nlohmann::json explosionEvents = nlohmann::json::array();
  /// Trigger shapes: a box of this size (none when 0) and a circle of this radius (none when 0).
  glm::vec2 box{0.6f, 0.6f};
  float circle = 0.0f;
};

// One fight; table rows make one each, so no row sees another's objects.
class SkillFight {
 public:
  SkillFight() {
    engine::LogRing::SetEcho(false);
    engine::LogRing::Clear();
    RegisterSkillTypes(registry);
    tempest::testing::SetUpFightGround(world);
    world.AddSystem<engine::RendererSystem>().SetDrawEnabled(false);
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0.0f, 2.0f, -10.0f});
    camera->AddComponent<engine::Camera>();  // sees x in about [-8.9, 8.9]
    sounds = world.CreateObject("Sounds")->AddComponent<SoundManager>();
    bangs = world.CreateObject("Bangs")->AddComponent<MarethSoundManager>();
    maxHealth.value = 100.0f;
    maxStamina.value = 10.0f;
  }

  // A fighter standing at x, facing right or left, its side taken on its first frame.
  TargetFighter* AddFighter(type_object side, float x, bool faceRight = true) {
    auto root = std::make_unique<engine::GameObject>(side == type_object::PLAYER ? "Player" : "Enemy");
    root->transform().SetLocalPosition({x, 0.0f, 0.0f});
    root->transform().SetLocalEulerAngles({0.0f, faceRight ? 0.0f : 180.0f, 0.0f});
    auto* rb = root->AddComponent<engine::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(2.0f);
    root->AddComponent<engine::BoxCollider2D>(glm::vec2(0.8f, 1.8f), glm::vec2(0.0f, 0.9f));
    root->AddComponent<engine::Animator>()->SetController(Controller({"Idle", "Damaged", "Die"}, {}));
    auto* pc = root->AddComponent<TargetFighter>();
    pc->currentTypeObject = side;
    FloatValue& own = values_.emplace_back();
    pc->max_health = &maxHealth;
    pc->max_stamina = &maxStamina;
    pc->playerHealthData = pc->enemyHealthData = &own;
    pc->playerStaminaData = pc->enemyStaminaData = &values_.emplace_back();
    pc->stunDelay = 0.5f;
    pc->shockDelay = 1.0f;
    pc->rightRotationY = 0;
    pc->leftRotationY = 180;
    world.Adopt(std::move(root));
    return pc;
  }

  // A skill object as a template makes it, its side set as a summon sets it.
  template <class T = SkillObjectMareth>
  T* AddSkill(const SkillSetup& s) {
    auto root = std::make_unique<engine::GameObject>(s.type);
    root->SetLayer(engine::LayerMask::NameToLayer("Skill"));
    root->transform().SetLocalPosition({s.at, 0.0f});
    root->transform().SetLocalEulerAngles({0.0f, s.faceRight ? 0.0f : 180.0f, 0.0f});
    if (s.box.x > 0.0f) root->AddComponent<engine::BoxCollider2D>(s.box, glm::vec2(0.0f), true);
    if (s.circle > 0.0f) root->AddComponent<engine::CircleCollider2D>(s.circle, glm::vec2(0.0f), true);
    root->AddComponent<engine::SpriteRenderer>();
    root->AddComponent<engine::Animator>()->SetController(Controller({"Fly"}, s.explosionEvents));
    engine::Component* c = root->AddComponent(registry.CreateComponent(s.type));
    std::vector<engine::ContentError> errors;
    engine::ContentIssues issues("skill.json", &errors, false);
    engine::ReadContext context;
    context.issues = &issues;
    engine::JsonFieldReader(s.fields, "", context).Read([&](engine::FieldVisitor& v) { c->VisitFields(v); });
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    T* skill = dynamic_cast<T*>(c);
    skill->skillType = s.side;
    world.Adopt(std::move(root));
    return skill;
  }

  // Looping states, and an "Explosion" of 0.5 s with the given events.
  static std::shared_ptr<const engine::AnimatorController> Controller(std::initializer_list<const char*> loops,
                                                                       const nlohmann::json& explosionEvents) {
    nlohmann::json states = nlohmann::json::array();
    for (const char* name : loops) states.push_back({{"name", name}, {"clip", {{"loop", true}, {"length", 1.0}}}});
    states.push_back({{"name", "Explosion"}, {"clip", {{"length", 0.5}, {"events", explosionEvents}}}});
    engine::ContentIssues issues("test.controller.json", nullptr);
    return engine::ReadAnimatorController({{"states", states}}, issues,
                                          [](std::string_view, const std::string&) { return nullptr; });
  }

  void Frames(int n = 1) { engine::HeadlessRunner(world).Run(n); }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
  // Runs frames until `done` holds (at most two seconds); true when it did.
  template <class F>
  bool Until(F done) {
    for (int i = 0; i < 120 && !done(); ++i) Frames(1);
    return done();
  }
  // Lets fresh fighters take their side and stand.
  void Settle() { Frames(2); }

  static int Facing(const PlayerController& pc) { return pc.GetIntDirection(); }
  static std::string Playing(const SkillObjectMareth& s) {
    return s.GetComponent<engine::Animator>()->GetCurrentStateName();
  }

  engine::ContentRegistry registry;
  FloatValue maxHealth, maxStamina;
  std::deque<FloatValue> values_;  // each fighter's own health and stamina; they outlive the world
  engine::World world;
  SoundManager* sounds = nullptr;
  MarethSoundManager* bangs = nullptr;  // the clash bangs
  /// Every sound the skills made, the clash bangs included.
  int SoundCount() const { return sounds->soundCount() + bangs->soundCount(); }
};

class SkillObjectTest : public ::testing::Test, public SkillFight {};

}  // namespace tempest::game::testing
