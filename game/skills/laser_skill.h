#pragma once
// LaserSkill: a ray that flies through the enemy fighters it touches, hitting each once.
// Each takes one hit (light or strong) and a hit effect per cast however many colliders it owns;
// the ray neither bursts nor clashes with other skill objects.
#include <vector>

#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class LaserSkill : public engine::ComponentOf<LaserSkill, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "LaserSkill";

  /// Room for the fighters a cast can pass; made once so a contact allocates nothing.
  void Awake() override;
  /// Hits an enemy fighter it meets for the first time this cast, when isAtkWhenOnTriggerEnter.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Rearm() override;

 private:
  std::vector<const PlayerController*> struck_;  // the fighters this cast has hit
};

}  // namespace tempest::game
