/*
 * Builds and answers the layer table: names by index, one 32-bit mask per layer saying which
 * layers it meets, plus tags and gravity. Defaults and FromProject both go through FromValues,
 * which fills in the names first because ignored pairs are then looked up by name. Masks start
 * full and the pairs clear bits, so a layer that no pair mentions meets everything. Project()
 * holds the one shared instance, which SetProject overwrites in place.
 */
#include "engine/physics/physics_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/content/project_settings.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// LayerToName returns a reference, so its out-of-range answer needs a string that outlives the
// call.
const std::string kNoName;

bool InRange(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

}  // namespace

PhysicsSettings::PhysicsSettings() {
  masks_.fill(0xFFFFFFFFu);
  const char* engineLayers[] = {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI"};
  for (int i = 0; i < 5; ++i) layerNames_[static_cast<std::size_t>(i)] = engineLayers[i];
  tags_ = {"Untagged"};
}

// A name's place in the list is its layer index: "Player" is 5 and "Effect" is 11. Objects store
// the number, so new names belong at the end.
PhysicsSettings PhysicsSettings::Defaults() {
  // Fighters never push each other or block a teleport; while jumping, casting, lying or
  // teleporting ("PlayerUsingSkill", "Teleport") skill objects pass them by. Everything that
  // moves stands on the ground; skill objects ignore the ground and meet each other (clashes).
  return FromValues(
      {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Player", "Enemy",
       "PlayerUsingSkill", "Teleport", "Ground", "Skill", "Effect"},
      {{"Player", "Player"}, {"Player", "Enemy"}, {"Player", "PlayerUsingSkill"},
       {"Player", "Teleport"}, {"Enemy", "Enemy"}, {"Enemy", "PlayerUsingSkill"},
       {"Enemy", "Teleport"}, {"PlayerUsingSkill", "PlayerUsingSkill"},
       {"PlayerUsingSkill", "Teleport"}, {"Teleport", "Teleport"},
       {"Skill", "PlayerUsingSkill"}, {"Skill", "Teleport"}, {"Skill", "Ground"},
       {"Effect", "TransparentFX"}, {"Effect", "IgnoreRaycast"}, {"Effect", "Water"},
       {"Effect", "UI"}, {"Effect", "Player"}, {"Effect", "Enemy"},
       {"Effect", "PlayerUsingSkill"}, {"Effect", "Teleport"}, {"Effect", "Skill"},
       {"Effect", "Effect"}},
      {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController",
       "Ground", "StruggleDetector"});
}

PhysicsSettings PhysicsSettings::FromValues(const std::vector<std::string>& layerNames,
                                            const std::vector<std::array<std::string, 2>>& ignoredPairs,
                                            const std::vector<std::string>& tags, glm::vec2 gravity) {
  PhysicsSettings s;
  // Wipes the five names the constructor set; otherwise "Default" in the caller's list would count
  // as a duplicate.
  s.layerNames_.fill(std::string());
  for (std::size_t i = 0; i < layerNames.size(); ++i) {
    if (i >= static_cast<std::size_t>(kLayerCount)) {
      Log("Physics settings: only 32 layers; '" + layerNames[i] + "' and later are dropped");
      break;
    }
    // NameToLayer returns the first match, so a repeated name could never be reached. Its index is
    // still used up: {"A", "A", "B"} leaves layer 1 unnamed and puts "B" on layer 2.
    if (!layerNames[i].empty() && s.NameToLayer(layerNames[i]) >= 0) {
      Log("Physics settings: layer name '" + layerNames[i] + "' is used twice; index " +
          std::to_string(i) + " stays unnamed");
      continue;
    }
    s.layerNames_[i] = layerNames[i];
  }
  for (const auto& pair : ignoredPairs) {
    const int a = s.NameToLayer(pair[0]);
    const int b = s.NameToLayer(pair[1]);
    if (a < 0 || b < 0) {
      Log("Physics settings: no layer named '" + (a < 0 ? pair[0] : pair[1]) +
          "' in an ignored pair; the pair is skipped");
      continue;
    }
    s.SetLayersCollide(a, b, false);
  }
  s.tags_ = tags;
  if (!s.HasTag("Untagged")) s.tags_.insert(s.tags_.begin(), "Untagged");
  if (std::isfinite(gravity.x) && std::isfinite(gravity.y))
    s.gravity = gravity;
  else
    Log("Physics settings: gravity is not a number; keeping (0, -9.81)");
  return s;
}

PhysicsSettings PhysicsSettings::FromProject(const ProjectSettings& project) {
  return FromValues(project.layers, project.ignoredCollisions, project.tags);
}

PhysicsSettings& PhysicsSettings::Project() {
  static PhysicsSettings project = Defaults();
  return project;
}

void PhysicsSettings::SetProject(PhysicsSettings settings) { Project() = std::move(settings); }

int PhysicsSettings::NameToLayer(std::string_view name) const {
  // Unused layers have empty names, so an empty search would otherwise match the first of them.
  if (name.empty()) return -1;
  auto it = std::find(layerNames_.begin(), layerNames_.end(), name);
  return it == layerNames_.end() ? -1 : static_cast<int>(it - layerNames_.begin());
}

const std::string& PhysicsSettings::LayerToName(int layer) const {
  return InRange(layer) ? layerNames_[static_cast<std::size_t>(layer)] : kNoName;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  // The range checks come first because shifting a 32-bit mask by a negative amount, or by 32 or
  // more, is undefined.
  return InRange(a) && InRange(b) && ((masks_[static_cast<std::size_t>(a)] >> b) & 1u);
}

// Both masks change together, which keeps the matrix symmetric. Separating 5 and 6 clears bit 6 in
// mask 5 and bit 5 in mask 6.
void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  auto& ma = masks_[static_cast<std::size_t>(a)];
  auto& mb = masks_[static_cast<std::size_t>(b)];
  if (collide) {
    ma |= 1u << b;
    mb |= 1u << a;
  } else {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  }
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) const {
  return InRange(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
}

bool PhysicsSettings::HasTag(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

}  // namespace tempest::engine
