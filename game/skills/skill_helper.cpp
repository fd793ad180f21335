/*
 * Carries out the events of a fighter's skill clips. Summons by index go through SpawnPoint, which
 * checks the entry, and then either show a child or take a copy from summons_, filled in Start.
 * The focus is a paired state: Focus freezes time, moves the clip to real time and starts camera
 * and shake, and OutFocus ends this, called by the clip or by a knock-down. isFocusing guards both
 * ends and tells the pause handlers whether the clip's clock is theirs to change.
 */
#include "game/skills/skill_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/fighter_ai.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_clock.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_object_mareth.h"
#include "game/support/listen.h"

namespace tempest::game {

void SkillHelper::Awake() {
  playerController = GetComponent<PlayerController>();
  if (PlayerController* caster = playerController.get()) {
    Listen(caster->onKnockedDown, *this, &SkillHelper::OutFocus);
    Listen(caster->onDustRaised, *this, &SkillHelper::SumonDustEffect);
  }
}

void SkillHelper::Start() {
  skillControlHelper = GetComponent<SkillControlHelper>();
  // The copies its skills can have out at once, made with the fighter rather than mid-fight,
  // in the caster's colours whoever's skill it borrows.
  summons_.SetLook(LookOf(gameObject()));
  for (const SkillSummon& s : objects) summons_.Reserve(*world(), s.prefab, s.copies);
  summons_.Reserve(*world(), dustEffect);
  const PlayerController* caster = playerController.get();
  if (FightArena* arena = caster ? caster->arena.get() : nullptr) {
    Listen(arena->onPause, *this, &SkillHelper::OnMatchPause);
    Listen(arena->onResume, *this, &SkillHelper::OnMatchResume);
  }
}

// A pause holds the caster's clip too; the freeze of its focus does not.
void SkillHelper::OnMatchPause() {
  // On unscaled time the clip would run on through the pause and could reach its OutFocus event.
  // Outside a focus nothing here has moved it off game time.
  if (isFocusing) RunCasterClipOnRealTime(playerController.get(), false);
}

void SkillHelper::OnMatchResume() {
  if (isFocusing) RunCasterClipOnRealTime(playerController.get(), true);
}

engine::GameObject* SkillHelper::SpawnPoint(std::int32_t i, const char* operation) const {
  // Both lists must reach i: with three objects and two transforms, index 2 is refused. The sign
  // is tested before the cast, which would turn -1 into a huge number.
  const bool inRange = i >= 0 && static_cast<std::size_t>(i) < objects.size() &&
                       static_cast<std::size_t>(i) < transforms.size();
  engine::GameObject* at = inRange ? transforms[static_cast<std::size_t>(i)].get() : nullptr;
  if (!at)
    engine::Log(gameObject().name() + ": " + operation + "(" + std::to_string(i) +
                ") has no object or spawn point there; nothing appears");
  return at;
}

void SkillHelper::SumonObject(std::int32_t i) {
  engine::GameObject* at = SpawnPoint(i, "SumonObject");
  engine::GameObject* shown = at ? objects[static_cast<std::size_t>(i)].child.get() : nullptr;
  if (!shown) return;
  shown->transform().SetPosition(at->transform().position());
  shown->transform().SetRotation(at->transform().rotation());
  shown->SetActive(true);
}

void SkillHelper::ShowObject(std::int32_t i) {
  // The spawn point's place is not used, yet an entry without one is refused here too.
  if (!SpawnPoint(i, "ShowObject")) return;
  if (engine::GameObject* shown = objects[static_cast<std::size_t>(i)].child.get()) shown->SetActive(true);
}

engine::GameObject* SkillHelper::Summon(std::int32_t i, const char* operation) {
  engine::GameObject* at = SpawnPoint(i, operation);
  if (!at) return nullptr;
  const engine::TemplateRef& prefab = objects[static_cast<std::size_t>(i)].prefab;
  if (prefab.empty()) {
    engine::Log(gameObject().name() + ": " + operation + "(" + std::to_string(i) + ") names no template");
    return nullptr;
  }
  // Summoned copies live on their own, not under the fighter, and are shown again once done.
  return summons_.Summon(*world(), prefab, at->transform().position(), at->transform().rotation());
}

void SkillHelper::SumonDestroyableObject(std::int32_t i) {
  engine::GameObject* made = Summon(i, "SumonDestroyableObject");
  SkillObjectMareth* skill = made ? made->GetComponent<SkillObjectMareth>() : nullptr;
  // A copy without a skill object component stays on show but takes no side and leaves the
  // controlled object as it was.
  if (!skill) return;
  if (const PlayerController* caster = playerController.get()) skill->skillType = caster->currentTypeObject;
  if (SkillControlHelper* control = skillControlHelper.get()) control->SetSkillObjToControl(skill);
}

void SkillHelper::SumonDumbObject(std::int32_t i) { Summon(i, "SumonDumbObject"); }

void SkillHelper::SumonDustEffect() {
  engine::GameObject* at = dustTransform.get();
  if (!at || dustEffect.empty() || !world()) return;
  summons_.Summon(*world(), dustEffect, at->transform().position(), at->transform().rotation());
}

void SkillHelper::SetTimeScale(float scale) { SetSkillTimeScale(*world(), playerController.get(), scale); }

void SkillHelper::SlowTimeScale() { SetTimeScale(kSlowTimeScale); }

void SkillHelper::NormalTimeScale() { SetTimeScale(1.0f); }

void SkillHelper::FocusWhenUseSpecialSkill() { Focus(false); }

void SkillHelper::FocusWhenUseSpecialSkillCustomOffset() { Focus(true); }

void SkillHelper::Focus(bool customOffset) {
  PlayerController* caster = playerController.get();
  // The two focus events share this flag, so a second one, with either offset, is ignored until
  // OutFocus.
  if (isFocusing || !caster) return;
  isFocusing = true;
  OfferDefence(customOffset);
  caster->unShockable = true;
  // A match that is paused or over refuses the 0 and keeps its own scale, while the steps after
  // this still run.
  SetTimeScale(0.0f);
  RunCasterClipOnRealTime(caster, true);  // the clip that started the freeze plays on and ends it
  if (CameraFocus* focus = CameraFocus::Instance.get()) {
    if (customOffset)
      focus->ChangeToFocus(&caster->transform(), customFocusOffset);
    else
      focus->ChangeToFocus(&caster->transform());
  }
  ShakeCameraLoop();
}

// Relies on Focus having checked the caster, which is read here without a test. An enemy caster
// leads to the player's side: its computer driver answers if the fighter is on auto and has one,
// otherwise the button may be shown. A caster of another type leads to the first enemy's computer
// driver. The always flag bears on the button alone.
void SkillHelper::OfferDefence(bool always) {
  const PlayerController* caster = playerController.get();
  FightArena* arena = caster->arena.get();
  const CharacterHolder* fighters = arena ? arena->fighters() : nullptr;
  if (caster->currentTypeObject == type_object::ENEMY) {
    // The player gets the button when its own fighter could defend now (the caster, in SKILL,
    // never could); the custom-offset skills offer it always.
    const PlayerController* player = fighters ? CharacterHolder::At(fighters->players, 0) : nullptr;
    // A player's fighter the computer drives defends as the enemy's would.
    if (FighterAI* ai = player && player->autoController ? player->aiController.get() : nullptr)
      return ai->DefendSpecialSkill();
    // With always set, the button appears even when there is no player fighter to ask; otherwise
    // CanDefend decides.
    if (arena && (always || (player && player->CanDefend()))) arena->ShowFloatingDefendButton();
    return;
  }
  const PlayerController* enemy = fighters ? CharacterHolder::At(fighters->enemies, 0) : nullptr;
  if (FighterAI* ai = enemy ? enemy->aiController.get() : nullptr) ai->DefendSpecialSkill();
}

void SkillHelper::OutFocus() {
  // Knock-downs arrive here outside a focus too; without this test each one would reset the time
  // scale and make the caster unshockable.
  if (!isFocusing) return;
  isFocusing = false;
  SetTimeScale(1.0f);
  RunCasterClipOnRealTime(playerController.get(), false);
  if (InputController* controls = InputController::instance.get()) controls->gameObject().SetActive(true);
  if (PlayerController* caster = playerController.get()) caster->unShockable = true;  // until the clip ends
  // Has to come before EndShakeCameraLoop, which reads the focusPosition this call leaves behind.
  if (CameraFocus* focus = CameraFocus::Instance.get()) focus->ChangeToNormal();
  EndShakeCameraLoop();
}

void SkillHelper::ShakeCameraLoop() {
  CameraShaker* shaker = CameraShaker::Instance.get();
  const CameraFocus* focus = CameraFocus::Instance.get();
  const PlayerController* caster = playerController.get();
  if (!shaker || !caster) return;
  // With the caster at (2, 0, 0) and an offset of (0, 1, -5) the loop is set at (2, 1, -5);
  // without a CameraFocus it is set at the caster itself.
  shaker->SetLoop(caster->transform().position() + (focus ? focus->focusPosOffset : glm::vec3(0.0f)));
}

void SkillHelper::EndShakeCameraLoop() {
  CameraShaker* shaker = CameraShaker::Instance.get();
  const CameraFocus* focus = CameraFocus::Instance.get();
  // After ChangeToNormal the focus position is where the camera stood before the close-up.
  if (shaker && focus) shaker->EndLoop(focus->focusPosition);
}

void SkillHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("objects", objects);
  v.Field("transforms", transforms);
  v.Field("dustEffect", dustEffect);
  v.Field("dustTransform", dustTransform);
  v.Field("customFocusOffset", customFocusOffset);
  v.Operation<&SkillHelper::SumonObject>("SumonObject", this);
  v.Operation<&SkillHelper::SumonDestroyableObject>("SumonDestroyableObject", this);
  v.Operation<&SkillHelper::SumonDumbObject>("SumonDumbObject", this);
  v.Operation<&SkillHelper::SumonDustEffect>("SumonDustEffect", this);
  v.Operation<&SkillHelper::ShowObject>("ShowObject", this);
  v.Operation<&SkillHelper::SlowTimeScale>("SlowTimeScale", this);
  v.Operation<&SkillHelper::NormalTimeScale>("NormalTimeScale", this);
  v.Operation<&SkillHelper::FocusWhenUseSpecialSkill>("FocusWhenUseSpecialSkill", this);
  v.Operation<&SkillHelper::FocusWhenUseSpecialSkillCustomOffset>("FocusWhenUseSpecialSkillCustomOffset", this);
  v.Operation<&SkillHelper::OutFocus>("OutFocus", this);
  v.Operation<&SkillHelper::ShakeCameraLoop>("ShakeCameraLoop", this);
  v.Operation<&SkillHelper::EndShakeCameraLoop>("EndShakeCameraLoop", this);
}

}  // namespace tempest::game
