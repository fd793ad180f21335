#pragma once
// MiniBlast: a small shot that bursts on the first enemy fighter it touches with one light
// hit and is gone; it never clashes with skill objects.
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

class MiniBlast : public engine::ComponentOf<MiniBlast, SkillObjectMareth> {
 public:
  static constexpr const char* kTypeName = "MiniBlast";

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace tempest::game
