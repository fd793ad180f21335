/*
 * Turns a fighter's falling health into a climbing damage number on the HUD. Counting takes the
 * current health as the zero mark and shows the text; Update then measures the loss against that
 * mark until the health settles and StopCounting hides the text.
 */
#include "game/match/damage_counter.h"

#include <charconv>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace tempest::game {

void DamageCounter::Start() { sb.reserve(32); }

void DamageCounter::Counting() {
  startHealth = lastHealth = Health();
  currDamage = damageShow = timeNotChangeHealth = 0.0f;
  hasHit = false;
  isCounting = true;
  SetText({});
  if (engine::Text* text = damageCounterTxt.get()) text->SetEnabled(true);
}

void DamageCounter::StopCounting() {
  isCounting = false;
  if (engine::Text* text = damageCounterTxt.get()) text->SetEnabled(false);
}

void DamageCounter::SetText(std::string_view text) {
  if (engine::Text* t = damageCounterTxt.get()) t->SetText(text);
}

void DamageCounter::Update() {
  if (!isCounting) return;
  const float dt = world()->time().deltaTime;
  const float health = Health();
  currDamage = startHealth - health;
  if (hasHit) {
    if (health == lastHealth) {
      timeNotChangeHealth += dt;
      if (timeNotChangeHealth > kSettleTime) StopCounting();  // this frame's text still follows
    } else {
      timeNotChangeHealth = 0.0f;
      lastHealth = health;
    }
  }
  // Returning here before hasHit is set means a count that has met no hit yet does not time out.
  if (currDamage == 0.0f) {
    SetText({});
    return;
  }
  hasHit = true;
  // For 40 damage the speed is 80 a second, so frames of 0.1 s add 8 each and reach the cap on the
  // fifth.
  damageIncreaseSpeed = 2.0f * currDamage;
  damageShow += damageIncreaseSpeed * dt;
  if (damageShow > currDamage) damageShow = currDamage;
  char digits[16];
  // Converting NaN or infinity to an integer is undefined, so those show 0; 7.9 shows 7.
  const auto shown = std::isfinite(damageShow) ? static_cast<long long>(std::trunc(damageShow)) : 0LL;
  const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
  sb.assign(digits, end);
  sb += " Damage";
  SetText(sb);
}

void DamageCounter::VisitFields(engine::FieldVisitor& v) {
  v.Field("damageCounterTxt", damageCounterTxt);
  v.Field("targetHealth", targetHealth);
}

}  // namespace tempest::game
