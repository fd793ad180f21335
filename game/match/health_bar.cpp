/*
 * Draws one fighter's health and energy and reports a fall to the match controller. Start fills
 * the shared health value and empties the energy; each fixed step then copies both into the bars
 * and checks for zero health, which refills in training and asks for GameOver otherwise. Skill
 * readiness is kept apart, set and queried by slot number.
 */
#include "game/match/health_bar.h"

#include "engine/ui/image.h"
#include "game/match/game_controller.h"

namespace tempest::game {
namespace {

// 50 of 200 gives 0.25; a missing value or a maximum of 0 gives an empty bar, not a division by
// zero.
float Ratio(const FloatValue* value, const FloatValue* max) {
  return value && max && max->value != 0.0f ? value->value / max->value : 0.0f;
}

}  // namespace

void HealthBar::Start() {
  if (const CharacterData* data = targetCharacterData.get()) {
    if (engine::Image* icon = charIcon.get()) icon->SetSprite(data->selectScreenIcon.name);
    if (engine::Image* line = outline.get()) line->SetSprite(data->selectScreenIcon.name);
  }
  if (FloatValue* health = targetHealth.get())
    if (const FloatValue* max = maxHealth.get()) health->value = max->value;
  if (FloatValue* energy = targetEnergy.get()) energy->value = 0.0f;
}

void HealthBar::FixedUpdate() {
  if (engine::Image* fill = healthSlider.get()) fill->fillAmount = Ratio(targetHealth.get(), maxHealth.get());
  if (engine::Image* fill = energySlider.get()) fill->fillAmount = Ratio(targetEnergy.get(), maxEnergy.get());
  FloatValue* health = targetHealth.get();
  if (!health || health->value > 0.0f) return;
  // Without a mode config the fight is not training, so zero health ends it.
  const bool training = gameModeConfig && gameModeConfig->gameMode == GameMode::TRAINING;
  if (training) {
    if (const FloatValue* max = maxHealth.get()) health->value = max->value;
  } else if (GameController* gc = GameController::Instance.get()) {
    gc->GameOver();
  }
}

void HealthBar::SetSkillReady(int index, bool isReady) {
  // Slots count from 1: index 1 is element 0, and numbers outside the range are ignored. The flag
  // is kept even when the slot has no mark to show.
  if (index < 1 || index > static_cast<int>(skillReady_.size())) return;
  const auto i = static_cast<std::size_t>(index - 1);
  skillReady_[i] = isReady;
  if (engine::GameObject* mark = i < skillsReady.size() ? skillsReady[i].get() : nullptr) mark->SetActive(isReady);
}

bool HealthBar::IsSkillReady(int index) const {
  return index >= 1 && index <= static_cast<int>(skillReady_.size()) && skillReady_[static_cast<std::size_t>(index - 1)];
}

void HealthBar::VisitFields(engine::FieldVisitor& v) {
  v.Field("targetHealth", targetHealth);
  v.Field("maxHealth", maxHealth);
  v.Field("targetEnergy", targetEnergy);
  v.Field("maxEnergy", maxEnergy);
  v.Field("healthSlider", healthSlider);
  v.Field("energySlider", energySlider);
  v.Field("charIcon", charIcon);
  v.Field("outline", outline);
  v.Field("targetCharacterData", targetCharacterData);
  v.Field("skillsReady", skillsReady);
  v.Field("gameModeConfig", gameModeConfig);
}

}  // namespace tempest::game
