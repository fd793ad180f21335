/*
 * Writes the fight's part of a trace line as JSON. WriteFight is the registered entry point: it
 * finds the game controller and the fighters, then hands them to one writer per section, from
 * fighters and skills to camera, HUD and sounds. What is absent still leaves a trace as null,
 * false or an empty array in most sections, so a reader can tell it from a hidden or idle one.
 * Each object or array begun must be ended in the same writer, and early returns therefore come
 * before the Begin call.
 */
#include "game/debug/fight_trace.h"

#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer_system.h"
#include "engine/replay/trace_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ai/ai.h"
#include "game/audio/sound_manager.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/effects/ghosting_container.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/character_manager.h"
#include "game/match/damage_counter.h"
#include "game/match/game_controller.h"
#include "game/match/game_result_panel.h"
#include "game/match/game_ui_controller.h"
#include "game/match/health_bar.h"
#include "game/match/ready_text_script.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {
namespace {

using engine::JsonLine;

// A scene's registered component when it lives in `world` (another world's, or a destroyed
// one, reads as none).
template <class T>
T* InWorld(const engine::Ref<T>& ref, const engine::World& world) {
  T* t = ref.get();
  return t && t->world() == &world ? t : nullptr;
}

template <class T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  const T* t = ref.get();
  return t ? &t->gameObject() : nullptr;
}
// A reference to a game object is already the object, so it needs this overload; being no
// template, it is preferred over the one above.
const engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& ref) { return ref.get(); }

// A missing object is written as false, the same as a hidden one, so the key is present either
// way.
template <class R>
void Shown(JsonLine& line, std::string_view key, const R& ref) {
  const engine::GameObject* o = ObjectOf(ref);
  line.Field(key, o && o->activeInHierarchy());
}

// The fight's fighters: the spawner's holder, or every fighter in scenes without one (the
// tutorial).
const std::vector<PlayerController*>& Fighters(engine::World& world) {
  // The buffer is kept between calls to reuse its storage. The returned reference shows the latest
  // call's list, so a second call changes what an earlier caller still holds.
  static std::vector<PlayerController*> fighters;
  fighters.clear();
  const CharacterManager* manager = CharacterManager::instance.get();
  const CharacterHolder* holder = manager ? manager->characterHolder.get() : nullptr;
  if (holder) {
    // Players come before enemies, which fixes the order in the trace; empty references are
    // skipped.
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
  line.Field("layer", engine::LayerMask::LayerToName(f.gameObject().layer()));
  line.Field("currentState", engine::EnumToString(f.currentState));
  const engine::Animator* animator = f.animator.get();
  // Both branches are made string views so that the conditional has one type; without an animator
  // the name is empty.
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
  // Empty slots are left out and later ones move up: with the second of three slots empty, the
  // array has two numbers and the last belongs to the third slot.
  for (const auto& slot : f.skillStatus)
    if (const SkillStatus* s = slot.get()) line.Element(s->cooldown);
  line.EndArray();
  // The cast gives null for a missing controller or one of another type. A disabled AI is written
  // as null too, as happens to an enemy whose AI the EnemySeat has switched off.
  const AI* ai = dynamic_cast<const AI*>(f.aiController.get());
  if (ai && ai->isActiveAndEnabled())
    line.Field("ai", engine::EnumToString(ai->current_behaviour));
  else
    line.NullField("ai");
  line.EndObject();
}

void WriteSkills(engine::World& world, JsonLine& line) {
  line.BeginArray("skills");
  for (SkillObjectMareth* s : SkillObjectMareth::Enabled()) {
    // The enabled list is not tied to one world, so objects of another world are filtered out here
    // along with inactive ones.
    if (s->world() != &world || !s->gameObject().activeInHierarchy()) continue;
    line.BeginObject();
    line.Field("type", s->TypeName());
    line.Field("side", engine::EnumToString(s->skillType));
    const glm::vec3 p = s->transform().position();
    line.Field("position", glm::vec2(p.x, p.y));
    // The three extra keys appear for this type alone; readers must expect them to be missing on
    // other skills.
    if (const auto* beam = dynamic_cast<const KelmoSkillObject*>(s)) {
      line.Field("size", beam->currentSize);
      line.Field("locked", beam->isLocked());
      line.Field("power", beam->currentStrugglePower());
    }
    line.EndObject();
  }
  line.EndArray();
}

void Effect(JsonLine& line, std::string_view type, glm::vec3 at) {
  line.BeginObject();
  line.Field("type", type);
  line.Field("position", glm::vec2(at.x, at.y));
  line.EndObject();
}

// Gathers two sources into one array: started ghost trails, placed at their fighter, and the
// renderer's particle systems, named after their object. Without a renderer system just the trails
// are listed.
void WriteEffects(engine::World& world, JsonLine& line, const std::vector<PlayerController*>& fighters) {
  line.BeginArray("effects");
  for (const PlayerController* f : fighters)
    if (const GhostingContainer* trail = f->ghostTrail().get(); trail && trail->hasStarted())
      Effect(line, "ghostTrail", f->transform().position());
  // A system that has stopped emitting is still listed while some of its particles remain, so an
  // effect leaves the trace when its last particle is gone.
  if (const auto* renderer = world.GetSystem<engine::RendererSystem>())
    for (const engine::ParticleSystem* p : renderer->particleSystems())
      if (p->gameObject().activeInHierarchy() && (p->isPlaying() || p->particleCount() > 0))
        Effect(line, p->gameObject().name(), p->transform().position());
  line.EndArray();
}

void WriteCamera(const engine::World& world, JsonLine& line, const GameController* gc) {
  const CameraFocus* focus = InWorld(CameraFocus::Instance, world);
  // The main camera is used only when this world has no CameraFocus. It is looked up statically
  // and may belong to another world, hence the check that follows.
  const engine::Camera* camera = focus ? focus->fightCamera() : engine::Camera::main();
  if (!camera || camera->world() != &world) {
    line.NullField("camera");
    return;
  }
  line.BeginObject("camera");
  const glm::vec3 p = camera->transform().position();
  line.Field("position", glm::vec2(p.x, p.y));
  line.Field("size", camera->orthographicSize);
  line.Field("closeUp", focus && focus->inCloseUp());
  const CameraShaker* shaker = gc ? gc->cameraShaker.get() : nullptr;
  // A shake counts while it loops or has time left: a duration of 0.0 without isLoop reads as
  // false even if the shaker is enabled.
  line.Field("shaking", shaker && shaker->enabled() && (shaker->isLoop || shaker->shakeDuration > 0.0f));
  line.EndObject();
}

void WriteBar(JsonLine& line, const char* side, const HealthBar* bar) {
  // A missing bar adds no element, so "bars" can hold fewer than two; readers should go by "side",
  // not by position.
  if (!bar) return;
  line.BeginObject();
  line.Field("side", side);
  const engine::Image* health = bar->healthSlider.get();
  const engine::Image* energy = bar->energySlider.get();
  // This is the fill of the bar's image, not the fighter's own health, so the two can be compared
  // when the display is in doubt.
  line.Field("health", health ? health->fillAmount : 0.0f);
  line.Field("stamina", energy ? energy->fillAmount : 0.0f);
  line.BeginArray("skillsReady");
  // Slots count from 1, so element 0 of the array is slot 1 and element 2 is slot 3.
  for (int slot = 1; slot <= 3; ++slot) line.Element(bar->IsSkillReady(slot));
  line.EndArray();
  line.EndObject();
}

void WriteDamageCounter(JsonLine& line, const char* side, const DamageCounter* counter) {
  const engine::Text* text = counter ? counter->damageCounterTxt.get() : nullptr;
  if (!text) return;
  line.BeginObject();
  line.Field("side", side);
  // The text is written even while hidden; "shown" tells whether it can be seen.
  line.Field("shown", text->isActiveAndEnabled());
  line.Field("text", text->text());
  line.EndObject();
}

void WriteResult(JsonLine& line, const GameResultPanel* result) {
  if (!result || !result->gameObject().activeInHierarchy()) {
    line.NullField("result");
    return;
  }
  line.BeginObject("result");
  const engine::Text* title = result->titleTxt.get();
  line.Field("title", title ? std::string_view(title->text()) : std::string_view());
  int stars = 0;
  // A star counts as won when its image carries the sprite named like starOnSprite: with two of
  // three images so set, the result is 2.
  for (const auto& ref : result->starsImg)
    if (const engine::Image* star = ref.get(); star && star->sprite.name == result->starOnSprite.name) ++stars;
  line.Field("stars", stars);
  line.EndObject();
}

void WriteHud(const engine::World& world, JsonLine& line, const GameController* gc) {
  const GameUIController* ui = gc ? gc->gameUIController.get() : nullptr;
  if (!ui) {
    line.NullField("hud");
    return;
  }
  line.BeginObject("hud");
  line.BeginArray("bars");
  WriteBar(line, "PLAYER", ui->playerHealthBar.get());
  WriteBar(line, "ENEMY", ui->enemyHealthBar.get());
  line.EndArray();
  line.BeginArray("damageCounters");
  // With no manager in this world the array stays empty, but it is still begun and ended.
  if (const CharacterManager* cm = InWorld(CharacterManager::instance, world)) {
    WriteDamageCounter(line, "PLAYER", cm->playerDamageCounter.get());
    WriteDamageCounter(line, "ENEMY", cm->enemyDamageCounter.get());
  }
  line.EndArray();
  const InputController* pad = InWorld(InputController::instance, world);
  line.BeginObject("panels");
  line.Field("touchPad", pad && pad->gameObject().activeInHierarchy());
  Shown(line, "readyText", ui->readyText);
  Shown(line, "pause", ui->pausePanel);
  Shown(line, "help", ui->helpPanel);
  Shown(line, "result", ui->gameoverPanel);
  line.EndObject();
  line.BeginObject("buttons");
  Shown(line, "pause", ui->pauseBtn);
  Shown(line, "resume", ui->resumeBtn);
  Shown(line, "help", ui->helpBtn);
  Shown(line, "quit", ui->quitBtn);
  Shown(line, "floatingDefend", ui->floatingDefendButton);
  // An empty reference stands in for each button when there is no touch pad, so all the button
  // keys are still written, as false.
  const engine::Ref<engine::Button> none;
  Shown(line, "attack", pad ? pad->btnAtk : none);
  Shown(line, "jump", pad ? pad->btnJump : none);
  Shown(line, "dash", pad ? pad->dashAtkButton : none);
  Shown(line, "defend", pad ? pad->btnDefend : none);
  Shown(line, "charge", pad ? pad->btnCharge : none);
  Shown(line, "teleport", pad ? pad->btnTeleport : none);
  Shown(line, "skill1", pad ? pad->btnSkill1 : none);
  Shown(line, "skill2", pad ? pad->btnSkill2 : none);
  Shown(line, "skill3", pad ? pad->btnSkill3 : none);
  line.EndObject();
  WriteResult(line, ui->gameoverPanel.get());
  line.EndObject();
}

void WriteSounds(const engine::World& world, JsonLine& line) {
  line.BeginArray("sounds");
  if (const SoundManager* sounds = InWorld(SoundManager::Instance, world))
    for (const std::string& name : sounds->soundsThisFrame()) line.Element(std::string_view(name));
  line.EndArray();
}

// Runs once per trace line. The fighter list is fetched once and shared by the fighter and effect
// writers, and a null controller gives NullState here and null for the HUD.
void WriteFight(engine::World& world, JsonLine& line) {
  const GameController* gc = InWorld(GameController::Instance, world);
  line.Field("state", engine::EnumToString(gc ? gc->state() : GameState::NullState));
  const std::vector<PlayerController*>& fighters = Fighters(world);
  line.BeginArray("fighters");
  for (PlayerController* f : fighters) WriteFighter(line, *f);
  line.EndArray();
  WriteSkills(world, line);
  WriteEffects(world, line, fighters);
  WriteCamera(world, line, gc);
  WriteHud(world, line, gc);
  WriteSounds(world, line);
}

}  // namespace

void RegisterFightTrace() { engine::TraceRegistry::Add("fight", WriteFight); }

}  // namespace tempest::game
