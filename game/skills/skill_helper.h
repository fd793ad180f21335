#pragma once
// SkillHelper: what a fighter's skill clips call to make their skill happen: summon skill
// objects and effects at spawn points, slow or restore game time, and run the special-skill
// focus (game time frozen, the camera closing in on the caster and shaking, the opponent
// offered a defence) and its end.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/effects/effect_pool.h"

namespace tempest::game {

class PlayerController;
class SkillControlHelper;

/// One entry of a skill's summons: a child the skill shows, or a template it copies, with the
/// most copies of it out at once (a long beam needs fewer than a volley of shots).
struct SkillSummon {
  engine::Ref<engine::GameObject> child;
  engine::TemplateRef prefab;
  std::int32_t copies = EffectPool::kMostCopiesPerTemplate;
  void VisitFields(engine::FieldVisitor& v) {
    v.Field("child", child);
    v.Field("template", prefab);
    v.Field("copies", copies);
  }
};

class SkillHelper : public engine::ComponentOf<SkillHelper> {
 public:
  static constexpr const char* kTypeName = "SkillHelper";
  /// The slowed time of a dramatic slow motion.
  static constexpr float kSlowTimeScale = 0.2f;

  /// Paired by index with `transforms`, the spawn points.
  std::vector<SkillSummon> objects;
  std::vector<engine::Ref<engine::GameObject>> transforms;
  /// Dust puff template and where it appears.
  engine::TemplateRef dustEffect;
  engine::Ref<engine::GameObject> dustTransform;
  /// The camera's offset from the caster in the custom-offset focus.
  glm::vec3 customFocusOffset{0.0f};
  /// True from a focus until OutFocus.
  bool isFocusing = false;

  // Animation events of the skill clips.
  /// Moves the child `objects[i]` to `transforms[i]` and shows it.
  void SumonObject(std::int32_t i);
  /// Copies the template `objects[i]` at `transforms[i]`; a skill object in it takes the
  /// caster's side and becomes the one the caster controls.
  void SumonDestroyableObject(std::int32_t i);
  /// Copies the template `objects[i]` at `transforms[i]` and nothing else.
  void SumonDumbObject(std::int32_t i);
  /// A dust puff at `dustTransform` (nothing when either is unset).
  void SumonDustEffect();
  /// Shows the child `objects[i]` where it stands.
  void ShowObject(std::int32_t i);
  void SlowTimeScale();
  void NormalTimeScale();
  /// The special-skill focus, on the default camera offset or on customFocusOffset.
  void FocusWhenUseSpecialSkill();
  void FocusWhenUseSpecialSkillCustomOffset();
  /// Ends the focus if one runs: time runs again, the camera glides back, the controls return.
  void OutFocus();
  void ShakeCameraLoop();
  void EndShakeCameraLoop();

  /// Listens to the caster on the same object: its knock-down ends the focus, its dust shows.
  void Awake() override;
  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  /// The spawn point of entry `i`, or null (logged) when `i` is outside either list.
  engine::GameObject* SpawnPoint(std::int32_t i, const char* operation) const;
  engine::GameObject* Summon(std::int32_t i, const char* operation);
  void Focus(bool customOffset);
  void OfferDefence(bool always);
  /// The caster's animator on real time (through its own freeze) or on game time.
  void RunClipOnRealTime(bool realTime);
  void OnMatchPause();
  void OnMatchResume();
  /// Sets the game's time scale unless the match holds time still (paused or over).
  void SetTimeScale(float scale);

  engine::Ref<SkillControlHelper> skillControlHelper;
  engine::Ref<PlayerController> playerController;
  /// The copies this fighter's skills and dust have made, shown again for later summons.
  EffectPool summons_;
};

}  // namespace tempest::game
