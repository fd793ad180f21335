/*
 * Measures damage as the drop of the target's shared health value from a fixed start. A fighter's
 * skill key raises a static event whose listener runs StartDebug; from then on Update rewrites the
 * label each frame, and EndDebug takes a reading, logs it and sets the timer that hides the label.
 */
#include "game/devtools/skill_attack_damage_debug_helper.h"

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

namespace {
// %g keeps six significant digits and drops trailing zeros, so 37.5 prints as "37.5" and 60 as
// "60".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.get()) t->gameObject().SetActive(shown);
}
}  // namespace

void SkillAttackDamageDebugHelper::Awake() {
  FastSingleton::Awake();
  // The base Awake has settled which instance is registered. A copy stops here, so one key press
  // does not start several measurements.
  if (!IsSingleton()) return;
  // The event is static and can outlive this component, so the listener holds a Ref and does
  // nothing once the helper is gone.
  skillKeyToken_ = PlayerController::onAnySkillKey.Add([self = engine::Ref<SkillAttackDamageDebugHelper>(this)] {
    if (SkillAttackDamageDebugHelper* helper = self.get()) helper->StartDebug();
  });
}

void SkillAttackDamageDebugHelper::OnDestroy() {
  PlayerController::onAnySkillKey.Remove(skillKeyToken_);
  FastSingleton::OnDestroy();
}

void SkillAttackDamageDebugHelper::StartDebug() {
  if (engine::GameObject* target = targetObj.get()) target->transform().SetPosition(targetPosition);
  if (FloatValue* health = targetHealth.get()) health->value = kStartHealth;
  if (engine::Text* label = infoTxt.get()) label->SetText("");
  SetShown(infoTxt, true);
  isDebugging = true;
  startHealthValue = kStartHealth;
}

void SkillAttackDamageDebugHelper::Update() {
  if (!isDebugging) return;
  // Health 940 shows as 60; a target healed above kStartHealth shows a negative number.
  if (const FloatValue* health = targetHealth.get())
    if (engine::Text* label = infoTxt.get()) label->SetText(Number(kStartHealth - health->value));
}

void SkillAttackDamageDebugHelper::EndDebug() {
  const FloatValue* health = targetHealth.get();
  // Without a health value the end equals the start, and the damage comes out as 0.
  endHealthValue = health ? health->value : startHealthValue;
  const float damage = startHealthValue - endHealthValue;
  engine::Log("Attack Damage: " + Number(damage));
  if (engine::Text* label = infoTxt.get()) label->SetText(Number(damage));
  SetShown(infoTxt, true);
  Invoke("HideInfo", kInfoSeconds, [this] { HideInfo(); });
}

void SkillAttackDamageDebugHelper::HideInfo() { SetShown(infoTxt, false); }

void SkillAttackDamageDebugHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("targetHealth", targetHealth);
  v.Field("targetObj", targetObj);
  v.Field("targetPosition", targetPosition);
  v.Field("infoTxt", infoTxt);
  v.Operation<&SkillAttackDamageDebugHelper::StartDebug>("StartDebug", this);
  v.Operation<&SkillAttackDamageDebugHelper::EndDebug>("EndDebug", this);
  v.Operation<&SkillAttackDamageDebugHelper::HideInfo>("HideInfo", this);
}

}  // namespace tempest::game
