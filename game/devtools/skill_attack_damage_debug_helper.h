#pragma once
// SkillAttackDamageDebugHelper: measures what a skill takes off a target dummy: a skill key
// puts the dummy in place with 1000 health, a label shows what it has lost since, and EndDebug
// writes the total to the log.
#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/shared_values.h"
#include "game/support/callback.h"
#include "game/support/fast_singleton.h"

namespace tempest::engine {
class GameObject;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

/// The registered one listens to the fighters' skill keys (PlayerController::onAnySkillKey,
/// raised in debug builds only); without one a skill key just fires its skill.
class SkillAttackDamageDebugHelper
    : public engine::ComponentOf<SkillAttackDamageDebugHelper, FastSingleton<SkillAttackDamageDebugHelper>> {
 public:
  static constexpr const char* kTypeName = "SkillAttackDamageDebugHelper";
  /// The dummy's health when a measurement starts.
  static constexpr float kStartHealth = 1000.0f;
  /// How long the result stays shown, in seconds of scaled time.
  static constexpr float kInfoSeconds = 2.0f;

  engine::AssetRef<FloatValue> targetHealth;
  engine::Ref<engine::GameObject> targetObj;
  /// Where the dummy is put: 2 m right of the stage's middle, standing on its ground.
  glm::vec3 targetPosition{2.0f, 0.0f, 0.0f};
  float startHealthValue = 0.0f;
  float endHealthValue = 0.0f;
  engine::Ref<engine::Text> infoTxt;
  bool isDebugging = false;

  /// Puts the dummy in place with full measuring health and shows the (empty) label.
  void StartDebug();
  /// Logs "Attack Damage: " and the health lost, shows it, and hides it after kInfoSeconds.
  void EndDebug();
  /// Hides the label; a measurement under way keeps updating it.
  void HideInfo();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ShowInfo(float damage);
  Callback::Token skillKeyToken_ = 0;
};

}  // namespace tempest::game
