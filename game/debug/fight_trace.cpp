#include "game/debug/fight_trace.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/replay/trace_writer.h"
#include "game/ai/ai.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/game_controller.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {
namespace {

using engine::JsonLine;

// Finds the fight's fighters and skill objects each traced tick without a failed dynamic_cast
// per component: whether a component type is a skill object is worked out once per type.
class FightScan {
 public:
  FightScan() {
    fighters_.reserve(8);
    skills_.reserve(64);
  }

  const std::vector<PlayerController*>& fighters(engine::World& world) {
    fighters_.clear();
    const CharacterManager* manager = CharacterManager::instance.get();
    const CharacterHolder* holder = manager ? manager->characterHolder.get() : nullptr;
    if (holder) {
      for (const auto* side : {&holder->players, &holder->enemies})
        for (const auto& ref : *side)
          if (PlayerController* f = ref.get()) fighters_.push_back(f);
    } else {
      world.FindObjectsOfType(fighters_);  // scenes without a spawner (the tutorial)
    }
    return fighters_;
  }

  const std::vector<SkillObjectMareth*>& skills(engine::World& world) {
    skills_.clear();
    for (engine::Component* c : world.components()) {
      if (!c || !IsSkill(*c)) continue;
      if (!c->gameObject().activeInHierarchy() || c->gameObject().isBeingDestroyed()) continue;
      skills_.push_back(static_cast<SkillObjectMareth*>(c));
    }
    return skills_;
  }

 private:
  bool IsSkill(engine::Component& c) {
    const std::type_info* type = &typeid(c);
    for (const auto& [known, skill] : types_)
      if (known == type) return skill;
    const bool skill = dynamic_cast<SkillObjectMareth*>(&c) != nullptr;
    types_.emplace_back(type, skill);
    return skill;
  }

  std::vector<PlayerController*> fighters_;
  std::vector<SkillObjectMareth*> skills_;
  std::vector<std::pair<const std::type_info*, bool>> types_;
};

void WriteFighter(JsonLine& line, PlayerController& f) {
  line.BeginObject();
  line.Field("side", engine::EnumToString(f.currentTypeObject));
  line.Field("name", f.gameObject().name());
  const glm::vec3 p = f.transform().position();
  line.Field("position", glm::vec2(p.x, p.y));
  line.Field("facing", f.GetIntDirection());
  line.Field("currentState", engine::EnumToString(f.currentState));
  const engine::Animator* animator = f.animator.get();
  line.Field("animation", animator ? std::string_view(animator->GetCurrentStateName()) : std::string_view());
  line.Field("health", f.health ? f.health->value : 0.0f);
  line.Field("stamina", f.stamina ? f.stamina->value : 0.0f);
  line.Field("isJumping", f.isJumping);
  line.Field("isDefend", f.isDefend);
  line.BeginObject("protections");
  line.Field("isImmortal", f.isImmortal);
  line.Field("unShockable", f.unShockable);
  line.Field("unGetDamageWhileLying", f.unGetDamageWhileLying);
  line.EndObject();
  line.BeginArray("cooldowns");
  for (const auto& slot : f.skillStatus)
    if (const SkillStatus* s = slot.get()) line.Element(s->cooldown);
  line.EndArray();
  const AI* ai = f.aiController.get();
  if (ai && ai->isActiveAndEnabled())
    line.Field("ai", engine::EnumToString(ai->current_behaviour));
  else
    line.NullField("ai");
  line.EndObject();
}

void WriteFight(engine::World& world, JsonLine& line) {
  static FightScan scan;
  const GameController* gc = GameController::Instance.get();
  line.Field("state", engine::EnumToString(gc ? gc->state() : GameState::NullState));
  line.BeginArray("fighters");
  for (PlayerController* f : scan.fighters(world)) WriteFighter(line, *f);
  line.EndArray();
  line.BeginArray("skills");
  for (SkillObjectMareth* s : scan.skills(world)) {
    line.BeginObject();
    line.Field("type", s->TypeName());
    line.Field("side", engine::EnumToString(s->skillType));
    const glm::vec3 p = s->transform().position();
    line.Field("position", glm::vec2(p.x, p.y));
    line.EndObject();
  }
  line.EndArray();
}

}  // namespace

void RegisterFightTrace() { engine::TraceRegistry::Add("fight", WriteFight); }

}  // namespace tempest::game
