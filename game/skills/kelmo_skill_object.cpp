/*
 * Grows a beam frame by frame and settles its struggle with an opposing one. Start measures the
 * middle piece's width, Update changes currentSize by growth or by struggle, and LayOut turns that
 * length into the middle piece's scale and the head's position. A lock is state shared by two
 * beams: both carry the flag and point at each other, and each changes only its own length in its
 * own Update. Full length, defeat and stalemate all lead to Remove, which lets the pieces strike
 * before the base class ends the object.
 */
#include "game/skills/kelmo_skill_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "game/skills/skill_object_kelmo.h"

namespace tempest::game {

// Converts the box's world width into root units, the unit of currentSize. A box 2 wide at world
// scale 3 under a root scaled 1.5 gives 2 * 3 / 1.5 = 4. The absolute values keep the width
// positive for a mirrored beam, and a root scale of 0 returns 0 instead of dividing.
float KelmoSkillObject::MeasureStartWidth() const {
  const engine::GameObject* mid = kelmoMid.get();
  const engine::BoxCollider2D* box = mid ? mid->GetComponent<engine::BoxCollider2D>() : nullptr;
  const float rootScale = std::abs(transform().localScale().x);
  if (!box || rootScale <= 0.0f) return 0.0f;
  return box->size().x * std::abs(mid->transform().lossyScale().x) / rootScale;
}

void KelmoSkillObject::CheckFields(engine::ContentIssues& issues) const {
  if (!kelmoMid)
    issues.Add("/kelmoMid", "a beam needs its stretched middle piece");
  else if (MeasureStartWidth() <= 0.0f)
    issues.Add("/kelmoMid", "the middle piece needs a BoxCollider2D with a width: the beam's length is laid out "
                            "in multiples of it");
}

void KelmoSkillObject::Start() {
  SkillObjectMareth::Start();
  startWidth = MeasureStartWidth();
  currentSize = startWidth;
  if (startWidth <= 0.0f) engine::Log(gameObject().name() + ": the beam's middle piece has no width; it stays as it is");
}

void KelmoSkillObject::Rearm() {
  SkillObjectMareth::Rearm();
  // The width from Start is reused because LayOut has stretched the middle piece since; measuring
  // again would count that stretch as part of the width.
  currentSize = startWidth;
  Release();
  currDamage = 0.0f;
  isCauseDamage = true;
}

SkillObjectKelmo* KelmoSkillObject::PieceOf(const engine::Ref<engine::GameObject>& piece) {
  engine::GameObject* o = piece.get();
  return o ? o->GetComponent<SkillObjectKelmo>() : nullptr;
}

void KelmoSkillObject::Awake() {
  SkillObjectMareth::Awake();
  for (const engine::Ref<engine::GameObject>* piece : {&kelmoStart, &kelmoMid, &kelmoEnd})
    if (SkillObjectKelmo* k = PieceOf(*piece)) k->parent = this;
}

// --- The struggle ------------------------------------------------------------------------------

void KelmoSkillObject::LockWith(KelmoSkillObject& other) {
  // Two beams of one side pass through each other; a lock already under way goes on.
  if (&other == this || other.skillType == skillType || rival() == &other) return;
  // Release also clears the flag and the opponent, so it has to come before they are set. It gives
  // both beams a fresh tap bonus and lock time. If either was locked with a third beam, that one
  // no longer finds itself pointed back at and drops its lock in its next Update.
  for (KelmoSkillObject* beam : {this, &other}) beam->Release();
  enemySkillObject = &other;
  other.enemySkillObject = this;
  isInStruggleMode = other.isInStruggleMode = true;
}

// A lock counts only while it holds from both sides, so one beam leaving is enough to make this
// null for the other.
KelmoSkillObject* KelmoSkillObject::rival() const {
  KelmoSkillObject* other = enemySkillObject.get();
  // A pooled beam that ended is hidden, not destroyed, and may come back for another cast.
  const bool live = other && other->gameObject().activeInHierarchy() && other->isInStruggleMode &&
                    other->enemySkillObject.get() == this;
  return isInStruggleMode && live ? other : nullptr;
}

void KelmoSkillObject::Release() {
  isInStruggleMode = false;
  enemySkillObject = nullptr;
  tapBonus_ = 0.0f;
  lockedFor_ = 0.0f;
}

void KelmoSkillObject::OnCasterTap() {
  // With the default values the twelfth tap reaches the cap (12 * 0.25 = 3) and further taps add
  // nothing. Taps outside a lock are not saved up.
  if (isLocked()) tapBonus_ = std::min(tapBonus_ + strugglePowerPerTap, maxStruggleTapBonus);
}

KelmoSkillObject* KelmoSkillObject::Above(const engine::Transform& part) {
  // The search begins at the parent, so a beam on the part's own object is not considered.
  for (engine::Transform* t = part.parent(); t; t = t->parent())
    if (auto* beam = t->gameObject().GetComponent<KelmoSkillObject>()) return beam;
  return nullptr;
}

glm::vec3 KelmoSkillObject::HeadPosition() const {
  if (const engine::GameObject* head = kelmoEnd.get()) return head->transform().position();
  const engine::GameObject* origin = origionPosition.get();
  // Without a head piece the tip is computed: currentSize along the local x axis of the origin, or
  // of the root when there is no origin.
  return (origin ? origin->transform() : transform()).TransformPoint({currentSize, 0.0f, 0.0f});
}

// --- Each frame -------------------------------------------------------------------------------

void KelmoSkillObject::Update() {
  SoundOnAppearing();
  // LayOut divides by startWidth, and this return keeps a zero width from reaching it.
  if (startWidth <= 0.0f) return;
  const float dt = world()->time().deltaTime;
  // Locked without a live opponent (it ended some other way, or none was ever set): grow on.
  if (isInStruggleMode && !rival()) Release();
  if (!isInStruggleMode) {
    // Tested before growing, so the full length is shown for a frame. With maxSize 10, length 9.9
    // and a step of 0.3, this frame lays out 10.2 and the next one ends the beam.
    if (currentSize >= maxSize) return Remove();
    currentSize += speed * dt;
    return LayOut();
  }
  Struggle(dt);
}

void KelmoSkillObject::Struggle(float dt) {
  // Needs a live rival; Update has just released any lock without one.
  KelmoSkillObject& other = *rival();
  // Powers 5 and 3 with a parameter of 2 and dt 0.1 give (5 - 3) * 2 * 0.1 = 0.4 growth here. The
  // rival works out its own change, negative in that case, when it updates.
  const float change = (currentStrugglePower() - other.currentStrugglePower()) * struggleSpeedParameter * dt;
  currentSize += change;
  // This time is held against maxSize / speed below: with 12 and 6, a lock still undecided after 2
  // seconds ends both beams. A speed of 0 sets no such limit.
  lockedFor_ += dt;
  LayOut();
  // Only the beam pushed back loses: two beams that lock while still short are not both over.
  if (change < 0.0f && currentSize <= kLostLength) {
    other.Release();  // the winner grows on from where it stands
    Remove();
  } else if (speed > 0.0f && lockedFor_ > maxSize / speed) {
    // A stalemate outlasting a whole free beam ends both.
    other.Remove();
    Remove();
  }
}

void KelmoSkillObject::LayOut() {
  if (engine::GameObject* mid = kelmoMid.get()) {
    glm::vec3 s = mid->transform().localScale();
    // With startWidth 4 and currentSize 10 the piece gets scale 2.5.
    s.x = currentSize / startWidth;
    mid->transform().SetLocalScale(s);
  }
  if (engine::GameObject* head = kelmoEnd.get()) {
    const engine::GameObject* origin = origionPosition.get();
    const float x0 = origin ? origin->transform().localPosition().x : 0.0f;
    // Two local x values are added here, which lines up as long as origin and head share a parent.
    // The head keeps its y, and its z is set to 0.
    head->transform().SetLocalPosition({x0 + currentSize, head->transform().localPosition().y, 0.0f});
  }
}

// --- Damage and the end -----------------------------------------------------------------------

void KelmoSkillObject::CauseDamage(float dealt) {
  // The total is compared after adding, so the hit that crosses the cap still counts in full: with
  // a cap of 10, two hits of 6 reach 12 and clear the flag, while a total of exactly 10 leaves it
  // set.
  currDamage += dealt;
  if (currDamage > MAX_DAMAGE) isCauseDamage = false;
}

void KelmoSkillObject::Remove() {
  // Several paths can end the same beam, such as a lost struggle and leaving the screen; this
  // check keeps the final blows from landing twice.
  if (!gameObject().activeInHierarchy()) return;  // ended already
  // Only an end in play strikes: a scene unloading or a pool hiding its spare copies does not.
  for (const engine::Ref<engine::GameObject>* piece : {&kelmoStart, &kelmoMid, &kelmoEnd})
    if (SkillObjectKelmo* k = PieceOf(*piece)) k->CastAttackByBoxCollider(1);
  SkillObjectMareth::Remove();
}

void KelmoSkillObject::VisitFields(engine::FieldVisitor& v) {
  SkillObjectMareth::VisitFields(v);
  v.Field("currentSize", currentSize);
  v.Field("startWidth", startWidth);
  v.Field("speed", speed);
  v.Field("origionPosition", origionPosition);
  v.Field("maxSize", maxSize);
  v.Field("kelmoStart", kelmoStart);
  v.Field("kelmoMid", kelmoMid);
  v.Field("kelmoEnd", kelmoEnd);
  v.Field("isInStruggleMode", isInStruggleMode);
  v.Field("strugglePower", strugglePower);
  v.Field("enemySkillObject", enemySkillObject);
  v.Field("struggleSpeedParameter", struggleSpeedParameter);
  v.Field("MAX_DAMAGE", MAX_DAMAGE);
  v.Field("currDamage", currDamage);
  v.Field("isCauseDamage", isCauseDamage);
  v.Field("strugglePowerPerTap", strugglePowerPerTap);
  v.Field("maxStruggleTapBonus", maxStruggleTapBonus);
  v.Field("tapBonus", tapBonus_);
  v.Operation<&KelmoSkillObject::ChangeToStruggleMode>("ChangeToStruggleMode", this);
  v.Operation<&KelmoSkillObject::ChangeToNormalMode>("ChangeToNormalMode", this);
}

}  // namespace tempest::game
