#include "game/debug/fight_trace.h"

#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/replay/trace_writer.h"
#include "game/ai/ai.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/fighter/character_holder.h"
#include "game/match/character_manager.h"
#include "game/match/game_controller.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {
namespace {

using engine::JsonLine;

// The fight's fighters: the spawner's holder, or every fighter in scenes without one (the
// tutorial).
const std::vector<PlayerController*>& Fighters(engine::World& world) {
  static std::vector<PlayerController*> fighters;
  fighters.clear();
  const CharacterManager* manager = CharacterManager::instance.get();
  const CharacterHolder* holder = manager ? manager->characterHolder.get() : nullptr;
  if (holder) {
    for (const auto* side : {&holder->players, &holder->enemies})
      for (const auto& ref : *side)
        if (PlayerController* f = ref.get()) fighters.push_back(f);
  } else {
    world.FindObjectsOfType(fighters);
  }
  return fighters;
}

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
  const AI* ai = dynamic_cast<const AI*>(f.aiController.get());
  if (ai && ai->isActiveAndEnabled())
    line.Field("ai", engine::EnumToString(ai->current_behaviour));
  else
    line.NullField("ai");
  line.EndObject();
}

void WriteFight(engine::World& world, JsonLine& line) {
  const GameController* gc = GameController::Instance.get();
  line.Field("state", engine::EnumToString(gc ? gc->state() : GameState::NullState));
  line.BeginArray("fighters");
  for (PlayerController* f : Fighters(world)) WriteFighter(line, *f);
  line.EndArray();
  line.BeginArray("skills");
  for (SkillObjectMareth* s : SkillObjectMareth::Enabled()) {
    if (s->world() != &world || !s->gameObject().activeInHierarchy()) continue;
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
