#include "game/skills/struggle_meter.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/skills/kelmo_skill_object.h"

namespace tempest::game {

void StruggleMeter::Awake() {
  beam_ = KelmoSkillObject::Above(transform());
  if (const engine::GameObject* fill = ownFill.get()) fillScale_ = fill->transform().localScale();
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
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().GetChild(i)->SetActive(shown);
}

void StruggleMeter::VisitFields(engine::FieldVisitor& v) {
  v.Field("ownFill", ownFill);
  v.Field("rivalFill", rivalFill);
  v.Field("barWidth", barWidth);
  v.Field("lift", lift);
}

}  // namespace tempest::game
