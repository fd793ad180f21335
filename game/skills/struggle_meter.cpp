#include "game/skills/struggle_meter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/skills/kelmo_skill_object.h"

namespace tempest::game {

void StruggleMeter::Awake() {
  beam_ = KelmoSkillObject::Above(transform());
  if (const engine::GameObject* fill = ownFill.get()) fillScale_ = fill->transform().localScale();
  if (const engine::GameObject* hint = tapHint.get()) tapScale_ = hint->transform().localScale();
  Show(false);
}

void StruggleMeter::Update() {
  const KelmoSkillObject* beam = beam_.get();
  const KelmoSkillObject* rival = beam ? beam->rival() : nullptr;
  // One bar per lock: over the player's side's beam.
  const bool locked = rival && beam->skillType < rival->skillType;
  Show(locked);
  if (!locked) {
    share_ = 0.5f;
    return;
  }
  // Each beam has this much left before it loses; the bar splits what both have left.
  const float own = std::max(beam->currentSize - KelmoSkillObject::kLostLength, 0.0f);
  const float theirs = std::max(rival->currentSize - KelmoSkillObject::kLostLength, 0.0f);
  share_ = own + theirs > 0.0f ? own / (own + theirs) : 0.5f;
  transform().SetPosition(beam->HeadPosition() + glm::vec3(0.0f, lift, 0.0f));
  // Laid out in the beam's own axes, so this beam's share starts from its caster's side.
  Fill(ownFill.get(), 0.0f, share_);
  Fill(rivalFill.get(), share_, 1.0f);
  PulseTapHint();
}

void StruggleMeter::PulseTapHint() {
  engine::GameObject* hint = tapHint.get();
  if (!hint) return;
  constexpr float kTwoPi = 6.2831853f;
  const float t = static_cast<float>(engine::Time().unscaledTime - lockedSince_);
  // Starts at rest and swells first: a beat on each pulse, never smaller than at rest.
  const float swell = 0.5f - 0.5f * std::cos(kTwoPi * tapPulsesPerSecond * t);
  hint->transform().SetLocalScale(tapScale_ * (1.0f + tapPulse * swell));
  hint->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // reads the right way on a beam cast leftward
}

void StruggleMeter::Fill(engine::GameObject* fill, float from, float to) const {
  if (!fill) return;
  fill->transform().SetLocalScale({fillScale_.x * (to - from), fillScale_.y, fillScale_.z});
  const float centre = ((from + to) * 0.5f - 0.5f) * barWidth;
  fill->transform().SetLocalPosition({centre, 0.0f, 0.0f});
}

void StruggleMeter::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) lockedSince_ = engine::Time().unscaledTime;
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().GetChild(i)->SetActive(shown);
}

void StruggleMeter::VisitFields(engine::FieldVisitor& v) {
  v.Field("ownFill", ownFill);
  v.Field("rivalFill", rivalFill);
  v.Field("tapHint", tapHint);
  v.Field("tapPulsesPerSecond", tapPulsesPerSecond);
  v.Field("tapPulse", tapPulse);
  v.Field("barWidth", barWidth);
  v.Field("lift", lift);
}

}  // namespace tempest::game
