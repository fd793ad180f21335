/*
 * Turns button events into requests on the player's fighter. SetPlayer stores the fighter, moves
 * the cooldown callbacks to its skill slots and, on its first call, adds the entries to the
 * buttons' triggers. From then on an event runs a small handler that looks up the current fighter,
 * so changing fighters needs no new binding. Handlers that begin an action check the tutorial gate
 * first, while release handlers skip it so that a held action can still end. Cooldowns flow the
 * other way, from slot to overlay, and ClickSkill reads the overlay's fill back.
 */
#include "game/controls/input_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/controls/skill_control_group.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"

namespace tempest::game {
namespace {
using State = PlayerController::type_state;
using engine::PointerEventType;
}  // namespace

// Test mode only ever turns control on: without a config, or in another mode, `hasStart` keeps the
// value loaded from the scene.
void InputController::Awake() {
  instance = this;
  if (gameModeConfig && gameModeConfig->IsTestMode()) hasStart = true;
  // A fighter the scene itself names (the sandbox) is driven as a spawned one would be.
  if (PlayerController* p = player.get()) p->controls = this;
}

// The entries are member pointers, so one static table serves any controller; apply an entry to an
// instance to get that instance's button.
const std::array<InputController::ButtonKey, 9> InputController::kButtonKeys = {{
    {&InputController::btnAtk, engine::Key::A},      {&InputController::btnJump, engine::Key::Space},
    {&InputController::dashAtkButton, engine::Key::Q}, {&InputController::btnDefend, engine::Key::G},
    {&InputController::btnCharge, engine::Key::C},   {&InputController::btnTeleport, engine::Key::T},
    {&InputController::btnSkill1, engine::Key::S},   {&InputController::btnSkill2, engine::Key::D},
    {&InputController::btnSkill3, engine::Key::F}}};

// Null empties `player` but leaves the buttons bound; their handlers check for a missing fighter
// at each press.
void InputController::SetPlayer(PlayerController* newPlayer) {
  player = newPlayer;
  if (newPlayer) {
    newPlayer->controls = this;
    WatchSkillSlots(*newPlayer);
  }
  // Binding again would make every press call its handler once more per binding.
  if (!buttonsBound_) AssignButtonEvent();
  buttonsBound_ = true;
}

void InputController::WatchSkillSlots(PlayerController& fighter) {
  // The old callbacks go first, or two fighters' slots would write to the same three overlays. A
  // slot may have died with its fighter, hence the check.
  for (auto& [slot, token] : watchedSlots_)
    if (SkillStatus* s = slot.get()) s->onCooldownChanged.Remove(token);
  watchedSlots_.clear();
  for (const engine::Ref<SkillStatus>& s : fighter.skillStatus) {
    SkillStatus* slot = s.get();
    if (!slot) continue;
    // The callback belongs to the slot and can run after either object is gone, so it captures
    // handles and resolves them on each call.
    const Callback::Token token = slot->onCooldownChanged.Add([shown = s, driven = engine::Ref<PlayerController>(&fighter)] {
      const SkillStatus* st = shown.get();
      const PlayerController* p = driven.get();
      if (!st || !p || p->autoController) return;  // a bot's fighter keeps the overlays as they are
      if (SkillControlGroup* group = SkillControlGroup::instance.get())
        group->UpdateSkillBtnStatus(st->indexSkill - 1, st->CooldownFraction());
    });
    watchedSlots_.emplace_back(s, token);
  }
}

// Reaches the second fighter through the current one's arena, so a fighter must already be set. If
// a link is missing, the current fighter stays. Entry 1 is a fixed choice: a repeated call picks
// it again and does not toggle back.
void InputController::SwitchPlayer() {
  const PlayerController* current = player.get();
  const FightArena* arena = current ? current->arena.get() : nullptr;
  CharacterHolder* holder = arena ? arena->fighters() : nullptr;
  PlayerController* second = holder ? CharacterHolder::At(holder->players, 1) : nullptr;
  if (!second) {
    engine::Log("InputController: no second fighter on the player's side to switch to");
    return;
  }
  SetPlayer(second);
}

// Skills act on a click, the other buttons as soon as they are pressed. Attack, charge and defend
// also need the release, because they last while the button is held.
void InputController::AssignButtonEvent() {
  AddEventTriggerListener(btnSkill1.get(), PointerEventType::PointerClick, [](InputController& c) { c.ClickSkill(1); });
  AddEventTriggerListener(btnSkill2.get(), PointerEventType::PointerClick, [](InputController& c) { c.ClickSkill(2); });
  AddEventTriggerListener(btnSkill3.get(), PointerEventType::PointerClick, [](InputController& c) { c.ClickSkill(3); });
  AddEventTriggerListener(btnAtk.get(), PointerEventType::PointerDown, [](InputController& c) { c.StartAttack(); });
  AddEventTriggerListener(btnAtk.get(), PointerEventType::PointerUp, [](InputController& c) {
    if (PlayerController* p = c.player.get()) p->isDoingCombo = false;
  });
  AddEventTriggerListener(btnJump.get(), PointerEventType::PointerDown, [](InputController& c) { c.Jump(); });
  AddEventTriggerListener(btnCharge.get(), PointerEventType::PointerDown, [](InputController& c) { c.Charge(); });
  AddEventTriggerListener(btnCharge.get(), PointerEventType::PointerUp, [](InputController& c) { c.StopCharge(); });
  AddEventTriggerListener(btnDefend.get(), PointerEventType::PointerDown, [](InputController& c) { c.Defend(); });
  AddEventTriggerListener(btnDefend.get(), PointerEventType::PointerUp, [](InputController& c) { c.StopDefend(); });
  AddEventTriggerListener(btnTeleport.get(), PointerEventType::PointerDown, [](InputController& c) { c.Teleport(); });
  AddEventTriggerListener(dashAtkButton.get(), PointerEventType::PointerDown, [](InputController& c) { c.DashAttack(); });
}

// `handler` is a plain function pointer, so the lambdas passed in cannot capture; they get the
// controller as their argument when the event fires.
void InputController::AddEventTriggerListener(engine::Button* button, PointerEventType type,
                                              void (*handler)(InputController&)) {
  if (!button) return;  // a layout without this button (tests, the tutorial's reduced pad)
  engine::GameObject& object = button->gameObject();
  auto* trigger = object.GetComponent<engine::EventTrigger>();
  if (!trigger) {
    engine::Log("InputController: button '" + object.name() + "' has no EventTrigger; one is added");
    trigger = object.AddComponent<engine::EventTrigger>();
  }
  // The entry holds a handle, not the controller: a button that outlives the controller calls
  // nothing.
  trigger->Add(type, [self = engine::Ref<InputController>(this), handler] {
    if (InputController* c = self.get()) handler(*c);
  });
}

// The flash does not hold back the request: with a fill of 0.4 the overlay flashes and UseSkill
// still runs. An index other than 1 or 2 uses the third overlay.
void InputController::ClickSkill(std::int32_t index) {
  const engine::Ref<engine::Image>& fill = index == 1 ? btnSkill1Fill : index == 2 ? btnSkill2Fill : btnSkill3Fill;
  if (const engine::Image* image = fill.get(); image && image->fillAmount > 0.0f)
    StartRoutine(IEShowSkillNotReady(fill, errorColor, fillSkillBtnColor));
  UseSkill(index);
}

// ALL has no special meaning here; it passes because callers list it. NONE is in no caller's list,
// so it closes every gated button. UseSkill lists ALL alone, so a step that opens a single button
// keeps the skills shut.
bool InputController::GatePasses(std::initializer_list<ButtonActive> open) const {
  if (!gameModeConfig || gameModeConfig->gameMode != GameMode::TUTORIAL) return true;
  for (ButtonActive b : open)
    if (b == currButtonActive) return true;
  return false;
}

float InputController::PlayerStamina() const {
  const PlayerController* p = player.get();
  return p && p->stamina ? p->stamina->value : 0.0f;
}

// A fighter already in the air may attack before the start switch is on. The tap is reported once
// the gate passes, even if no attack follows.
void InputController::StartAttack() {
  if (!GatePasses({ButtonActive::ALL, ButtonActive::ATTACK})) return;
  OnTapSuccess.Invoke();
  PlayerController* p = player.get();
  if (p && (p->isJumping || hasStart)) p->PressAttack();
}

// Checks neither gate nor start switch, so a combo ends even if the tutorial step changed while
// the button was held.
void InputController::FinishAttack() {
  if (PlayerController* p = player.get()) p->isDoingCombo = false;
}

// The tap counts before `hasStart` is checked; in Jump, Charge and DashAttack the switch also
// stops the count.
void InputController::UseSkill(std::int32_t index) {
  if (!GatePasses({ButtonActive::ALL})) return;
  OnTapSuccess.Invoke();
  if (PlayerController* p = player.get(); p && hasStart) p->UseSkill(index);
}

void InputController::Jump() {
  if (!GatePasses({ButtonActive::JUMP, ButtonActive::ALL}) || !hasStart) return;
  OnTapSuccess.Invoke();
  if (PlayerController* p = player.get()) p->Jump();
}

// Only the two moving states go to idle, so this cannot cut short an attack or a guard. The
// callback is raised even if the fighter was standing still.
void InputController::StopMove() {
  if (!hasStart) return;
  if (PlayerController* p = player.get(); p && (p->currentState == State::MOVING || p->currentState == State::FAST_MOVING))
    p->ChangeToIdle();
  OnTapSuccess.Invoke();
}

// A charge the fighter refuses still counts as a tap.
void InputController::Charge() {
  engine::Log("Trying to charge");
  if (!GatePasses({ButtonActive::ALL, ButtonActive::CHARGE}) || !hasStart) return;
  if (PlayerController* p = player.get(); p && p->CanCharge()) p->ChangeToCharge();
  OnTapSuccess.Invoke();
}

void InputController::StopCharge() {
  if (PlayerController* p = player.get(); p && hasStart) p->UnCharge();
}

void InputController::Defend() {
  if (!GatePasses({ButtonActive::ALL, ButtonActive::DEFEND})) return;
  OnTapSuccess.Invoke();
  if (PlayerController* p = player.get()) p->ChangeToDefend();
}

// The fighter may have left the guard before the release, for example after a hit; forcing idle
// then would interrupt the new state. In the air the state is left alone too.
void InputController::StopDefend() {
  if (PlayerController* p = player.get(); p && p->currentState == State::DEFEND && !p->isJumping) p->ChangeToIdle();
}

void InputController::Teleport() {
  if (!GatePasses({ButtonActive::TELEPORT, ButtonActive::ALL})) return;
  OnTapSuccess.Invoke();
  PlayerController* p = player.get();
  if (!p) return;
  // Strictly above: stamina equal to the threshold flashes the bar instead of teleporting.
  if (PlayerStamina() > PlayerController::kTeleportStaminaThreshold)
    p->ChangeToTeleport();
  else
    StartRoutine(IEShowStaminaNotReady());
}

void InputController::DashAttack() {
  if (!GatePasses({ButtonActive::DASH_ATTACK, ButtonActive::ALL}) || !hasStart) return;
  OnTapSuccess.Invoke();
  PlayerController* p = player.get();
  if (!p) return;
  // Here an exact match is enough: with a cost of 20, stamina of 20 dashes and 19 flashes the bar.
  if (PlayerStamina() < p->dashStaminaConsume)
    StartRoutine(IEShowStaminaNotReady());
  else
    p->DashAttack();
}

// The handle is taken by value and resolved after each wait, since the image can be destroyed
// while the routine sleeps. Each round ends on `normal`. With the defaults, 3 rounds of two 0.1 s
// halves take 0.6 s; a count of 0 shows nothing.
engine::Routine InputController::IEShowSkillNotReady(engine::Ref<engine::Image> btnFillImg, engine::Color error,
                                                     engine::Color normal) {
  for (std::int32_t i = 0; i < numErrorShow; ++i) {
    if (engine::Image* image = btnFillImg.get()) image->color = error;
    co_await engine::WaitForSeconds{errorDelay};
    if (engine::Image* image = btnFillImg.get()) image->color = normal;
    co_await engine::WaitForSeconds{errorDelay};
  }
}

// Same rhythm as the skill flash, but it swaps sprites, and reads them from the fields at each
// step.
engine::Routine InputController::IEShowStaminaNotReady() {
  for (std::int32_t i = 0; i < numErrorShow; ++i) {
    if (engine::Image* bar = staminaFill.get()) bar->SetSprite(errorStaminaSprite.name);
    co_await engine::WaitForSeconds{errorDelay};
    if (engine::Image* bar = staminaFill.get()) bar->SetSprite(normalStaminaSprite.name);
    co_await engine::WaitForSeconds{errorDelay};
  }
}

// The strings are the keys used in content, so renaming one orphans the values saved under it. The
// binding flag and the watched slots are runtime state and stay out.
void InputController::VisitFields(engine::FieldVisitor& v) {
  v.Field("gameModeConfig", gameModeConfig);
  v.Field("player", player);
  v.Field("hasStart", hasStart);
  v.Field("btnSkill1", btnSkill1);
  v.Field("btnSkill2", btnSkill2);
  v.Field("btnSkill3", btnSkill3);
  v.Field("btnAtk", btnAtk);
  v.Field("btnJump", btnJump);
  v.Field("btnCharge", btnCharge);
  v.Field("btnDefend", btnDefend);
  v.Field("btnTeleport", btnTeleport);
  v.Field("btnSkill1Fill", btnSkill1Fill);
  v.Field("btnSkill2Fill", btnSkill2Fill);
  v.Field("btnSkill3Fill", btnSkill3Fill);
  v.Field("staminaFill", staminaFill);
  v.Field("errorColor", errorColor);
  v.Field("fillSkillBtnColor", fillSkillBtnColor);
  v.Field("normalStaminaSprite", normalStaminaSprite);
  v.Field("errorStaminaSprite", errorStaminaSprite);
  v.Field("dashAtkButton", dashAtkButton);
  v.Field("currButtonActive", currButtonActive);
  v.Field("numErrorShow", numErrorShow);
  v.Field("errorDelay", errorDelay);
  v.Operation<&InputController::StartAllowControl>("StartAllowControl", this);
}

}  // namespace tempest::game
