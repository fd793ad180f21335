#pragma once
// DamageCounter: the HUD counter of the damage one fighter takes from a skill of the other.
// A skill's start restarts it; the shown number climbs to the damage within half a second of
// each hit, and the counter hides itself once the health has stood still for 1.5 s.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/shared_values.h"

namespace tempest::engine {
class Text;
}

namespace tempest::game {

class DamageCounter : public engine::ComponentOf<DamageCounter> {
 public:
  static constexpr const char* kTypeName = "DamageCounter";
  /// Seconds of unchanged health after which a count ends.
  static constexpr float kSettleTime = 1.5f;

  DamageCounter() = default;
  /// Copies the settings; the count and its text buffer start fresh.
  DamageCounter(const DamageCounter& o)
      : ComponentOf<DamageCounter>(o), damageCounterTxt(o.damageCounterTxt), targetHealth(o.targetHealth) {}

  engine::Ref<engine::Text> damageCounterTxt;
  bool isCounting = false;
  /// The health of the fighter whose damage is counted.
  engine::AssetRef<FloatValue> targetHealth;
  float startHealth = 0.0f;
  float currDamage = 0.0f;
  float damageShow = 0.0f;
  float lastHealth = 0.0f;
  float timeNotChangeHealth = 0.0f;
  bool hasHit = false;
  /// Damage per second of the count-up: twice the damage, so it arrives in half a second.
  float damageIncreaseSpeed = 0.0f;

  /// Starts a count from the current health (a skill of the opponent has begun).
  void Counting();
  /// Ends the count and hides the text (which keeps its last value).
  void StopCounting();

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float Health() const { return targetHealth ? targetHealth->value : 0.0f; }
  void SetText(std::string_view text);

  /// The text is built here, reusing its storage.
  std::string sb;
};

}  // namespace tempest::game
