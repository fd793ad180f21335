/*
 * Draws outlines and rays for the fight into an engine draw list, straight from the live objects.
 * Collider outlines and view rays are read anew on each Draw, while cast blows are kept in a ring:
 * AddBlow stores one, Step counts them down, and Draw shows those with ticks left. Draw itself
 * ages nothing, so it can run while time stands still without fading a blow.
 */
#include "game/training/lab_boxes.h"

#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/draw_list.h"
#include "game/ai/ai.h"
#include "game/ai/ai_info.h"
#include "game/fighter/layer_collision_controller.h"
#include "game/skills/skill_object_mareth.h"
#include "game/training/lab_palette.h"

namespace tempest::game {
namespace {

constexpr float kLine = 0.05f;  // world units

void DrawShape(engine::DrawList& list, const engine::ShapeDesc& shape, engine::Color color) {
  if (shape.kind == engine::ShapeDesc::Kind::Circle) {
    list.AddCircle(shape.center, shape.radius, color, kLine);
    return;
  }
  // x and y are the box's half-sides turned by the angle in radians. The corners go round in
  // order, so joining neighbours gives the outline: at angle 0 with half-extents (1, 0.5) they lie
  // at (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5) from the centre.
  const glm::vec2 x = glm::vec2(std::cos(shape.angle), std::sin(shape.angle)) * shape.halfExtents.x;
  const glm::vec2 y = glm::vec2(-std::sin(shape.angle), std::cos(shape.angle)) * shape.halfExtents.y;
  const glm::vec2 c[4] = {shape.center - x - y, shape.center + x - y, shape.center + x + y, shape.center - x + y};
  for (int i = 0; i < 4; ++i) list.AddLine(c[i], c[(i + 1) % 4], color, kLine);
}

void DrawRay(engine::DrawList& list, glm::vec2 origin, glm::vec2 direction, float length, engine::Color color) {
  // length is the reach in world units as long as direction has length 1.
  const glm::vec2 end = origin + direction * length;
  list.AddLine(origin, end, color, kLine * 1.6f);
  // The reach: a bar across the ray's end.
  const glm::vec2 across(-direction.y * 0.25f, direction.x * 0.25f);
  list.AddLine(end - across, end + across, color, kLine * 1.6f);
}

// Off its side's own layer (casting, teleporting, lying down): blows pass it by.
bool Shielded(const PlayerController& fighter) {
  const std::string& layer = engine::LayerMask::LayerToName(fighter.gameObject().layer());
  return layer == LayerCollisionController::invisibleLayerName || layer == LayerCollisionController::teleportName;
}

}  // namespace

void LabBoxes::AddBlow(const PlayerController& fighter) {
  // Blows are stored with the same lifetime, so the slot a ninth one reuses holds the oldest.
  blows_[nextBlow_] = {fighter.lastBlowRay(), kBlowTicks};
  nextBlow_ = (nextBlow_ + 1) % blows_.size();
}

void LabBoxes::Step() {
  for (Blow& b : blows_)
    if (b.ticksLeft > 0) --b.ticksLeft;
}

void LabBoxes::DrawColliders(engine::DrawList& list, const engine::GameObject& object, engine::Color color) {
  // The cast takes in any type derived from Collider2D. Children are tested for being active, the
  // object passed in is not.
  for (const auto& c : object.components())
    if (const auto* collider = dynamic_cast<const engine::Collider2D*>(c.get()); collider && collider->enabled())
      DrawShape(list, collider->worldShape(), color);
  for (int i = 0; i < object.childCount(); ++i)
    if (const engine::GameObject* child = object.GetChild(i); child->activeInHierarchy()) DrawColliders(list, *child, color);
}

void LabBoxes::DrawFighter(engine::DrawList& list, const PlayerController& fighter, engine::Color side, bool dummy) {
  // The layer of the fighter's root object picks the colour for its children's colliders too.
  DrawColliders(list, fighter.gameObject(), Shielded(fighter) ? lab_palette::kProtectedBody : side);
  // The dummy's AI shows where it would look even while it stands switched off.
  const AI* ai = fighter.GetComponent<AI>();
  if (ai && (dummy || ai->enabled())) {
    const glm::vec2 facing(fighter.GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
    DrawRay(list, fighter.RayOrigin(), facing, ai->Info().atkViewLength, lab_palette::kViewRay);
  }
}

void LabBoxes::Draw(engine::DrawList& list, const PlayerController* player, const PlayerController* dummy) const {
  if (player) DrawFighter(list, *player, lab_palette::kPlayerBody, false);
  if (dummy) DrawFighter(list, *dummy, lab_palette::kDummyBody, true);
  for (const SkillObjectMareth* skill : SkillObjectMareth::Enabled())
    if (skill) DrawColliders(list, skill->gameObject(), lab_palette::kSkillTrigger);
  for (const Blow& b : blows_)
    if (b.ticksLeft > 0) DrawRay(list, b.ray.origin, b.ray.direction, b.ray.length, lab_palette::kBlowRay);
}

}  // namespace tempest::game
